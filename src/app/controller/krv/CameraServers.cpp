/*
 * Turns the camera settings, the selected location and the signed-in account into the URLs and
 * headers of camera requests. No result is cached here: each call reads the settings and models
 * again. listUrl() and streamUrl() both build on base(), which answers an empty, invalid QUrl when
 * it can form no host, so callers have to test the result.
 */
#include "CameraServers.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/valueObjects/LocationVO.h"
#include "platform/settings/Settings.h"

namespace ledgerwick {

CameraServers::CameraServers(
    platform::Settings *settings, Model *model, UserProfileController *profile, QObject *parent)
    : QObject(parent), m_settings(settings), m_model(model), m_profile(profile)
{ }

bool CameraServers::isStation(const QString &station)
{
    if (station.isEmpty() || station.size() > 18)
        return false;
    // Compares with ASCII '0' to '9' because QChar::isDigit() would also accept digits of other
    // scripts, and the text can become a host label.
    for (const QChar c : station)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool CameraServers::isPlaylistPath(const QString &path)
{
    // A leading "//" introduces a host in a URL reference, so "/live/1" passes while "//live/1"
    // and an empty path do not.
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"));
}

QString CameraServers::domain() const
{
    return m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::CameraDomain)) : QString();
}

int CameraServers::port() const
{
    const int p = m_settings ? m_settings->number(QString::fromLatin1(platform::Settings::CameraPort), DefaultPort)
                             : DefaultPort;
    return p > 0 && p < 65536 ? p : DefaultPort;
}

QString CameraServers::address() const
{
    return m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::CameraAddress)) : QString();
}

bool CameraServers::isDemo() const
{
    const QString demo
        = m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::DemoAccountId)) : QString();
    const QString account = m_profile && m_profile->currentUser() ? m_profile->currentUser()->account_id() : QString();
    // Without the test for an empty id, an unset demo id would equal the empty account of a
    // signed-out user.
    return !demo.isEmpty() && account == demo;
}

QString CameraServers::listStation() const
{
    // isDemo() is true only with a non-null m_settings, so the pointer needs no check here.
    if (isDemo())
        return m_settings->text(QString::fromLatin1(platform::Settings::DemoCameraStation));
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    return location && location->locationVO() ? location->locationVO()->id() : QString();
}

QString CameraServers::streamStation(const QVariantMap &camera) const
{
    if (isDemo())
        return camera.value(QStringLiteral("station_id")).toString();
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    return location && location->locationVO() ? location->locationVO()->id() : QString();
}

QUrl CameraServers::base(const QString &station) const
{
    const QString d = domain();
    if (!isStation(station) || (d.isEmpty() && address().isEmpty()))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address().isEmpty() ? station + QLatin1Char('.') + d : address());
    url.setPort(port());
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

QUrl CameraServers::listUrl(const QString &station) const
{
    QUrl url = base(station);
    // A path set on the empty URL would make it a valid relative one and hide the refusal by
    // base().
    if (url.isValid())
        url.setPath(QString::fromLatin1(CamerasPath));
    return url;
}

brenlo::RequestHeaders CameraServers::listHeaders(const QString &station) const
{
    const QString credential
        = m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::CameraCredential)) : QString();
    // The stored text follows "Basic " unchanged; no Base64 encoding happens here.
    brenlo::RequestHeaders headers {{QStringLiteral("Authorization"), QStringLiteral("Basic ") + credential}};
    if (!address().isEmpty() && isStation(station))
        headers.append({QStringLiteral("Host"),
            station + QLatin1Char('.') + domain() + QLatin1Char(':') + QString::number(port())});
    return headers;
}

QUrl CameraServers::streamUrl(const QVariantMap &camera) const
{
    const QString path = camera.value(QStringLiteral("hls_path")).toString();
    if (!isPlaylistPath(path))
        return {};
    QUrl url = base(streamStation(camera));
    if (!url.isValid())
        return {};
    // DecodedMode takes the path literally: a "?" in it stays part of the path instead of starting
    // a query, and a "%" is not read as an escape.
    url.setPath(path, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

} // namespace ledgerwick

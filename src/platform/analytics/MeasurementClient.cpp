/*
 * Builds analytics hits as form data and posts them to a collector, or only logs them. The
 * constructor gathers what is the same for every hit: the stored client id and the app and device
 * fields. Each send() first takes a token from a rate limiter, then builds the form, and then
 * either prints it or posts it. Posting needs an https collector and a network manager set
 * beforehand. Delivery is not tracked: the reply is only deleted when it finishes.
 */
#include "MeasurementClient.h"

#include "platform/storage/EncryptedStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace platform {

Q_LOGGING_CATEGORY(lcAnalytics, "lw.analytics")

MeasurementClient::MeasurementClient(
    const QString &propertyId, const QString &collectorUrl, bool logOnly, QObject *parent)
    : QObject(parent),
      m_propertyId(propertyId),
      m_collectorUrl(collectorUrl),
      m_logOnly(logOnly),
      m_clientId(loadClientId()),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // The app's and the device's information goes with every hit.
    m_common = {{QStringLiteral("an"), QCoreApplication::applicationName()},
        {QStringLiteral("aid"),
            QCoreApplication::organizationDomain().isEmpty() ? QCoreApplication::applicationName()
                                                             : QCoreApplication::organizationDomain()},
        {QStringLiteral("av"), QCoreApplication::applicationVersion()},
        {QStringLiteral("ul"), QLocale().bcp47Name().toLower()}, {QStringLiteral("cd1"), QSysInfo::prettyProductName()},
        {QStringLiteral("cd2"), QStringLiteral("Qt ") + QString::fromLatin1(qVersion())}};
    // The cast gives null in an app without a GUI, and a GUI may have no screen; the hits then
    // carry no screen size or depth.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); gui && gui->primaryScreen()) {
        const QSize size = gui->primaryScreen()->size();
        m_common.append({QStringLiteral("sr"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        m_common.append({QStringLiteral("sd"), QStringLiteral("%1-bits").arg(gui->primaryScreen()->depth())});
    }
}

// Reads the stored id, or makes a random one and stores it when the item is missing or empty, so
// later runs find the same id.
QString MeasurementClient::loadClientId()
{
    EncryptedStore &store = EncryptedStore::app();
    if (const auto bytes = store.getItem(QString::fromLatin1(ClientIdKey)); bytes && !bytes->isEmpty())
        return QString::fromLatin1(*bytes);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    store.setItem(QString::fromLatin1(ClientIdKey), id.toLatin1());
    return id;
}

bool MeasurementClient::canSend() const
{
    const QUrl url(m_collectorUrl);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QUrlQuery MeasurementClient::hitForm(const QString &type, const QList<QPair<QString, QString>> &fields) const
{
    QUrlQuery q;
    QList<QPair<QString, QString>> items {{QStringLiteral("v"), QStringLiteral("1")},
        {QStringLiteral("tid"), m_propertyId}, {QStringLiteral("cid"), m_clientId}, {QStringLiteral("t"), type}};
    // The hit's own fields stand before the common ones. Items are appended, not replaced, so a
    // key present in both appears twice.
    items += fields;
    items += m_common;
    for (const auto &f : std::as_const(items)) {
        // Form encoding: every reserved character, '+' included, is percent-encoded.
        q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(f.first)),
            QString::fromLatin1(QUrl::toPercentEncoding(f.second)));
    }
    return q;
}

// A token bucket that starts full. With 0 tokens left and 3000 ms since the last call, 3000 / 2000
// adds 1.5; the hit takes 1 and 0.5 stays for the next.
bool MeasurementClient::takeToken()
{
    const qint64 now = m_clock();
    // The first call only starts the clock, as m_lastRefill is still -1. A clock that stood still
    // or went back adds nothing, and the cap stops a long pause from saving up more than one
    // burst.
    if (m_lastRefill >= 0 && now > m_lastRefill)
        m_tokens = std::min<double>(BurstSize, m_tokens + double(now - m_lastRefill) / (RefillSeconds * 1000));
    m_lastRefill = now;
    if (m_tokens < 1)
        return false;
    m_tokens -= 1;
    return true;
}

bool MeasurementClient::send(const QString &type, const QList<QPair<QString, QString>> &fields)
{
    // The token is taken before anything else, so it is spent even when the hit cannot be posted.
    if (!takeToken())
        return false;
    const QUrlQuery form = hitForm(type, fields);
    ++m_hits;
    if (m_logOnly) {
        qCDebug(lcAnalytics).noquote() << "hit" << form.toString(QUrl::FullyDecoded);
        emit hitSent(form);
        return true;
    }
    if (!canSend() || !m_network)
        return false;
    QNetworkRequest request {QUrl(m_collectorUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A redirect is not followed, so the form goes to the configured address alone. Cookies are
    // neither sent nor stored.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    // Undelivered hits are dropped without notice.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    emit hitSent(form);
    return true;
}

} // namespace platform

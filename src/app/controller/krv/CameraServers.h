#pragma once

#include "brenlo/services/RequestHeader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace platform {
class Settings;
}

namespace ledgerwick {

class Model;
class UserProfileController;

/**
 * Where the stores' camera servers are and how they are spoken to: a station's server is
 * http://<station>.<camera_domain>:<camera_port>; with `camera_address` set every connection goes to
 * that address instead, the list request's `Host` naming the station. Stations are location ids of
 * digits only and playlist paths start with one "/", so no reply can point a connection elsewhere.
 * The credential is handed out only as the list request's header.
 */
class CameraServers : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultPort = 12501;
    static constexpr auto CamerasPath = "/krv/api/v1/krv_status/cameras";

    CameraServers(
        platform::Settings *settings, Model *model, UserProfileController *profile, QObject *parent = nullptr);

    /** The signed-in user is the demo account. */
    bool isDemo() const;
    /** The station whose camera list is asked for: the demo station, else the selected location. */
    QString listStation() const;
    /** The station of a camera's stream: its own `station_id` for the demo account. */
    QString streamStation(const QVariantMap &camera) const;

    /** The list request's address; invalid for a station that is not digits. */
    QUrl listUrl(const QString &station) const;
    /** The list request's whole header list: the Basic credential, and the Host with a fixed address. */
    brenlo::RequestHeaders listHeaders(const QString &station) const;
    /** A camera's live stream; invalid when its station or `hls_path` does not pass. */
    QUrl streamUrl(const QVariantMap &camera) const;

    static bool isStation(const QString &station);
    static bool isPlaylistPath(const QString &path);

private:
    QString domain() const;
    int port() const;
    QString address() const;
    QUrl base(const QString &station) const;

    QPointer<platform::Settings> m_settings;
    QPointer<Model> m_model;
    QPointer<UserProfileController> m_profile;
};

} // namespace ledgerwick

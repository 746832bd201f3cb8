#pragma once

#include "platform/context/Context.h"
#include "platform/media/IMediaPlayer.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class UrlOpener;
}

namespace ledgerwick {

class CameraServers;

/**
 * The video panel: plays a live camera (its HLS stream) or a recorded clip (its files one after the
 * other). A camera plays only when it answers and streams; restart plays the same item again after
 * 0.4 s whatever its statuses. Live cameras use the stream player with the busy indicator until
 * the stream has loaded (on an iPhone or iPod, the native player view); clips the native view.
 * Only http and https addresses are played or opened outside.
 */
class KRVVideoGroup : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** A camera ({name, ping_status, stream_status, hls_path, station_id}) or a clip ({num, paths}). */
    Q_PROPERTY(QVariant cameraData READ cameraData WRITE setCameraData NOTIFY cameraDataChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    /** "", "stream" or "native": which player runs. */
    Q_PROPERTY(QString playerKind READ playerKind NOTIFY stateChanged)
    Q_PROPERTY(int currentPathNum READ currentPathNum NOTIFY stateChanged)
    Q_PROPERTY(bool hasItem READ hasItem NOTIFY cameraDataChanged)
    Q_PROPERTY(bool pingStatus READ pingStatus NOTIFY cameraDataChanged)
    Q_PROPERTY(bool streamStatus READ streamStatus NOTIFY cameraDataChanged)
    Q_PROPERTY(bool isCamera READ isCamera NOTIFY cameraDataChanged)
    /** The sink of the look's video surface (a QVideoSink). */
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
public:
    static constexpr double RestartDelay = 0.4;

    explicit KRVVideoGroup(QQuickItem *parent = nullptr);
    ~KRVVideoGroup() override;

    QVariant cameraData() const { return m_item; }
    void setCameraData(const QVariant &item);
    bool busy() const { return m_busy; }
    QString playerKind() const;
    int currentPathNum() const { return m_pathNum; }
    bool hasItem() const { return !m_item.isEmpty(); }
    bool pingStatus() const;
    bool streamStatus() const;
    bool isCamera() const;
    QObject *videoSink() const { return m_sink; }
    void setVideoSink(QObject *sink);
    platform::IMediaPlayer *player() const { return m_player; }

    /** Players, camera addresses and the opener by hand (tests); wiring takes them from the context. */
    void setServices(platform::MediaPlayers *players, CameraServers *cameras, platform::UrlOpener *opener);
    /** Whether this is an iPhone or iPod; by default the device's own answer. */
    void setIsiOS(std::function<bool()> isiOS) { m_isiOS = std::move(isiOS); }

    void wired(platform::Context &context) override;

    /** Stops and releases what plays; `clear` also forgets the item. C++ only (QML has its own destroy). */
    void destroy(bool clear = true);
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void openOutside();
    /** The address playing now or that would play: the stream, or the clip file at currentPathNum. */
    QUrl currentUrl() const;

protected:
    void componentComplete() override;

signals:
    void cameraDataChanged();
    void stateChanged();
    void videoSinkChanged();

private:
    void initVideo();
    void loadClip(int index);
    void setBusy(bool busy);
    QList<QUrl> clipUrls() const;

    QVariantMap m_item;
    QPointer<platform::MediaPlayers> m_players;
    CameraServers *m_cameras = nullptr;
    platform::UrlOpener *m_opener = nullptr;
    std::function<bool()> m_isiOS;
    QPointer<platform::IMediaPlayer> m_player;
    QPointer<QObject> m_sink;
    bool m_busy = false;
    int m_pathNum = 0;
    quint64 m_restart = 0;
};

} // namespace ledgerwick

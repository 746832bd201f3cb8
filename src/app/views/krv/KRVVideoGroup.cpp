/*
 * Plays the item it is given, either one live stream or a list of clip files in turn.
 * setCameraData stores the item, releases the old player through destroy and lets initVideo make a
 * new one; restart takes the same path after a delay. The key hls_path decides for the stream,
 * otherwise loadClip walks through paths and keeps its position in m_pathNum. The player factory
 * must be set before an item arrives, because initVideo does nothing without it.
 */
#include "KRVVideoGroup.h"

#include "app/controller/krv/CameraServers.h"
#include "app/utils/DeviceUtil.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/device/UrlOpener.h"

#include <QQmlEngine>

#include <algorithm>

namespace ledgerwick {

namespace {

// The host is required as well as the scheme: "https:/clip.mp4" is a valid URL but has no host, so
// it is refused.
bool playable(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

KRVVideoGroup::KRVVideoGroup(QQuickItem *parent) : QQuickItem(parent), m_isiOS([] { return DeviceUtil::isiOS(); })
{ }

KRVVideoGroup::~KRVVideoGroup()
{
    // The delayed restart captures this object, so it must not outlive it.
    if (m_restart)
        brenlo::cancelLater(m_restart);
}

void KRVVideoGroup::setServices(platform::MediaPlayers *players, CameraServers *cameras, platform::UrlOpener *opener)
{
    m_players = players;
    m_cameras = cameras;
    m_opener = opener;
}

void KRVVideoGroup::wired(platform::Context &context)
{
    setServices(
        context.get<platform::MediaPlayers>(), context.get<CameraServers>(), context.get<platform::UrlOpener>());
}

QString KRVVideoGroup::playerKind() const
{
    if (!m_player)
        return QString();
    return m_player->kind() == platform::IMediaPlayer::Kind::Stream ? QStringLiteral("stream")
                                                                    : QStringLiteral("native");
}

bool KRVVideoGroup::pingStatus() const
{
    return brenlo::truthy(m_item.value(QStringLiteral("ping_status")));
}

bool KRVVideoGroup::streamStatus() const
{
    return brenlo::truthy(m_item.value(QStringLiteral("stream_status")));
}

bool KRVVideoGroup::isCamera() const
{
    // The presence of the key decides, not its value: a camera that does not answer is still a
    // camera.
    return m_item.contains(QStringLiteral("ping_status"));
}

// The sink is kept for players made later and also given to a running one, so sink and item may be
// set in either order.
void KRVVideoGroup::setVideoSink(QObject *sink)
{
    if (m_sink == sink)
        return;
    m_sink = sink;
    if (m_player)
        m_player->setVideoSink(sink);
    emit videoSinkChanged();
}

void KRVVideoGroup::setCameraData(const QVariant &item)
{
    m_item = item.toMap();
    // Passing false keeps the item stored just above; the default would clear it and nothing would
    // play.
    destroy(false);
    emit cameraDataChanged();
    if (m_item.isEmpty())
        return;
    if (isCamera() && !(pingStatus() && streamStatus()))
        return;
    if (!isCamera() && !m_item.contains(QStringLiteral("paths")))
        return;
    initVideo();
}

void KRVVideoGroup::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit stateChanged();
}

QList<QUrl> KRVVideoGroup::clipUrls() const
{
    // A malformed address stays in the list as an invalid URL, so positions here match those in
    // paths and m_pathNum.
    QList<QUrl> out;
    for (const QVariant &p : m_item.value(QStringLiteral("paths")).toList())
        out << QUrl(p.toString(), QUrl::StrictMode);
    return out;
}

QUrl KRVVideoGroup::currentUrl() const
{
    if (m_item.contains(QStringLiteral("hls_path")))
        return m_cameras ? m_cameras->streamUrl(m_item) : QUrl();
    const QList<QUrl> urls = clipUrls();
    if (m_pathNum < 0 || m_pathNum >= urls.size() || !playable(urls.at(m_pathNum)))
        return {};
    return urls.at(m_pathNum);
}

void KRVVideoGroup::initVideo()
{
    if (!m_players)
        return;
    if (m_item.contains(QStringLiteral("hls_path"))) {
        const QUrl url = m_cameras ? m_cameras->streamUrl(m_item) : QUrl();
        if (!playable(url))
            return; // listed, but its address does not pass: nothing plays
        const bool native = m_isiOS && m_isiOS();
        m_player = m_players->create(
            native ? platform::IMediaPlayer::Kind::NativeView : platform::IMediaPlayer::Kind::Stream, this);
        m_player->setVideoSink(m_sink);
        if (native) {
            m_player->setAutoPlay(true);
        } else {
            setBusy(true);
            // Connected before load is called, so a signal sent during the load is not missed. The
            // stream is started here by hand, since auto play is set only on the native player.
            connect(m_player, &platform::IMediaPlayer::loaded, this, [this] {
                if (m_player)
                    m_player->play();
                setBusy(false);
            });
        }
        emit stateChanged();
        m_player->load(url);
        return;
    }
    const QList<QUrl> urls = clipUrls();
    if (std::none_of(urls.cbegin(), urls.cend(), playable))
        return; // no file it may play: the panel says so
    m_player = m_players->create(platform::IMediaPlayer::Kind::NativeView, this);
    m_player->setVideoSink(m_sink);
    m_player->setAutoPlay(true);
    // Moves on until the last file: with three files, the end of 0 loads 1, the end of 1 loads 2,
    // and the end of 2 loads nothing.
    connect(m_player, &platform::IMediaPlayer::ended, this, [this] {
        if (m_pathNum + 1 < clipUrls().size())
            loadClip(m_pathNum + 1);
    });
    emit stateChanged();
    loadClip(0);
}

// Starts the first playable file at or after the index. With an unplayable file 0 and a good file
// 1, loadClip(0) loads 1 and m_pathNum becomes 1. If none is left, position and player stay as
// they are.
void KRVVideoGroup::loadClip(int index)
{
    const QList<QUrl> urls = clipUrls();
    // A file that is no http(s) address is skipped.
    while (index < urls.size() && !playable(urls.at(index)))
        ++index;
    if (index >= urls.size() || !m_player)
        return;
    m_pathNum = index;
    emit stateChanged();
    m_player->load(urls.at(index));
}

void KRVVideoGroup::destroy(bool clear)
{
    // A waiting restart is dropped too, or it would make a second player next to one started for a
    // newly chosen item.
    if (m_restart) {
        brenlo::cancelLater(m_restart);
        m_restart = 0;
    }
    if (m_player) {
        platform::IMediaPlayer *p = m_player;
        // The member is cleared and the signals are cut before pause and close, so nothing they
        // trigger comes back here. Deletion is deferred because this may run inside one of the
        // player's own signals.
        m_player = nullptr;
        p->disconnect(this);
        p->pause();
        p->close();
        p->deleteLater();
    }
    m_busy = false;
    m_pathNum = 0;
    if (clear && !m_item.isEmpty()) {
        m_item.clear();
        emit cameraDataChanged();
    }
    emit stateChanged();
}

void KRVVideoGroup::play()
{
    if (m_player)
        m_player->play();
}

void KRVVideoGroup::pause()
{
    if (m_player)
        m_player->pause();
}

void KRVVideoGroup::restart()
{
    if (m_item.isEmpty())
        return;
    destroy(false);
    // Calls initVideo directly and not setCameraData, which is why the camera's statuses are not
    // checked on a restart.
    m_restart = brenlo::later(RestartDelay, [this] {
        m_restart = 0;
        initVideo();
    });
}

void KRVVideoGroup::openOutside()
{
    if (m_item.isEmpty() || !m_opener)
        return;
    const QUrl url = currentUrl();
    // For a stream, currentUrl returns the address unchecked, so the check has to be made here.
    if (playable(url))
        m_opener->open(url);
}

void KRVVideoGroup::componentComplete()
{
    QQuickItem::componentComplete();
    // Made by the shell or a look, it wires itself to its engine's context.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

} // namespace ledgerwick

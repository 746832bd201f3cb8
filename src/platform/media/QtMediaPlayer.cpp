/*
 * Wraps the media module's player and turns its events into the signals of IMediaPlayer. m_closed
 * gates those signals: close() and the destructor set it, and load() clears it, so a closed player
 * can be used again. Without the module m_player stays null, the controls do nothing and a load is
 * answered with failed.
 */
#include "QtMediaPlayer.h"

#include <QPointer>

namespace platform {

QtMediaPlayer::QtMediaPlayer(Kind kind, QObject *parent) : IMediaPlayer(parent), m_kind(kind)
{
    MediaBackend *backend = mediaBackend();
    if (!backend)
        return;
    PlayerBackend::Events events;
    events.status = [this](PlayerBackend::Status status) {
        if (m_closed)
            return;
        if (status == PlayerBackend::Status::Loaded) {
            // A slot of loaded() may close or delete this player. The guard is tested first,
            // because the members can be read only while the object lives.
            QPointer<QtMediaPlayer> self(this);
            emit loaded();
            if (self && m_autoPlay && !m_closed)
                m_player->play();
        } else if (status == PlayerBackend::Status::Ended) {
            emit ended();
        } else {
            emit failed(m_player->errorString());
        }
    };
    events.error = [this](const QString &message) {
        if (!m_closed)
            emit failed(message);
    };
    events.playing = [this](bool playing) {
        if (!m_closed)
            emit playingChanged(playing);
    };
    m_player = backend->player(std::move(events));
}

QtMediaPlayer::~QtMediaPlayer()
{
    // Set before the backend is destroyed, so an event during its teardown emits nothing.
    m_closed = true;
    m_player.reset();
}

void QtMediaPlayer::setVideoSink(QObject *sink)
{
    if (m_player)
        m_player->setVideoSink(sink);
}

void QtMediaPlayer::load(const QUrl &source)
{
    m_closed = false;
    m_source = source;
    if (m_player) {
        m_player->setSource(source);
        return;
    }
    // After the caller has connected, as a player's own failure would come.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A close() made before this queued call runs also silences the failure.
            if (!m_closed)
                emit failed(QStringLiteral("the media module is not available"));
        },
        Qt::QueuedConnection);
}

QUrl QtMediaPlayer::source() const
{
    return m_player ? m_player->source() : m_source;
}

void QtMediaPlayer::play()
{
    if (m_player)
        m_player->play();
}

void QtMediaPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void QtMediaPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void QtMediaPlayer::close()
{
    // Set first, so events caused by stopping and by clearing the source below are not passed on.
    m_closed = true;
    m_source.clear();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player->setSource(QUrl());
}

bool QtMediaPlayer::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

IMediaPlayer *QtMediaPlayers::create(IMediaPlayer::Kind kind, QObject *parent)
{
    // A non-null parent owns the player through Qt's object tree; without one the caller has to
    // delete it.
    return new QtMediaPlayer(kind, parent);
}

} // namespace platform

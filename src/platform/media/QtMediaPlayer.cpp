#include "QtMediaPlayer.h"

#include <QMediaPlayer>
#include <QVideoSink>

namespace platform {

QtMediaPlayer::QtMediaPlayer(Kind kind, QObject *parent) : IMediaPlayer(parent), m_kind(kind)
{
    m_player = new QMediaPlayer(this);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (m_closed)
            return;
        if (status == QMediaPlayer::LoadedMedia) {
            emit loaded();
            if (m_autoPlay)
                m_player->play();
        } else if (status == QMediaPlayer::EndOfMedia) {
            emit ended();
        } else if (status == QMediaPlayer::InvalidMedia) {
            emit failed(m_player->errorString());
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &message) {
        if (!m_closed)
            emit failed(message);
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (!m_closed)
            emit playingChanged(state == QMediaPlayer::PlayingState);
    });
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_closed = true;
}

void QtMediaPlayer::setVideoSink(QVideoSink *sink)
{
    m_player->setVideoSink(sink);
}

void QtMediaPlayer::load(const QUrl &source)
{
    m_closed = false;
    m_player->setSource(source);
}

QUrl QtMediaPlayer::source() const
{
    return m_player->source();
}

void QtMediaPlayer::play()
{
    m_player->play();
}

void QtMediaPlayer::pause()
{
    m_player->pause();
}

void QtMediaPlayer::stop()
{
    m_player->stop();
}

void QtMediaPlayer::close()
{
    m_closed = true;
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player->setSource(QUrl());
}

bool QtMediaPlayer::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

IMediaPlayer *QtMediaPlayers::create(IMediaPlayer::Kind kind, QObject *parent)
{
    return new QtMediaPlayer(kind, parent);
}

} // namespace platform

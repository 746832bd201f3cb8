#pragma once

#include "IMediaPlayer.h"

#include <QPointer>

class QMediaPlayer;

namespace platform {

/** Both kinds on the desktop: a QMediaPlayer drawing into the given sink (a VideoOutput's). */
class QtMediaPlayer : public IMediaPlayer
{
    Q_OBJECT
public:
    explicit QtMediaPlayer(Kind kind, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    Kind kind() const override { return m_kind; }
    void setVideoSink(QVideoSink *sink) override;
    void setAutoPlay(bool on) override { m_autoPlay = on; }
    void load(const QUrl &source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;

private:
    Kind m_kind;
    QMediaPlayer *m_player = nullptr;
    bool m_autoPlay = false;
    bool m_closed = false;
};

class QtMediaPlayers : public MediaPlayers
{
    Q_OBJECT
public:
    using MediaPlayers::MediaPlayers;
    IMediaPlayer *create(IMediaPlayer::Kind kind, QObject *parent) override;
};

} // namespace platform

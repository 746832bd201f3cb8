#pragma once

#include "IMediaPlayer.h"
#include "MediaBackend.h"

#include <memory>

namespace platform {

/**
 * Both kinds on the desktop: a QMediaPlayer of the media module drawing into the given sink (a
 * VideoOutput's). Without the module every load fails with a message.
 */
class QtMediaPlayer : public IMediaPlayer
{
    Q_OBJECT
public:
    explicit QtMediaPlayer(Kind kind, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    Kind kind() const override { return m_kind; }
    void setVideoSink(QObject *sink) override;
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
    std::unique_ptr<PlayerBackend> m_player;
    QUrl m_source; // what was asked, when there is no player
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

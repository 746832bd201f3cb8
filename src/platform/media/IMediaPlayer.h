#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

/**
 * One player of the platform: the HLS stream player drawing into a video surface, or the native
 * media player view. Loading a source starts fetching it; `loaded` comes once the manifest or the
 * media is known, `ended` when it has played to its end. A closed player emits nothing more.
 */
class IMediaPlayer : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Stream, NativeView };
    Q_ENUM(Kind)

    using QObject::QObject;

    virtual Kind kind() const = 0;
    /** Where frames go (a QVideoSink); none draws nowhere. */
    virtual void setVideoSink(QObject *sink) = 0;
    /** Plays as soon as the source has loaded. */
    virtual void setAutoPlay(bool on) = 0;
    virtual void load(const QUrl &source) = 0;
    virtual QUrl source() const = 0;
    /** Plays from the default start position. */
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    /** Stops and lets go of the source; no signal follows. */
    virtual void close() = 0;
    virtual bool isPlaying() const = 0;

signals:
    void loaded();
    void ended();
    void failed(const QString &message);
    void playingChanged(bool playing);
};

/** Makes the players; the context holds one, tests put in their own. */
class MediaPlayers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual IMediaPlayer *create(IMediaPlayer::Kind kind, QObject *parent) = 0;
};

} // namespace platform

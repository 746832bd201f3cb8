#pragma once

#include "Easing.h"
#include "platform/ticker/FrameTicker.h"

#include <QObject>

#include <functional>
#include <vector>

namespace brenlo {

/**
 * Tweens on the app's frame ticker: tracks that start at an offset and run for a duration, each
 * handing its eased progress to an update function. The timeline's time comes from the ticker's
 * clock, so tests step it with FrameTicker::advance(). A total duration other than the natural one
 * plays every track faster or slower.
 */
class Timeline : public QObject
{
    Q_OBJECT
public:
    using Update = std::function<void(double)>;

    explicit Timeline(QObject *parent = nullptr);
    ~Timeline() override;

    /** A track from `start` s for `duration` s; `update` gets ease(progress). */
    Timeline &add(double start, double duration, ease::Fn ease, Update update);
    /** One tween: a single track from 0. */
    static Timeline *tween(double duration, ease::Fn ease, Update update, QObject *parent = nullptr);

    /** Seconds from 0 to the end of the last track. */
    double naturalDuration() const;
    /** The length one play of the timeline takes; by default the natural one. */
    double duration() const { return m_duration > 0 ? m_duration : naturalDuration(); }
    void setDuration(double seconds) { m_duration = seconds; }
    /** Plays again from 0 at each end, without end, and never completes. */
    void setRepeat(bool repeat) { m_repeat = repeat; }

    /** Starts from 0 (tracks that start at 0 show their first value at once). */
    void play();
    /** Starts from 0 at the moment the previous play ended, so cycles keep exact lengths. */
    void replayFromEnd();
    /** Stops where it is; no completion. */
    void kill();
    bool isActive() const { return m_handle != 0; }
    /** Seconds of natural time played. */
    double position() const { return m_position; }

    /** Called once when a play reaches its end, after the tracks' last values. */
    std::function<void()> onComplete;

signals:
    void completed();

private:
    struct Track
    {
        double start;
        double duration;
        ease::Fn ease;
        Update update;
        bool done = false;
    };
    void startAt(qint64 ms);
    bool frame();
    void apply(double naturalTime);

    std::vector<Track> m_tracks;
    double m_duration = 0;
    bool m_repeat = false;
    qint64 m_startMs = 0;
    qint64 m_playedMs = 0; // the length of the current play, fixed when it starts
    double m_position = 0;
    platform::FrameTicker::Handle m_handle = 0;
};

} // namespace brenlo

/*
 * Runs eased tracks on the shared frame ticker. Starting a play applies the first values at once
 * and registers frame(), which turns clock time into natural track time and hands it to apply(). A
 * set duration scales that time, so a 2 s timeline given 1 s runs at scale 2.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>

namespace brenlo {

Timeline::Timeline(QObject *parent) : QObject(parent)
{ }

Timeline::~Timeline()
{
    kill();
}

// A null `ease` becomes quadOut, so apply() can call it unchecked.
Timeline &Timeline::add(double start, double duration, ease::Fn ease, Update update)
{
    m_tracks.push_back(Track {start, duration, ease ? ease : ease::quadOut, std::move(update)});
    return *this;
}

// The tween is not started; the caller calls play().
Timeline *Timeline::tween(double duration, ease::Fn ease, Update update, QObject *parent)
{
    auto *t = new Timeline(parent);
    t->add(0, duration, ease, std::move(update));
    return t;
}

double Timeline::naturalDuration() const
{
    double end = 0;
    for (const Track &t : m_tracks)
        end = std::max(end, t.start + t.duration);
    return end;
}

void Timeline::play()
{
    startAt(platform::FrameTicker::instance().now());
}

// A 500 ms play begun at 1000 and replayed at 1510 starts from 1500, so its first values are
// already 10 ms in.
void Timeline::replayFromEnd()
{
    startAt(m_startMs + m_playedMs);
}

void Timeline::startAt(qint64 ms)
{
    kill();
    m_startMs = ms;
    m_playedMs = qint64(std::llround(duration() * 1000.0));
    m_position = 0;
    for (Track &t : m_tracks)
        t.done = false;
    auto &ticker = platform::FrameTicker::instance();
    const double elapsed = std::max<qint64>(0, ticker.now() - ms) / 1000.0;
    const double scale = duration() > 0 ? naturalDuration() / duration() : 1.0;
    apply(elapsed * scale);
    m_handle = ticker.everyFrame([this] { return frame(); }, this);
}

void Timeline::kill()
{
    if (m_handle) {
        platform::FrameTicker::instance().cancel(m_handle);
        m_handle = 0;
    }
}

// A finished track is skipped until the next cycle, so its end value is sent once. At 0.75 s, a 1
// s track starting at 0.5 s has progress 0.25, which quadOut turns into 0.4375.
void Timeline::apply(double naturalTime)
{
    m_position = naturalTime;
    for (Track &t : m_tracks) {
        if (t.done || naturalTime < t.start)
            continue;
        const double p = t.duration > 0 ? std::min(1.0, (naturalTime - t.start) / t.duration) : 1.0;
        if (p >= 1.0)
            t.done = true;
        if (t.update)
            t.update(t.ease(p));
    }
}

bool Timeline::frame()
{
    const qint64 now = platform::FrameTicker::instance().now();
    const double total = duration();
    const double natural = naturalDuration();
    double elapsed = (now - m_startMs) / 1000.0;
    if (m_repeat && total > 0) {
        // A late frame can span several cycles: with a 1 s total and 2.3 s elapsed, two cycles are
        // finished and 0.3 s remains.
        while (elapsed >= total) {
            // finish the cycle, then carry the rest into the next one
            apply(natural);
            m_startMs += qint64(std::llround(total * 1000.0));
            for (Track &t : m_tracks)
                t.done = false;
            elapsed = (now - m_startMs) / 1000.0;
        }
    }
    const double scale = total > 0 ? natural / total : 1.0;
    apply(std::min(natural, elapsed * scale));
    if (!m_handle)
        return false; // killed by an update
    if (m_repeat || elapsed < total)
        return true;
    // Cleared before the callbacks, so a replay started in onComplete keeps its own handle.
    m_handle = 0;
    if (onComplete)
        onComplete();
    emit completed();
    return false;
}

} // namespace brenlo

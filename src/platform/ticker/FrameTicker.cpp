/*
 * Runs delayed and repeating callbacks on one shared frame pulse. The pulse comes from a window's
 * afterAnimating signal, from a timer, or from step() and advance(), and these all end in tick().
 * Tasks sit in a map ordered by rising handle, so those due in one frame run in the order they
 * were scheduled. Changes to the tasks, the listeners or the window lead to updateDriving(), which
 * picks the source and stops asking for frames when nothing waits.
 */
#include "FrameTicker.h"

#include <QMetaMethod>
#include <QQuickWindow>

#include <cmath>
#include <vector>

namespace platform {

FrameTicker &FrameTicker::instance()
{
    static FrameTicker *ticker = new FrameTicker; // lives for the whole run
    return *ticker;
}

FrameTicker::FrameTicker()
{
    m_clock.start();
    m_timer.setInterval(FrameMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

void FrameTicker::setManual(bool manual)
{
    // Deadlines are absolute readings of the clock in use, so choose the mode before scheduling
    // timed calls.
    m_manual = manual;
    m_virtualMs = 0;
    updateDriving();
}

void FrameTicker::attachWindow(QQuickWindow *window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (!m_manual && m_window && m_window->isExposed())
                tick();
        });
        connect(window, &QWindow::visibleChanged, this, &FrameTicker::updateDriving);
        // Queued, so the source is chosen again after the window's destructor, when m_window reads
        // null.
        connect(window, &QObject::destroyed, this, &FrameTicker::updateDriving, Qt::QueuedConnection);
    }
    updateDriving();
}

qint64 FrameTicker::now() const
{
    return m_manual ? m_virtualMs : m_clock.elapsed();
}

void FrameTicker::step(int frames, int msPerFrame)
{
    for (int i = 0; i < frames; ++i) {
        m_virtualMs += msPerFrame;
        tick();
    }
}

void FrameTicker::advance(qint64 ms)
{
    while (ms > 0) {
        const qint64 d = std::min<qint64>(ms, FrameMs);
        m_virtualMs += d;
        ms -= d;
        tick();
    }
}

FrameTicker::Handle FrameTicker::schedule(Task task, QObject *context)
{
    task.context = context;
    // A destroyed context and no context both read as null later; the flag tells them apart.
    task.hasContext = context != nullptr;
    const Handle h = m_next++;
    m_tasks.emplace(h, std::move(task));
    updateDriving();
    return h;
}

FrameTicker::Handle FrameTicker::callAfterFrames(int frames, std::function<void()> fn, QObject *context)
{
    Task t;
    // At frame 10, a wait of 3 is due at 13; 0 or less counts as 1.
    t.dueFrame = m_frames + quint64(std::max(1, frames));
    t.once = std::move(fn);
    return schedule(std::move(t), context);
}

FrameTicker::Handle FrameTicker::callAfterSeconds(double seconds, std::function<void()> fn, QObject *context)
{
    Task t;
    const double ms = std::isfinite(seconds) ? std::max(0.0, seconds * 1000.0) : 0.0;
    // In manual mode from 0, 0.05 s is due at 50 and runs on the 64 ms frame with 16 ms steps.
    t.dueMs = now() + qint64(std::llround(ms));
    t.once = std::move(fn);
    return schedule(std::move(t), context);
}

FrameTicker::Handle FrameTicker::everyFrame(std::function<bool()> fn, QObject *context)
{
    Task t;
    t.repeat = std::move(fn);
    return schedule(std::move(t), context);
}

void FrameTicker::cancel(Handle handle)
{
    m_tasks.erase(handle);
    if (!m_inTick)
        updateDriving();
}

bool FrameTicker::isPending(Handle handle) const
{
    return m_tasks.count(handle) != 0;
}

void FrameTicker::reset()
{
    m_tasks.clear();
    // m_next keeps counting, so an old handle cannot match a later task.
    m_virtualMs = 0;
    m_frames = 0;
    updateDriving();
}

void FrameTicker::tick()
{
    // A callback that steps the ticker moves the virtual clock but starts no nested frame.
    if (m_inTick)
        return;
    m_inTick = true;
    ++m_frames;
    const qint64 t = now();
    // Tasks added while this frame runs wait for the next one.
    std::vector<Handle> due;
    for (const auto &[h, task] : m_tasks) {
        if (task.repeat || (task.dueFrame && task.dueFrame <= m_frames) || (task.dueMs >= 0 && task.dueMs <= t))
            due.push_back(h);
    }
    for (Handle h : due) {
        // An earlier callback in this frame may have cancelled it.
        auto it = m_tasks.find(h);
        if (it == m_tasks.end())
            continue;
        if (it->second.hasContext && it->second.context.isNull()) {
            m_tasks.erase(it);
            continue;
        }
        if (it->second.repeat) {
            // Called through a copy, because fn may cancel its own handle and destroy the stored
            // function.
            auto fn = it->second.repeat;
            if (!fn())
                m_tasks.erase(h);
        } else {
            auto fn = std::move(it->second.once);
            // Erased before the call, so fn sees its handle as no longer pending.
            m_tasks.erase(it);
            fn();
        }
    }
    emit frame(t);
    m_inTick = false;
    updateDriving();
}

void FrameTicker::updateDriving()
{
    const bool busy = !m_tasks.empty() || m_frameListeners > 0;
    const bool windowDrives = m_window && m_window->isVisible() && m_window->isExposed();
    if (m_manual || !busy) {
        m_timer.stop();
        return;
    }
    if (windowDrives) {
        m_timer.stop();
        // One request brings one frame, whose tick ends here and asks again while busy.
        m_window->update(); // ask for the next frame while work is pending
    } else if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void FrameTicker::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&FrameTicker::frame)) {
        ++m_frameListeners;
        updateDriving();
    }
}

void FrameTicker::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&FrameTicker::frame) && m_frameListeners > 0) {
        --m_frameListeners;
        updateDriving();
    }
}

} // namespace platform

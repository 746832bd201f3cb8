#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class QQuickWindow;

namespace platform {

/**
 * The one app-wide source of "next frame". It follows a shown window's frames, else a 16 ms timer;
 * in manual mode nothing moves until a test steps it.
 */
class FrameTicker : public QObject
{
    Q_OBJECT
public:
    using Handle = quint64;
    static constexpr int FrameMs = 16;

    static FrameTicker &instance();

    /** Manual mode: frames and time advance only through step() and advance(). */
    void setManual(bool manual);
    bool isManual() const { return m_manual; }

    /** Follows this window's frames while it is exposed; null detaches. */
    void attachWindow(QQuickWindow *window);

    /** Manual mode: runs `frames` frames, each advancing the clock by `msPerFrame`. */
    void step(int frames = 1, int msPerFrame = FrameMs);
    /** Manual mode: advances the clock by `ms`, in frames of FrameMs (the last one shorter). */
    void advance(qint64 ms);

    /** Milliseconds on the ticker's clock (virtual in manual mode). */
    qint64 now() const;
    quint64 frameCount() const { return m_frames; }

    /** Calls fn on the frame that comes `frames` frames from now (at least one). */
    Handle callAfterFrames(int frames, std::function<void()> fn, QObject *context = nullptr);
    /** Calls fn on the first frame at least `seconds` after now. */
    Handle callAfterSeconds(double seconds, std::function<void()> fn, QObject *context = nullptr);
    /** Calls fn on every frame until it returns false or is cancelled. */
    Handle everyFrame(std::function<bool()> fn, QObject *context = nullptr);
    void cancel(Handle handle);
    bool isPending(Handle handle) const;
    int pendingCount() const { return int(m_tasks.size()); }

    /** Forgets every task and resets the clock; for tests. */
    void reset();

signals:
    /** One frame; `now` is the ticker clock in ms. */
    void frame(qint64 now);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    FrameTicker();
    struct Task
    {
        quint64 dueFrame = 0; // frame-count deadline, or 0
        qint64 dueMs = -1; // clock deadline, or -1
        std::function<void()> once;
        std::function<bool()> repeat;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    Handle schedule(Task task, QObject *context);
    void tick();
    void updateDriving();

    std::map<Handle, Task> m_tasks;
    Handle m_next = 1;
    bool m_manual = false;
    qint64 m_virtualMs = 0;
    quint64 m_frames = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QPointer<QQuickWindow> m_window;
    int m_frameListeners = 0;
    bool m_inTick = false;
};

} // namespace platform

#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

namespace platform {

/**
 * The idle time-outs of every call in flight on one thread, on one timer: a call that sends and
 * receives no byte for its time-out is aborted (OperationCanceledError, as Qt's own transfer
 * time-out ends it). Qt's per-request time-out keeps a timer for each reply and restarts it
 * through a queued call at every chunk; this watch only notes the time of the last progress.
 */
class ReplyIdleWatch : public QObject
{
    Q_OBJECT
public:
    /** The watch of the calling thread. */
    static ReplyIdleWatch &instance();

    /** Aborts `reply` once it has moved no byte for `timeoutMs` (from now); 0 watches nothing. */
    void watch(QNetworkReply *reply, qint64 timeoutMs);
    /** Forgets `reply` (before it is aborted or deleted by its owner). */
    void unwatch(QNetworkReply *reply);
    qsizetype watchedCount() const { return m_entries.size(); }

private:
    ReplyIdleWatch();
    void check();
    void armFor(qint64 deadline);

    struct Entry
    {
        QPointer<QNetworkReply> reply;
        qint64 timeoutMs = 0;
        qint64 lastActive = 0;
    };
    QHash<QNetworkReply *, Entry> m_entries;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_armedFor = -1; // the deadline the timer is set for, or -1
};

} // namespace platform

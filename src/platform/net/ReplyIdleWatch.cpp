#include "ReplyIdleWatch.h"

#include <QNetworkReply>

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

namespace platform {

ReplyIdleWatch &ReplyIdleWatch::instance()
{
    // One per thread (replies belong to their manager's thread); each lives for the whole run.
    thread_local ReplyIdleWatch *watch = new ReplyIdleWatch;
    return *watch;
}

ReplyIdleWatch::ReplyIdleWatch()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplyIdleWatch::check);
}

void ReplyIdleWatch::watch(QNetworkReply *reply, qint64 timeoutMs)
{
    if (!reply || timeoutMs <= 0)
        return;
    const qint64 now = m_clock.elapsed();
    m_entries.insert(reply, Entry {reply, timeoutMs, now});
    const auto touch = [this, reply] {
        const auto it = m_entries.find(reply);
        if (it != m_entries.end())
            it->lastActive = m_clock.elapsed();
    };
    connect(reply, &QNetworkReply::downloadProgress, this, touch);
    connect(reply, &QNetworkReply::uploadProgress, this, touch);
    armFor(now + timeoutMs);
}

void ReplyIdleWatch::unwatch(QNetworkReply *reply)
{
    // The progress connections stay until the reply goes; they find no entry.
    m_entries.remove(reply);
    if (m_entries.isEmpty()) {
        m_timer.stop();
        m_armedFor = -1;
    }
}

void ReplyIdleWatch::armFor(qint64 deadline)
{
    // Progress only moves deadlines later, so the timer waits for the earliest one it knows of
    // and looks again when it fires.
    if (m_armedFor >= 0 && m_armedFor <= deadline && m_timer.isActive())
        return;
    m_armedFor = deadline;
    m_timer.start(int(std::clamp<qint64>(deadline - m_clock.elapsed(), 0, INT_MAX)));
}

void ReplyIdleWatch::check()
{
    m_armedFor = -1;
    const qint64 now = m_clock.elapsed();
    qint64 next = std::numeric_limits<qint64>::max();
    std::vector<QPointer<QNetworkReply>> idle;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->reply) {
            it = m_entries.erase(it);
            continue;
        }
        const qint64 due = it->lastActive + it->timeoutMs;
        if (due <= now) {
            idle.push_back(it->reply);
            disconnect(it->reply, nullptr, this, nullptr);
            it = m_entries.erase(it);
            continue;
        }
        next = std::min(next, due);
        ++it;
    }
    if (next != std::numeric_limits<qint64>::max())
        armFor(next);
    // Aborting runs the reply's finished handlers, which may watch or unwatch other replies.
    for (const QPointer<QNetworkReply> &reply : idle)
        if (reply && reply->isRunning())
            reply->abort();
}

} // namespace platform

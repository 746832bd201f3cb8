/*
 * Queues toasts and shows them one at a time on a timer, and passes the other dialogs on as
 * signals. Each such request stores its callback under a fresh id, and the item showing it hands
 * that id back through answer or answerDate, which runs the callback.
 */
#include "AppDialogs.h"

#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlEngine>

namespace ledgerwick {

AppDialogs::AppDialogs(QObject *parent) : QObject(parent)
{ }

AppDialogs::~AppDialogs()
{
    if (m_timer)
        platform::FrameTicker::instance().cancel(m_timer);
}

AppDialogs *AppDialogs::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<AppDialogs>(engine);
}

void AppDialogs::toast(const QString &text, Duration duration, const QColor &color)
{
    m_queue.append({text, duration, color});
    if (!m_visible)
        showNext();
}

void AppDialogs::showNext()
{
    if (m_queue.isEmpty()) {
        // The last toast has run out; its text stays in m_current and only the visible flag drops.
        if (m_visible) {
            m_visible = false;
            emit toastChanged();
        }
        return;
    }
    m_current = m_queue.takeFirst();
    m_visible = true;
    emit toastChanged();
    const int ms = m_current.duration == Duration::Long ? LongMs : ShortMs;
    m_timer = platform::FrameTicker::instance().callAfterSeconds(
        ms / 1000.0,
        [this] {
            // The timer has fired, so its id is cleared first; showNext may store a new one, and
            // the destructor cancels only a pending timer.
            m_timer = 0;
            showNext();
        },
        this);
}

void AppDialogs::alert(
    const QString &title, const QString &message, const QStringList &buttons, std::function<void(int)> done)
{
    const int id = m_nextId++;
    // Stored before the signal, so a receiver that answers at once already finds the callback.
    m_pendingChoices.insert(id, std::move(done));
    emit alertRequested(id, title, message, buttons);
}

void AppDialogs::options(
    const QString &title, const QStringList &options, std::function<void(int)> done, const OptionsDialog &dialog)
{
    const int id = m_nextId++;
    m_pendingChoices.insert(id, std::move(done));
    emit optionsRequested(id, title, options, {dialog.cancel, dialog.accept});
}

void AppDialogs::pickDate(
    const QDateTime &initial, std::function<void(const QDateTime &)> done, const DateDialog &dialog)
{
    const int id = m_nextId++;
    m_pendingDates.insert(id, std::move(done));
    emit dateRequested(id, initial, dialog.title, {dialog.accept, dialog.cancel, dialog.today});
}

void AppDialogs::answer(int requestId, int index)
{
    // Taking the entry out makes each request answerable once; an unknown or repeated id yields an
    // empty function and is ignored.
    const auto done = m_pendingChoices.take(requestId);
    if (done)
        done(index);
}

void AppDialogs::answerDate(int requestId, const QDateTime &date)
{
    const auto done = m_pendingDates.take(requestId);
    if (done)
        done(date);
}

} // namespace ledgerwick

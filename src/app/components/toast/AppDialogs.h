#pragma once

#include "platform/dialogs/IDialogs.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/**
 * The app's dialogs: toasts show one after another in the Toast item; alerts, option lists and
 * date pickers are handed to whichever item shows them, which answers by id.
 */
class AppDialogs : public QObject, public platform::IDialogs
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool toastVisible READ toastVisible NOTIFY toastChanged)
    Q_PROPERTY(QColor toastColor READ toastColor NOTIFY toastChanged)
public:
    static constexpr int ShortMs = 2000;
    static constexpr int LongMs = 3500;

    // No default constructor: QML then takes the context's instance through create().
    explicit AppDialogs(QObject *parent);
    ~AppDialogs() override;
    /** QML gets the context's instance. */
    static AppDialogs *create(QQmlEngine *, QJSEngine *);

    void toast(const QString &text, Duration duration = Duration::Short, const QColor &color = {}) override;
    void alert(const QString &title, const QString &message, const QStringList &buttons,
        std::function<void(int)> done = {}) override;
    using platform::IDialogs::options;
    void options(const QString &title, const QStringList &options, std::function<void(int)> done,
        const OptionsDialog &dialog) override;
    using platform::IDialogs::pickDate;
    void pickDate(
        const QDateTime &initial, std::function<void(const QDateTime &)> done, const DateDialog &dialog) override;

    QString toastText() const { return m_current.text; }
    bool toastVisible() const { return m_visible; }
    /** The toast's own colour, else the default dark grey. */
    QColor toastColor() const { return m_current.color.isValid() ? m_current.color : QColor(0x32, 0x32, 0x32); }
    /** Toasts waiting behind the one shown. */
    int queuedToasts() const { return int(m_queue.size()); }

    /** The answer to an alert or option list: the index chosen, -1 when dismissed. */
    Q_INVOKABLE void answer(int requestId, int index);
    /** The answer to a date picker; an invalid date when dismissed. */
    Q_INVOKABLE void answerDate(int requestId, const QDateTime &date);

signals:
    void toastChanged();
    void alertRequested(int requestId, const QString &title, const QString &message, const QStringList &buttons);
    /** `buttons`: cancel and accept captions (empty: the look's own; no accept: a tap answers). */
    void optionsRequested(int requestId, const QString &title, const QStringList &options, const QStringList &buttons);
    /** `buttons`: accept, cancel and today captions (empty: the look's own). */
    void dateRequested(int requestId, const QDateTime &initial, const QString &title, const QStringList &buttons);

private:
    struct Toast
    {
        QString text;
        Duration duration = Duration::Short;
        QColor color;
    };
    void showNext();

    QList<Toast> m_queue;
    Toast m_current;
    bool m_visible = false;
    quint64 m_timer = 0;
    int m_nextId = 1;
    QHash<int, std::function<void(int)>> m_pendingChoices;
    QHash<int, std::function<void(const QDateTime &)>> m_pendingDates;
};

} // namespace ledgerwick

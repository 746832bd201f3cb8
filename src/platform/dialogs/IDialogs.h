#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

/** Native dialogs: toasts, alerts, option lists and a date picker. */
class IDialogs
{
public:
    enum class Duration { Short, Long };

    virtual ~IDialogs() = default;

    /** A toast; an invalid colour keeps the default look. */
    virtual void toast(const QString &text, Duration duration = Duration::Short, const QColor &color = {}) = 0;
    /** An alert with buttons; `done` gets the index of the pressed one (-1 when dismissed). */
    virtual void alert(const QString &title, const QString &message, const QStringList &buttons,
                       std::function<void(int)> done = {}) = 0;
    /** A list to pick one option from; `done` gets the index (-1 when dismissed). */
    virtual void options(const QString &title, const QStringList &options, std::function<void(int)> done) = 0;
    /** A date picker; `done` gets the chosen date (invalid when dismissed). */
    virtual void pickDate(const QDateTime &initial, std::function<void(const QDateTime &)> done) = 0;
};

} // namespace platform

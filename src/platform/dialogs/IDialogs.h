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

    /** The date picker's title and button captions; empty ones keep the platform's own. */
    struct DateDialog
    {
        QString title;
        QString accept;
        QString cancel;
        QString today;
    };

    virtual ~IDialogs() = default;

    /** A toast; an invalid colour keeps the default look. */
    virtual void toast(const QString &text, Duration duration = Duration::Short, const QColor &color = {}) = 0;
    /** An alert with buttons; `done` gets the index of the pressed one (-1 when dismissed). */
    virtual void alert(
        const QString &title, const QString &message, const QStringList &buttons, std::function<void(int)> done = {})
        = 0;
    /**
     * The option list's button captions; empty ones keep the platform's own. With an accept caption
     * the list is a picker: a tap chooses a row (the first at the start) and accept hands it on.
     */
    struct OptionsDialog
    {
        QString cancel;
        QString accept;
    };

    /** A list to pick one option from; `done` gets the index (-1 when dismissed). */
    virtual void options(
        const QString &title, const QStringList &options, std::function<void(int)> done, const OptionsDialog &dialog)
        = 0;
    void options(const QString &title, const QStringList &options, std::function<void(int)> done)
    {
        this->options(title, options, std::move(done), OptionsDialog());
    }
    /** A date picker; `done` gets the chosen date (invalid when dismissed). */
    virtual void pickDate(
        const QDateTime &initial, std::function<void(const QDateTime &)> done, const DateDialog &dialog)
        = 0;
    void pickDate(const QDateTime &initial, std::function<void(const QDateTime &)> done)
    {
        pickDate(initial, std::move(done), DateDialog());
    }

    using DatePickerTexts = DateDialog;
    /** Whether date dialogs are the platform's own (else screens use their in-app picker). */
    virtual bool hasNativeDatePicker() const { return false; }
    /** A native date dialog with its texts. */
    virtual void pickNativeDate(
        const QDateTime &initial, const DatePickerTexts &texts, std::function<void(const QDateTime &)> done)
    {
        pickDate(initial, std::move(done), texts);
    }
};

} // namespace platform

#pragma once

#include "SkinnableComponent.h"
#include "platform/ticker/FrameTicker.h"

#include <QPointF>
#include <QPointer>

#include <optional>

class QValidator;

namespace brenlo {

/**
 * The text field of the app's forms: a skinnable wrapper of the single-line text input (skin part
 * `textInput`) with a prompt drawn by the skin (`promptLabel`), live formatting through
 * `formatter`, a password toggle (`displayAsPasswordBtn`) and focus that follows taps. Raises
 * change() on every change of `text` and valueCommit() when the user leaves the field after
 * editing it. Skin states: "normal", "focused", "disabled".
 */
class MobileTextInput : public SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    /** "default", "punctuation", "url", "number", "contact" or "email". */
    Q_PROPERTY(QString softKeyboardType READ softKeyboardType WRITE setSoftKeyboardType NOTIFY softKeyboardTypeChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY change)
    /** Characters that may be typed: ranges like "0-9", a "^" starts the ones that may not. */
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict NOTIFY restrictChanged)
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword WRITE setDisplayAsPassword NOTIFY displayAsPasswordChanged)
    /** Limit on typed characters; 0 means none. */
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)
    /** Any object with format(value) returning the text to show. */
    Q_PROPERTY(QObject *formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    /** The inner field's baseline in this component; NaN while it cannot be worked out. */
    Q_PROPERTY(double baselinePosition READ baselinePosition NOTIFY baselinePositionChanged)
    /** Masked right now (the toggle changes this while displayAsPassword stays as set). */
    Q_PROPERTY(bool masked READ masked NOTIFY maskedChanged)
public:
    /** Frames the password toggle keeps the field blank before it puts the text back. */
    static constexpr int PASSWORD_RESTORE_FRAMES = 10;

    explicit MobileTextInput(QQuickItem *parent = nullptr);
    ~MobileTextInput() override;

    bool editable() const { return m_editable; }
    void setEditable(bool v);
    QString softKeyboardType() const { return m_softKeyboardType; }
    void setSoftKeyboardType(const QString &v);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &v);
    QString text() const { return m_text; }
    void setText(const QString &v);
    QString restrict() const { return m_restrict; }
    void setRestrict(const QString &v);
    bool displayAsPassword() const { return m_displayAsPassword; }
    void setDisplayAsPassword(bool v);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int v);
    QObject *formatter() const { return m_formatter; }
    void setFormatter(QObject *v);
    double baselinePosition() const;
    bool masked() const { return m_displayAsPasswordValue; }

    /** Counts as focused (the skin shows "focused"). */
    bool isFocused() const { return m_isFocused; }
    /** Selects the whole text now, or as soon as the inner field arrives. */
    Q_INVOKABLE void selectAll();
    /** Gives the field the focus: at once for the skin state, on the next frame for the inner field. */
    Q_INVOKABLE void setFocus();
    using QQuickItem::setFocus;
    /** The inner field (the `textInput` part), or null. */
    QQuickItem *textInput() const { return m_textInput; }

    /** Runs `formatter` on a value: its text, or the empty text when it gives none. */
    static QString applyFormatter(QObject *formatter, const QString &value, bool *ok = nullptr);
    /** The validator pattern of a restrict text; empty for none. */
    static QString restrictPattern(const QString &restrict);

signals:
    void change();
    void valueCommit();
    /** The inner field took or lost the focus. */
    void focusIn();
    void focusOut();
    void editableChanged();
    void softKeyboardTypeChanged();
    void promptChanged();
    void restrictChanged();
    void displayAsPasswordChanged();
    void maxCharsChanged();
    void formatterChanged();
    void baselinePositionChanged();
    void maskedChanged();

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    QString getCurrentSkinState() const override;
    void stageChanged(bool onStage) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onInnerTextChanged();
    void onInnerAccepted();
    void onInnerFocusChanged(bool focused);
    void onPasswordButtonClicked();

private:
    QString innerText() const;
    void setInnerText(const QString &t);
    void setCaret(int position);
    void applyEditable();
    void applyRestrict();
    void applyMasking();
    void applyKeyboard();
    void applyPasswordButton();
    void takeFocusAway();
    void handleFocusIn();
    void handleFocusOut();
    void setMasked(bool masked);

    bool m_editable = true;
    QString m_softKeyboardType = QStringLiteral("default");
    QString m_prompt;
    QString m_text;
    QString m_restrict;
    bool m_displayAsPassword = false;
    int m_maxChars = 0;
    QPointer<QObject> m_formatter;

    bool m_displayAsPasswordValue = false;
    bool m_isFocused = false;
    bool m_changed = false;
    bool m_selectAll = false;
    bool m_isClicked = false;
    std::optional<QPointF> m_pressScenePos; // where the current press on the stage began
    bool m_focusWanted = false;
    bool m_inTypedChange = false;
    bool m_restoring = false;

    QPointer<QQuickItem> m_textInput;
    QPointer<QObject> m_promptLabel;
    QPointer<QQuickItem> m_passwordButton;
    QValidator *m_validator = nullptr;
    QPointer<QObject> m_stage;
    platform::FrameTicker::Handle m_focusCall = 0;
    platform::FrameTicker::Handle m_restoreCall = 0;
};

} // namespace brenlo

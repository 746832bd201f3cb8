/*
 * Wraps a text field supplied by the skin while keeping its own copy of the text and settings, so
 * these can be set before the field exists. Setters store a value and push it on if the field is
 * there; partAdded() replays the stored values when it arrives. Edits travel the other way: the
 * field's textChanged passes through the formatter into m_text and raises change(). The focused
 * state is tracked apart from the field's real focus, and an event filter on the window ends
 * editing on a tap elsewhere. Work postponed by some frames is held by handle, so a newer request
 * or the destructor can cancel it.
 */
#include "MobileTextInput.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QRegularExpressionValidator>
#include <QStyleHints>
#include <QTouchEvent>

#include <cmath>
#include <limits>

namespace brenlo {

namespace {

constexpr int EchoNormal = 0; // TextInput.Normal
constexpr int EchoPassword = 2; // TextInput.Password

// Kinds without a branch of their own, "default" and "contact" among them, get no hint.
Qt::InputMethodHints keyboardHints(const QString &kind)
{
    if (kind == QLatin1String("number"))
        return Qt::ImhFormattedNumbersOnly;
    if (kind == QLatin1String("url"))
        return Qt::ImhUrlCharactersOnly;
    if (kind == QLatin1String("email"))
        return Qt::ImhEmailCharactersOnly;
    if (kind == QLatin1String("punctuation"))
        return Qt::ImhPreferLatin;
    return Qt::ImhNone;
}

// Turns restrict characters into the inside of a regular expression class. A hyphen stays a range
// mark only between other characters, so "a-z" is kept as it is, while the leading one in "-09" is
// escaped to a literal.
QString charClass(const QString &chars)
{
    QString out;
    for (int i = 0; i < chars.size(); ++i) {
        const QChar c = chars.at(i);
        // A backslash makes the next character literal: "a\-z" means a, hyphen and z, not a range.
        // A backslash at the very end has nothing to escape and stands for itself.
        if (c == u'\\' && i + 1 < chars.size()) {
            out += QRegularExpression::escape(QString(chars.at(++i)));
        } else if (c == u'-' && !out.isEmpty() && i + 1 < chars.size()) {
            out += c; // a range
        } else {
            out += QRegularExpression::escape(QString(c));
        }
    }
    return out;
}

} // namespace

MobileTextInput::MobileTextInput(QQuickItem *parent) : SkinnableComponent(parent)
{
    setFlag(ItemIsFocusScope, false);
    // Taps are watched through the window's event filter, so the component itself takes no
    // buttons.
    setAcceptedMouseButtons(Qt::NoButton);
}

MobileTextInput::~MobileTextInput()
{
    // Both callbacks capture this object, so they must not outlive it.
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_focusCall);
    ticker.cancel(m_restoreCall);
}

QList<SkinnableComponent::SkinPart> MobileTextInput::skinParts() const
{
    // Only the input is required; a skin without a prompt or toggle is accepted without a warning.
    return {{QStringLiteral("textInput"), true}, {QStringLiteral("promptLabel"), false},
        {QStringLiteral("displayAsPasswordBtn"), false}};
}

// --- properties ---------------------------------------------------------------------------

void MobileTextInput::setEditable(bool v)
{
    if (m_editable == v)
        return;
    m_editable = v;
    applyEditable();
    emit editableChanged();
}

void MobileTextInput::setSoftKeyboardType(const QString &v)
{
    if (m_softKeyboardType == v)
        return;
    m_softKeyboardType = v;
    applyKeyboard();
    emit softKeyboardTypeChanged();
}

void MobileTextInput::setPrompt(const QString &v)
{
    // QString treats null and empty as equal, so the null check is what lets a switch between the
    // two through.
    if (m_prompt == v && m_prompt.isNull() == v.isNull())
        return;
    m_prompt = v;
    if (m_promptLabel)
        m_promptLabel->setProperty("text", m_prompt);
    emit promptChanged();
}

void MobileTextInput::setText(const QString &v)
{
    if (v == m_text)
        return;
    // m_text is set before the field is written, so the textChanged that follows finds nothing
    // new, provided formatting the result again leaves it alone. m_changed is not touched here, as
    // this is not an edit by the user.
    m_text = m_formatter ? applyFormatter(m_formatter, v) : v;
    // A selection still waiting for the field was meant for the old text.
    m_selectAll = false;
    if (m_textInput) {
        setInnerText(m_text);
        if (!m_text.isEmpty())
            setCaret(int(m_text.size()));
    }
    emit change();
}

void MobileTextInput::setRestrict(const QString &v)
{
    // The null check matters here: null means no validator at all, while an empty text yields the
    // pattern "^.*$".
    if (m_restrict == v && m_restrict.isNull() == v.isNull())
        return;
    m_restrict = v;
    applyRestrict();
    emit restrictChanged();
}

void MobileTextInput::setDisplayAsPassword(bool v)
{
    if (m_displayAsPassword == v)
        return;
    m_displayAsPassword = v;
    // The current masking is reset to the new setting, whatever the toggle had last chosen.
    setMasked(v);
    applyMasking();
    if (m_passwordButton) {
        m_passwordButton->setVisible(v);
        m_passwordButton->setProperty("checked", v);
    }
    emit displayAsPasswordChanged();
}

void MobileTextInput::setMaxChars(int v)
{
    if (m_maxChars == v)
        return;
    m_maxChars = v;
    // 32767 is TextInput's own default limit, so zero or a negative value restores it.
    if (m_textInput)
        m_textInput->setProperty("maximumLength", m_maxChars > 0 ? m_maxChars : 32767);
    emit maxCharsChanged();
}

void MobileTextInput::setFormatter(QObject *v)
{
    if (m_formatter == v)
        return;
    m_formatter = v;
    emit formatterChanged();
    // Removing the formatter leaves the text as it was last formatted; a new one is applied to the
    // present text at once.
    if (!m_formatter)
        return;
    const QString formatted = applyFormatter(m_formatter, m_text);
    if (formatted == m_text)
        return;
    m_text = formatted;
    if (m_textInput)
        setInnerText(m_text);
    emit change();
}

// Only records and announces the state; callers follow it with applyMasking() to change what the
// field shows.
void MobileTextInput::setMasked(bool masked)
{
    if (m_displayAsPasswordValue == masked)
        return;
    m_displayAsPasswordValue = masked;
    emit maskedChanged();
}

double MobileTextInput::baselinePosition() const
{
    if (!m_textInput)
        return baselineOffset();
    // Without a height the field has not been laid out, so its baseline would mislead. Otherwise
    // the offset is mapped into this item: an unscaled field at y 10 with a baseline offset of 20
    // gives 30.
    if (m_textInput->height() <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    return mapFromItem(m_textInput, QPointF(0, m_textInput->baselineOffset())).y();
}

QString MobileTextInput::getCurrentSkinState() const
{
    // Disabled wins over focused, so a field that is disabled while being edited is not drawn as
    // focused.
    if (!isEnabled())
        return QStringLiteral("disabled");
    return m_isFocused ? QStringLiteral("focused") : QStringLiteral("normal");
}

// --- formatter and restrict ---------------------------------------------------------------

QString MobileTextInput::applyFormatter(QObject *formatter, const QString &value, bool *ok)
{
    // Stays false unless a format method really ran, which lets a caller tell an unformatted value
    // from one the formatter returned unchanged.
    if (ok)
        *ok = false;
    if (!formatter)
        return value;
    const QMetaObject *mo = formatter->metaObject();
    // Methods of the most derived class have the highest indexes, so walking backwards finds an
    // override or a QML function before a base class method. Candidates that cannot take the value
    // or return nothing are passed over.
    for (int i = mo->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != "format" || m.parameterCount() != 1)
            continue;
        const QMetaType pt = m.parameterMetaType(0);
        // Untyped QML functions take and return QVariant itself. For those the call needs the
        // address of the variant; for a typed method it needs the address of the value inside.
        const bool variantParam = pt.id() == QMetaType::QVariant;
        QVariant arg(value);
        if (!variantParam && !arg.convert(pt))
            continue;
        const QMetaType rt = m.returnMetaType();
        if (rt.id() == QMetaType::Void || !rt.isValid())
            continue;
        const bool variantReturn = rt.id() == QMetaType::QVariant;
        // For a typed return the variant is built with a default value of that type, giving the
        // call storage to write into.
        QVariant ret = variantReturn ? QVariant() : QVariant(rt);
        const void *argData = variantParam ? static_cast<const void *>(&arg) : arg.constData();
        void *retData = variantReturn ? static_cast<void *>(&ret) : ret.data();
        const bool invoked = m.invoke(formatter, Qt::DirectConnection, QGenericReturnArgument(m.typeName(), retData),
            QGenericArgument(m.parameterTypeName(0).constData(), argData));
        if (!invoked)
            continue;
        if (ok)
            *ok = true;
        // A formatter that returns undefined or null clears the text rather than leaving the input
        // in place.
        if (!ret.isValid() || ret.isNull())
            return QString();
        return ret.toString();
    }
    return value;
}

// Builds a pattern for the whole text: "0-9" gives "^[0-9]*$" and "a-z^q" gives
// "^(?:(?![q])[a-z])*$", where the lookahead rejects q before the class accepts a letter. The star
// also admits the empty text, so the field can be cleared.
QString MobileTextInput::restrictPattern(const QString &restrict)
{
    if (restrict.isNull())
        return {};
    // "a-z^q": a-z may be typed, q may not; a leading "^" names only the ones that may not
    QString allowed, denied;
    bool inDenied = false;
    for (int i = 0; i < restrict.size(); ++i) {
        const QChar c = restrict.at(i);
        // The pair is copied with its backslash because charClass() interprets it later; this also
        // keeps "\^" from switching sides.
        if (c == u'\\' && i + 1 < restrict.size()) {
            (inDenied ? denied : allowed) += c;
            (inDenied ? denied : allowed) += restrict.at(++i);
        } else if (c == u'^') {
            // Each further "^" switches back, so "a-z^q^0-9" allows letters and digits but not q.
            inDenied = !inDenied;
        } else {
            (inDenied ? denied : allowed) += c;
        }
    }
    const QString any = allowed.isEmpty() ? QStringLiteral(".") : QStringLiteral("[") + charClass(allowed) + u']';
    if (denied.isEmpty())
        return QStringLiteral("^") + any + QStringLiteral("*$");
    return QStringLiteral("^(?:(?![") + charClass(denied) + QStringLiteral("])") + any + QStringLiteral(")*$");
}

// --- inner field ---------------------------------------------------------------------------

QString MobileTextInput::innerText() const
{
    return m_textInput ? m_textInput->property("text").toString() : QString();
}

void MobileTextInput::setInnerText(const QString &t)
{
    if (m_textInput && m_textInput->property("text").toString() != t)
        m_textInput->setProperty("text", t);
}

void MobileTextInput::setCaret(int position)
{
    if (m_textInput)
        m_textInput->setProperty("cursorPosition", position);
}

void MobileTextInput::applyEditable()
{
    if (!m_textInput)
        return;
    m_textInput->setProperty("readOnly", !m_editable);
    m_textInput->setProperty("selectByMouse", m_editable);
    // Only the inner field is disabled. The component stays enabled, so a read-only field is still
    // drawn as "normal".
    m_textInput->setEnabled(m_editable);
}

void MobileTextInput::applyRestrict()
{
    if (!m_textInput)
        return;
    const QString pattern = restrictPattern(m_restrict);
    // The old validator is deleted only after the field has been given the new one, so the field
    // does not hold a dangling pointer in between.
    QValidator *old = m_validator;
    m_validator = pattern.isEmpty() ? nullptr : new QRegularExpressionValidator(QRegularExpression(pattern), this);
    m_textInput->setProperty("validator", QVariant::fromValue<QValidator *>(m_validator));
    delete old;
}

void MobileTextInput::applyMasking()
{
    if (m_textInput)
        m_textInput->setProperty("echoMode", m_displayAsPasswordValue ? EchoPassword : EchoNormal);
}

void MobileTextInput::applyKeyboard()
{
    if (m_textInput)
        m_textInput->setProperty("inputMethodHints", int(keyboardHints(m_softKeyboardType)));
}

void MobileTextInput::applyPasswordButton()
{
    if (!m_passwordButton)
        return;
    m_passwordButton->setVisible(m_displayAsPasswordValue);
    m_passwordButton->setProperty("checked", m_displayAsPasswordValue);
}

void MobileTextInput::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("textInput")) {
        m_textInput = qobject_cast<QQuickItem *>(instance);
        if (!m_textInput)
            return;
        // The stored values go in before the signals are connected, so filling the field is not
        // taken for typing.
        setInnerText(m_text);
        applyMasking();
        applyEditable();
        applyRestrict();
        applyKeyboard();
        m_textInput->setProperty("maximumLength", m_maxChars > 0 ? m_maxChars : 32767);
        // The field is known here only as a QQuickItem, which has no such signals, so they are
        // connected by name.
        connect(m_textInput, SIGNAL(textChanged()), this, SLOT(onInnerTextChanged()));
        connect(m_textInput, SIGNAL(accepted()), this, SLOT(onInnerAccepted()));
        connect(m_textInput, &QQuickItem::activeFocusChanged, this, &MobileTextInput::onInnerFocusChanged);
        connect(m_textInput, &QQuickItem::baselineOffsetChanged, this, &MobileTextInput::baselinePositionChanged);
        connect(m_textInput, &QQuickItem::yChanged, this, &MobileTextInput::baselinePositionChanged);
        // setFocus() was called before the field existed; it is run again now that there is
        // something to focus.
        if (m_focusWanted) {
            m_focusWanted = false;
            setFocus();
        }
        if (m_selectAll) {
            m_selectAll = false;
            QMetaObject::invokeMethod(m_textInput, "selectAll");
        }
        // Catches up on the signal missed while filling: if the formatter or the field's own
        // limits altered the text, m_text follows and change() is raised.
        if (!m_text.isEmpty())
            onInnerTextChanged();
        emit baselinePositionChanged();
    } else if (name == QLatin1String("promptLabel")) {
        m_promptLabel = instance;
        m_promptLabel->setProperty("text", m_prompt);
    } else if (name == QLatin1String("displayAsPasswordBtn")) {
        m_passwordButton = qobject_cast<QQuickItem *>(instance);
        if (!m_passwordButton)
            return;
        applyPasswordButton();
        connect(m_passwordButton, SIGNAL(clicked()), this, SLOT(onPasswordButtonClicked()));
    }
}

void MobileTextInput::partRemoved(const QString &name, QObject *instance)
{
    // The old skin is deleted later, not at once, so its parts could still signal into this
    // object.
    if (instance)
        disconnect(instance, nullptr, this, nullptr);
    if (name == QLatin1String("textInput"))
        m_textInput = nullptr;
    else if (name == QLatin1String("promptLabel"))
        m_promptLabel = nullptr;
    else if (name == QLatin1String("displayAsPasswordBtn"))
        m_passwordButton = nullptr;
}

void MobileTextInput::onInnerTextChanged()
{
    // Rewriting the text below raises textChanged again from inside this method, and the password
    // toggle blanks the field on purpose; neither is an edit.
    if (m_inTypedChange || m_restoring || !m_textInput)
        return;
    m_inTypedChange = true;
    if (m_formatter) {
        const QString before = innerText();
        const QString formatted = applyFormatter(m_formatter, before);
        // Read before the text is rewritten, since the rewrite may move the cursor.
        const int caret = m_textInput->property("cursorPosition").toInt();
        if (formatted != before) {
            setInnerText(formatted);
            setCaret(std::min(caret, int(formatted.size())));
        }
        // If formatting changed what stands before the caret, other than its case, the old
        // position no longer fits and the caret goes to the end. With "1234" and caret 4 turned
        // into "1,234", "1,23" differs from "1234", so the caret moves to 5; "ab" turned into "AB"
        // keeps it.
        if (QStringView(formatted).left(caret).compare(QStringView(before).left(caret), Qt::CaseInsensitive) != 0)
            setCaret(int(formatted.size()));
    }
    // Lowered before change() is raised, so a text set by a handler is processed normally.
    m_inTypedChange = false;
    const QString now = innerText();
    if (now != m_text) {
        m_text = now;
        // Remembered until the focus leaves, when it decides whether valueCommit() is raised.
        m_changed = true;
        emit change();
    }
}

void MobileTextInput::onInnerAccepted()
{
    // The enter key ends editing; the commit itself comes from handleFocusOut().
    if (m_isFocused)
        takeFocusAway();
}

void MobileTextInput::onInnerFocusChanged(bool focused)
{
    if (m_restoring)
        return;
    if (focused)
        handleFocusIn();
    else
        handleFocusOut();
}

void MobileTextInput::handleFocusIn()
{
    // A read-only field does not count as focused, though focusIn() is still raised.
    m_isFocused = m_editable;
    if (m_editable)
        setCaret(int(innerText().size()));
    invalidateSkinState();
    emit focusIn();
}

void MobileTextInput::handleFocusOut()
{
    // Cleared first, so that takeFocusAway() does not run this a second time after the field's own
    // focus signal has done so.
    m_isFocused = false;
    if (m_changed) {
        m_changed = false;
        emit valueCommit();
    }
    // Scrolls a long text back to its start once editing is over.
    if (m_textInput)
        QMetaObject::invokeMethod(m_textInput, "ensureVisible", Q_ARG(int, 0));
    invalidateSkinState();
    emit focusOut();
}

void MobileTextInput::takeFocusAway()
{
    if (m_textInput && m_textInput->hasActiveFocus()) {
        m_textInput->setFocus(false);
        // If giving up the focus did not work, it is handed to the window's root item instead.
        if (m_textInput->hasActiveFocus() && m_textInput->window())
            m_textInput->window()->contentItem()->forceActiveFocus();
    }
    if (m_isFocused)
        handleFocusOut(); // the field counted as focused without the inner field having the focus
}

// --- operations -----------------------------------------------------------------------------

void MobileTextInput::selectAll()
{
    if (m_textInput && !innerText().isEmpty()) {
        QMetaObject::invokeMethod(m_textInput, "select", Q_ARG(int, 0), Q_ARG(int, int(innerText().size())));
    } else if (!m_text.isEmpty()) {
        // Waits for partAdded(), unless setText() drops it first.
        m_selectAll = true;
    }
}

void MobileTextInput::setFocus()
{
    // The skin shows the focus at once, while the inner field receives it one frame later.
    m_isFocused = m_editable;
    invalidateSkinState();
    if (!m_textInput) {
        m_focusWanted = true;
        return;
    }
    if (!m_editable)
        return;
    auto &ticker = platform::FrameTicker::instance();
    // A repeated request replaces the pending one, so at most one focus call is waiting.
    ticker.cancel(m_focusCall);
    m_focusCall = ticker.callAfterFrames(
        1,
        [this] {
            m_focusCall = 0;
            // The skin may have been replaced during the frame in between.
            if (m_textInput)
                m_textInput->forceActiveFocus();
        },
        this);
}

void MobileTextInput::onPasswordButtonClicked()
{
    if (!m_passwordButton)
        return;
    setMasked(m_passwordButton->property("checked").toBool());
    applyMasking();
    if (!m_textInput)
        return;
    const QString taken = innerText();
    // While the flag is up the blanking is not seen as an edit: m_text keeps its value and no
    // change() is raised.
    m_restoring = true;
    setInnerText(QString());
    m_restoring = false;
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_restoreCall);
    m_restoreCall = ticker.callAfterFrames(
        PASSWORD_RESTORE_FRAMES,
        [this, taken] {
            m_restoreCall = 0;
            if (!m_textInput)
                return;
            m_restoring = true;
            setInnerText(taken);
            m_restoring = false;
            // Done after the flag is lowered, so that gaining the focus here is handled like any
            // other.
            m_textInput->forceActiveFocus();
        },
        this);
}

// --- stage and taps -------------------------------------------------------------------------

void MobileTextInput::stageChanged(bool onStage)
{
    // The filter must leave the old window before another one is watched.
    if (m_stage)
        m_stage->removeEventFilter(this);
    m_stage = nullptr;
    if (onStage) {
        m_stage = window();
        if (m_stage)
            m_stage->installEventFilter(this);
    } else if (m_isFocused) {
        // Leaving the window ends editing, so a pending edit is still committed.
        takeFocusAway();
    }
}

// Watches presses and releases in the whole window and returns false throughout, so no event is
// withheld from its target. A release counts as a tap if it lies closer to its press than the drag
// distance: with a distance of 10, moving by (3, 4) is 5 and a tap, while (6, 8) is 10 and already
// a drag.
bool MobileTextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_stage)
        return false;
    QPointF scenePos;
    bool release = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressScenePos = static_cast<QMouseEvent *>(event)->scenePosition();
        return false;
    case QEvent::TouchBegin: {
        const auto *te = static_cast<QTouchEvent *>(event);
        if (!te->points().isEmpty())
            m_pressScenePos = te->points().first().scenePosition();
        return false;
    }
    case QEvent::MouseButtonRelease:
        scenePos = static_cast<QMouseEvent *>(event)->scenePosition();
        release = true;
        break;
    case QEvent::TouchEnd: {
        const auto *te = static_cast<QTouchEvent *>(event);
        if (!te->points().isEmpty()) {
            scenePos = te->points().first().scenePosition();
            release = true;
        }
        break;
    }
    default:
        break;
    }
    if (!release)
        return false;
    // Only a tap counts: the release of a drag (a text selection, a scroll, a swipe over a list)
    // keeps editing wherever it ends.
    const bool tap = !m_pressScenePos
        || QLineF(*m_pressScenePos, scenePos).length() < QGuiApplication::styleHints()->startDragDistance();
    // Each press is used for one release; a release with no recorded press is treated as a tap.
    m_pressScenePos.reset();
    if (!tap)
        return false;
    // a tap on the component (its toggle included) keeps editing; anywhere else ends it
    m_isClicked = isVisible() && contains(mapFromScene(scenePos));
    if (m_isClicked)
        m_isClicked = false;
    else if (m_isFocused)
        takeFocusAway();
    return false;
}

} // namespace brenlo

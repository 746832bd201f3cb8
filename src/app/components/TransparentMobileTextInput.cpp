/*
 * Keeps a typed text and a prompt as strings and mirrors them into whichever skin parts are
 * attached. Typing travels from the text part through onDisplayTextChanged into setText, while
 * changes made in code travel the other way. Losing the focus runs commitToPrompt. The strings
 * outlive the parts, so a newly attached skin is filled from them.
 */
#include "TransparentMobileTextInput.h"

namespace ledgerwick {

TransparentMobileTextInput::TransparentMobileTextInput(QQuickItem *parent) : brenlo::SkinnableComponent(parent)
{ }

void TransparentMobileTextInput::setText(const QString &v)
{
    if (m_text == v)
        return;
    m_text = v;
    // When the change came from the part itself, its text already equals m_text, and this test
    // keeps it from being written back while the user types.
    if (m_textDisplay && m_textDisplay->property("text").toString() != m_text)
        m_textDisplay->setProperty("text", m_text);
    emit textChanged();
}

void TransparentMobileTextInput::setPrompt(const QString &v)
{
    if (m_prompt == v)
        return;
    m_prompt = v;
    if (m_promptDisplay)
        m_promptDisplay->setProperty("text", m_prompt);
    emit promptChanged();
}

void TransparentMobileTextInput::commitToPrompt()
{
    if (m_text.isEmpty())
        return;
    // The copy is needed because setText clears m_text before the signal goes out; listeners to
    // committed find the new prompt and an empty text.
    const QString typed = m_text;
    setPrompt(typed);
    setText(QString());
    emit committed(typed);
}

QList<brenlo::SkinnableComponent::SkinPart> TransparentMobileTextInput::skinParts() const
{
    return {{QStringLiteral("textDisplay"), false}, {QStringLiteral("promptDisplay"), false}};
}

void TransparentMobileTextInput::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("textDisplay")) {
        m_textDisplay = qobject_cast<QQuickItem *>(instance);
        if (!m_textDisplay)
            return;
        m_textDisplay->setProperty("text", m_text);
        connect(m_textDisplay, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
            if (!focused)
                commitToPrompt();
        });
        // The part is known only as a QQuickItem, so its textChanged signal is looked up by name
        // at run time. Connecting after the first write keeps that write from coming back as
        // input.
        connect(m_textDisplay, SIGNAL(textChanged()), this, SLOT(onDisplayTextChanged()));
    } else if (name == QLatin1String("promptDisplay")) {
        m_promptDisplay = instance;
        m_promptDisplay->setProperty("text", m_prompt);
    }
}

void TransparentMobileTextInput::partRemoved(const QString &name, QObject *instance)
{
    if (instance)
        disconnect(instance, nullptr, this, nullptr);
    if (name == QLatin1String("textDisplay"))
        m_textDisplay = nullptr;
    else if (name == QLatin1String("promptDisplay"))
        m_promptDisplay = nullptr;
}

void TransparentMobileTextInput::onDisplayTextChanged()
{
    if (m_textDisplay)
        setText(m_textDisplay->property("text").toString());
}

} // namespace ledgerwick

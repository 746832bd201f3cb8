#pragma once

#include "brenlo/components/core/SkinnableComponent.h"

#include <QPointer>

namespace ledgerwick {

/**
 * The inline entry field of the daily-entry screens: it shows its value as the prompt; what the
 * user types becomes the prompt when the field loses the focus, and the text empties again.
 * Optional skin parts `textDisplay` (the text input) and `promptDisplay` (a label).
 */
class TransparentMobileTextInput : public brenlo::SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/TransparentMobileTextInputSkin.qml")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString styleName READ styleName CONSTANT)
public:
    explicit TransparentMobileTextInput(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &v);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &v);
    QString styleName() const { return QStringLiteral("transparentStageTextInput"); }

    /** What leaving the field does: a typed value becomes the prompt. */
    Q_INVOKABLE void commitToPrompt();

signals:
    void textChanged();
    void promptChanged();
    /** A typed value became the prompt. */
    void committed(const QString &text);

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;

private slots:
    void onDisplayTextChanged();

private:
    QString m_text;
    QString m_prompt;
    QPointer<QQuickItem> m_textDisplay;
    QPointer<QObject> m_promptDisplay;
};

} // namespace ledgerwick

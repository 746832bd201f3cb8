#pragma once

#include "Button.h"

namespace brenlo {

/** A button that stays selected: its states get "AndSelected" while it is. */
class ToggleButtonBase : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of check boxes and radio buttons")
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    explicit ToggleButtonBase(QQuickItem *parent = nullptr);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void selectedChanged();
    /** The user changed the selection. */
    void change();

protected:
    QString getCurrentSkinState() const override;
    void buttonReleased() override;

private:
    bool m_selected = false;
};

} // namespace brenlo

#pragma once

#include "brenlo/components/core/SkinnableComponent.h"

namespace brenlo {

/**
 * A push button: a label, and a skin in the states "up", "over", "down" and "disabled". It is down
 * while pressed with the pointer over it, and clicked when released over it.
 */
class Button : public SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit Button(QQuickItem *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool isDown() const { return m_pressed && m_inside; }
    bool isHovered() const { return m_hovered; }

signals:
    void labelChanged();
    void clicked();

protected:
    QString getCurrentSkinState() const override;
    /** A release over the button; toggles react here. */
    virtual void buttonReleased();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    QString m_label;
    bool m_pressed = false;
    bool m_inside = false;
    bool m_hovered = false;
};

} // namespace brenlo

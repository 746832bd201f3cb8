#pragma once

#include "brenlo/components/core/SkinnableContainer.h"

#include <QPointer>

namespace ledgerwick {

/**
 * A container that shows a highlight (skin part `bg`) behind its children while it is pressed:
 * a press anywhere over it shows it, the release or the pointer leaving hides it (also while the
 * press goes on). The drawer's menu rows derive from it.
 */
class InteractionGroup : public brenlo::SkinnableContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/InteractionGroupSkin.qml")
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged)
public:
    explicit InteractionGroup(QQuickItem *parent = nullptr);
    bool highlighted() const { return m_highlighted; }

signals:
    void highlightedChanged();
    /** Pressed and released over the group. */
    void clicked();

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    void setHighlighted(bool v);
    bool m_highlighted = false;
    bool m_pressInside = false;
    QPointer<QQuickItem> m_bg;
};

} // namespace ledgerwick

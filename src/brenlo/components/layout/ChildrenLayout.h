#pragma once

#include <QQuickItem>

namespace brenlo {

/** Base of the layouts that place their own children: lays out again whenever a child or the width changes. */
class ChildrenLayout : public QQuickItem
{
    Q_OBJECT
public:
    explicit ChildrenLayout(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    /** Places the children now. */
    Q_INVOKABLE virtual void layoutChildren() = 0;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
};

} // namespace brenlo

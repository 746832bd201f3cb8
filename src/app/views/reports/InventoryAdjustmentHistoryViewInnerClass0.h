#pragma once

#include "app/components/MultiFieldsItemRenderer.h"

namespace ledgerwick {

/** An inventory adjustment row: the date, its shift under it, counted over book inventory, the shortage. */
class InventoryAdjustmentHistoryViewInnerClass0 : public MultiFieldsItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName CONSTANT)
public:
    explicit InventoryAdjustmentHistoryViewInnerClass0(QQuickItem *parent = nullptr);
    QString styleName() const { return QStringLiteral("multiFieldListItemRendererStyle"); }
    /** The line under the date. */
    Q_INVOKABLE static QString messageFor(const QVariant &row);
};

} // namespace ledgerwick

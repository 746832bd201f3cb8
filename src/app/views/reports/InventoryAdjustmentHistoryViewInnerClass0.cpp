/*
 * Builds a row labelled by the record's `dateStr`, whose two columns and message line all come
 * from static functions of InventoryAdjustmentHistoryView, so a text is changed there and not
 * here.
 */
#include "InventoryAdjustmentHistoryViewInnerClass0.h"

#include "InventoryAdjustmentHistoryView.h"

namespace ledgerwick {

InventoryAdjustmentHistoryViewInnerClass0::InventoryAdjustmentHistoryViewInnerClass0(QQuickItem *parent)
    : MultiFieldsItemRenderer(parent)
{
    setLabelField(QStringLiteral("dateStr"));
    setFieldsLabelFunctions({&InventoryAdjustmentHistoryView::inventoryLabelFunction,
        &InventoryAdjustmentHistoryView::shortageLabelFunction});
    setShowDecoratorFunction([](const QVariant &) { return false; });
}

QString InventoryAdjustmentHistoryViewInnerClass0::messageFor(const QVariant &row)
{
    return InventoryAdjustmentHistoryView::messageFunction(row);
}

} // namespace ledgerwick

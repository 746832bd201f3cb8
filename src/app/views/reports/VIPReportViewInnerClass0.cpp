#include "VIPReportViewInnerClass0.h"

#include "InventoryAdjustmentHistoryView.h"
#include "VIPReportView.h"

namespace ledgerwick {

VIPReportViewInnerClass0::VIPReportViewInnerClass0(QQuickItem *parent) : MultiFieldsItemRenderer(parent)
{
    setLabelField(QStringLiteral("loadsToBuy"));
    setFieldsLabelFunctions({&VIPReportView::gallonsLabelFunction, &VIPReportView::vipLabelFunction,
                             &VIPReportView::allowanceLabelFunction});
    setShowDecoratorFunction([](const QVariant &) { return false; });
}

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

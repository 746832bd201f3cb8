/*
 * Sets up a list row with VIPReportView's static formatters; their order here is the column order:
 * gallons, VIP, allowance.
 */
#include "VIPReportViewInnerClass0.h"

#include "VIPReportView.h"

namespace ledgerwick {

VIPReportViewInnerClass0::VIPReportViewInnerClass0(QQuickItem *parent) : MultiFieldsItemRenderer(parent)
{
    setLabelField(QStringLiteral("loadsToBuy"));
    setFieldsLabelFunctions({&VIPReportView::gallonsLabelFunction, &VIPReportView::vipLabelFunction,
        &VIPReportView::allowanceLabelFunction});
    setShowDecoratorFunction([](const QVariant &) { return false; });
}

} // namespace ledgerwick

/*
 * Builds a price change row from static functions of PriceHistoryReportView, with the `dateLabel`
 * that redrawList() put into the record as its label.
 */
#include "PriceHistoryReportViewInnerClass0.h"

#include "PriceHistoryReportView.h"

namespace ledgerwick {

PriceHistoryReportViewInnerClass0::PriceHistoryReportViewInnerClass0(QQuickItem *parent)
    : MultiFieldsItemRenderer(parent)
{
    setLabelField(QStringLiteral("dateLabel"));
    setFieldsLabelFunctions(
        {&PriceHistoryReportView::retailLabelFunction, &PriceHistoryReportView::changeLabelFunction});
    // One flag per column, in the order of the label functions above: false for the retail price,
    // true for the change.
    setColorizeValues({false, true});
    setShowDecoratorFunction([](const QVariant &) { return false; });
}

QString PriceHistoryReportViewInnerClass0::labelFor(const QVariant &row)
{
    return PriceHistoryReportView::dateLabelFunction(row);
}

QString PriceHistoryReportViewInnerClass0::messageFor(const QVariant &row)
{
    return PriceHistoryReportView::timeLabelFunction(row);
}

} // namespace ledgerwick

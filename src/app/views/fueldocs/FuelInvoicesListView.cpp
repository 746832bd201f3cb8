/*
 * Registers the invoices list and picks its kind through the name passed to the base, which must
 * equal a viewName there.
 */
#include "FuelInvoicesListView.h"

#include "app/navigation/CardRegistry.h"

LW_REGISTER_VIEW(FuelInvoicesListView)

namespace ledgerwick {

FuelInvoicesListView::FuelInvoicesListView(QQuickItem *parent)
    : FuelDocumentsListView(QStringLiteral("FuelInvoicesListView"), parent)
{ }

} // namespace ledgerwick

/*
 * Passes the parent on; the tablet row's behaviour comes from FuelSalesEntryRow.
 */
#include "FuelSalesDataEntryProductTablet.h"

namespace ledgerwick {

FuelSalesDataEntryProductTablet::FuelSalesDataEntryProductTablet(QQuickItem *parent) : FuelSalesEntryRow(parent)
{ }

} // namespace ledgerwick

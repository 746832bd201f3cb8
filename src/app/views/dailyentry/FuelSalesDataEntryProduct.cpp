/*
 * Passes the parent on; the phone row's behaviour comes from FuelSalesEntryRow.
 */
#include "FuelSalesDataEntryProduct.h"

namespace ledgerwick {

FuelSalesDataEntryProduct::FuelSalesDataEntryProduct(QQuickItem *parent) : FuelSalesEntryRow(parent)
{ }

} // namespace ledgerwick

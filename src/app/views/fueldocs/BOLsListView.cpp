/*
 * Registers the bills of lading screen and gives the shared list base its name.
 */
#include "BOLsListView.h"

#include "app/navigation/CardRegistry.h"

LW_REGISTER_VIEW(BOLsListView)

namespace ledgerwick {

BOLsListView::BOLsListView(QQuickItem *parent) : FuelDocumentsListView(QStringLiteral("BOLsListView"), parent)
{ }

} // namespace ledgerwick

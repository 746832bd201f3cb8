/*
 * Registers the credit-card statements screen and gives the shared list base its name.
 */
#include "CreditCardsListView.h"

#include "app/navigation/CardRegistry.h"

LW_REGISTER_VIEW(CreditCardsListView)

namespace ledgerwick {

CreditCardsListView::CreditCardsListView(QQuickItem *parent)
    : FuelDocumentsListView(QStringLiteral("CreditCardsListView"), parent)
{ }

} // namespace ledgerwick

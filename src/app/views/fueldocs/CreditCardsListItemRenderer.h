#pragma once

#include "FuelDocumentRow.h"

namespace ledgerwick {

/** A credit-card statement: the bill-to details' first line, the state's postal code, the amounts. */
class CreditCardsListItemRenderer : public FuelDocumentRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreditCardsListItemRenderer(QQuickItem *parent = nullptr) : FuelDocumentRow(parent) { }

protected:
    QVariantMap textsOf(const QCborMap &record) const override;
};

} // namespace ledgerwick

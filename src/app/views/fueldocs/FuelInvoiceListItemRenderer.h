#pragma once

#include "FuelDocumentRow.h"

namespace ledgerwick {

/** A fuel invoice; the balance due shows only when it is present and not zero. */
class FuelInvoiceListItemRenderer : public FuelDocumentRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelInvoiceListItemRenderer(QQuickItem *parent = nullptr) : FuelDocumentRow(parent) { }

protected:
    QVariantMap textsOf(const QCborMap &record) const override;
};

} // namespace ledgerwick

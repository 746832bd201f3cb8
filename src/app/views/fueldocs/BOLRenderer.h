#pragma once

#include "FuelDocumentRow.h"

namespace ledgerwick {

/** A bill of lading; `statusIcon` names the picture of its `order_status`, empty for any other status. */
class BOLRenderer : public FuelDocumentRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BOLRenderer(QQuickItem *parent = nullptr) : FuelDocumentRow(parent) { }

protected:
    QVariantMap textsOf(const QCborMap &record) const override;
};

} // namespace ledgerwick

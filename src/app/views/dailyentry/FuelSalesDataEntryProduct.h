#pragma once

#include "FuelSalesEntryRow.h"

namespace ledgerwick {

/** A phone row: a header band with the name and type over a column of the six fields. */
class FuelSalesDataEntryProduct : public FuelSalesEntryRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelSalesDataEntryProduct(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick

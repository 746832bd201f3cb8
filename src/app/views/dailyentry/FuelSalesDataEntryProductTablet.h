#pragma once

#include "FuelSalesEntryRow.h"

namespace ledgerwick {

/** A tablet row: the labels and the six fields on one line. */
class FuelSalesDataEntryProductTablet : public FuelSalesEntryRow
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelSalesDataEntryProductTablet(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick

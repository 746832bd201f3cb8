#pragma once

#include "FuelDocumentsListView.h"

namespace ledgerwick {

/** The fuel invoices of the selected location, by invoice date. */
class FuelInvoicesListView : public FuelDocumentsListView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelInvoicesListView(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick

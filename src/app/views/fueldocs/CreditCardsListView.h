#pragma once

#include "FuelDocumentsListView.h"

namespace ledgerwick {

/** The credit-card statements of the selected location, by summary date. */
class CreditCardsListView : public FuelDocumentsListView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreditCardsListView(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick

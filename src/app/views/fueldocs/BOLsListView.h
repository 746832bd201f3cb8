#pragma once

#include "FuelDocumentsListView.h"

namespace ledgerwick {

/** The bills of lading of the selected location, by their date. */
class BOLsListView : public FuelDocumentsListView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BOLsListView(QQuickItem *parent = nullptr);
};

} // namespace ledgerwick

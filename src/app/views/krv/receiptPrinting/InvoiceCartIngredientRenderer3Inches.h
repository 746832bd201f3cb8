#pragma once

#include "ReceiptLine.h"

#include <QObject>

namespace ledgerwick {

/** One ingredient row of a receipt item: quantity, name and price, 28 pixels high. */
class InvoiceCartIngredientRenderer3Inches : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qtyLabel MEMBER qtyLabel CONSTANT)
    Q_PROPERTY(QString nameLabel MEMBER nameLabel CONSTANT)
    Q_PROPERTY(QString priceLabel MEMBER priceLabel CONSTANT)
public:
    static constexpr int Height = 28;

    explicit InvoiceCartIngredientRenderer3Inches(QObject *parent = nullptr);

    ReceiptIngredientRow row() const { return {qtyLabel, nameLabel, priceLabel}; }

    QString qtyLabel;
    QString nameLabel;
    QString priceLabel;
};

} // namespace ledgerwick

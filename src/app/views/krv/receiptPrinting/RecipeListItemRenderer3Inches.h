#pragma once

#include "ReceiptLine.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace ledgerwick {

namespace api {
class OrderItemVO;
}

class InvoiceCartIngredientRenderer3Inches;

/**
 * One order item on the receipt: quantity, name, price and its ingredient rows (left-out recipe
 * ingredients first, then the added ones).
 */
class RecipeListItemRenderer3Inches : public QObject
{
    Q_OBJECT
    /** An OrderItemVO; setting none leaves the row as it was. */
    Q_PROPERTY(QObject *data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString qtyLabel READ qtyLabel NOTIFY dataChanged)
    Q_PROPERTY(QString nameLabel READ nameLabel NOTIFY dataChanged)
    Q_PROPERTY(QString productPriceLabel READ productPriceLabel NOTIFY dataChanged)
public:
    explicit RecipeListItemRenderer3Inches(QObject *parent = nullptr);

    QObject *data() const;
    void setData(QObject *item);
    QString qtyLabel() const { return m_qty; }
    QString nameLabel() const { return m_name; }
    QString productPriceLabel() const { return m_price; }
    const QList<InvoiceCartIngredientRenderer3Inches *> &ingredientsGroup() const { return m_ingredients; }

    /** Empties the ingredient column and fills it from the item. */
    void updateIngredients();
    ReceiptLine line() const;

    /** A number in its shortest text (1, 2, 0.5); NaN gives the empty text. */
    static QString shortNumber(double value);

signals:
    void dataChanged();

private:
    QPointer<api::OrderItemVO> m_item;
    QString m_qty;
    QString m_name;
    QString m_price;
    QList<InvoiceCartIngredientRenderer3Inches *> m_ingredients;
};

} // namespace ledgerwick

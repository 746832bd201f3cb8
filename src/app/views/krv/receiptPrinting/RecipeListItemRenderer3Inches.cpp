/*
 * Turns an order item into the texts of a receipt row. setData reads the item's quantity, name and
 * price and has updateIngredients build a child object for each ingredient row; line() then copies
 * it all into a plain ReceiptLine that no longer depends on the item.
 */
#include "RecipeListItemRenderer3Inches.h"

#include "CurrencyUtil.h"
#include "InvoiceCartIngredientRenderer3Inches.h"
#include "app/valueObjects/api/ApiOrderItemBaseIngredientVO.h"
#include "app/valueObjects/api/ApiOrderItemExtraIngredientVO.h"
#include "app/valueObjects/api/ApiOrderItemVO.h"

#include <cmath>

namespace ledgerwick {

RecipeListItemRenderer3Inches::RecipeListItemRenderer3Inches(QObject *parent) : QObject(parent)
{ }

QObject *RecipeListItemRenderer3Inches::data() const
{
    return m_item.data();
}

QString RecipeListItemRenderer3Inches::shortNumber(double value)
{
    if (std::isnan(value))
        return QString();
    // Fifteen significant digits hide binary rounding noise: 3 * 0.1 prints as 0.3.
    return QString::number(value, 'g', 15);
}

void RecipeListItemRenderer3Inches::setData(QObject *item)
{
    auto *order = qobject_cast<api::OrderItemVO *>(item);
    if (!order)
        return;
    m_item = order;
    // The new price counts only with a real promotion. With promo_id "7", price 6 and new_price
    // 4.5 the row shows 4.5; with promo_id "0", or a new price that is NaN, it shows 6.
    const bool promo = !order->promo_id().isEmpty() && order->promo_id() != QLatin1String("0");
    m_price = promo && !std::isnan(order->new_price()) ? CurrencyUtil::format(order->new_price(), false)
                                                       : CurrencyUtil::format(order->price(), false);
    m_qty = shortNumber(order->quantity());
    m_name = order->name();
    updateIngredients();
    emit dataChanged();
}

void RecipeListItemRenderer3Inches::updateIngredients()
{
    // The old rows are deleted at once, so pointers taken from ingredientsGroup() must not be kept
    // across this call.
    qDeleteAll(m_ingredients);
    m_ingredients.clear();
    if (!m_item)
        return;
    for (const QVariant &v : m_item->base_ingredients()) {
        auto *base = qobject_cast<api::OrderItemBaseIngredientVO *>(v.value<QObject *>());
        // Only a recipe ingredient set to zero is printed, as left out.
        if (!base || base->quantity() != 0)
            continue;
        auto *row = new InvoiceCartIngredientRenderer3Inches(this);
        row->qtyLabel = QStringLiteral("-");
        row->nameLabel = QStringLiteral("   -") + base->name();
        m_ingredients.append(row);
    }
    for (const QVariant &v : m_item->ingredients()) {
        auto *extra = qobject_cast<api::OrderItemExtraIngredientVO *>(v.value<QObject *>());
        if (!extra)
            continue;
        auto *row = new InvoiceCartIngredientRenderer3Inches(this);
        // The extra's quantity is per item: 2 extras on 3 items print 6.
        row->qtyLabel = shortNumber(extra->quantity() * m_item->quantity());
        row->nameLabel = QStringLiteral("   +") + extra->name();
        if (extra->amount() != 0)
            row->priceLabel = CurrencyUtil::format(extra->price(), false);
        m_ingredients.append(row);
    }
}

ReceiptLine RecipeListItemRenderer3Inches::line() const
{
    ReceiptLine l;
    l.kind = ReceiptLine::Kind::Item;
    l.fullWidth = true;
    l.qty = m_qty;
    l.name = m_name;
    l.price = m_price;
    for (const InvoiceCartIngredientRenderer3Inches *r : m_ingredients)
        l.ingredients.append(r->row());
    return l;
}

} // namespace ledgerwick

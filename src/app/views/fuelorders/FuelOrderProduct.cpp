/*
 * Stores a product row's map and signals on each assignment, even of an equal map, so caption and
 * prompt are read again.
 */
#include "FuelOrderProduct.h"

namespace ledgerwick {

FuelOrderProduct::FuelOrderProduct(QQuickItem *parent) : QQuickItem(parent)
{ }

void FuelOrderProduct::setLine(const QVariantMap &line)
{
    m_line = line;
    emit lineChanged();
}

} // namespace ledgerwick

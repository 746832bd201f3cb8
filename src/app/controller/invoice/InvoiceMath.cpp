/*
 * Calculates line costs, converts between discounted and undiscounted costs, and copies line
 * records. NaN stands for a missing number and passes through the cost products, while the
 * discount conversions count a missing discount as 0.
 */
#include "InvoiceMath.h"

#include "app/valueObjects/InvoiceItemVO.h"

#include <QMetaProperty>
#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace ledgerwick::invoicemath {

double roundCents(double value)
{
    // 1.005 gives 100.5 cents after the grid, then floor(101) / 100 = 1.01.
    if (!std::isfinite(value))
        return 0;
    // Cents first brought to a micro-cent grid, so 1.005 (stored as 1.00499…) still rounds up.
    const double cents = std::round(value * 100 * 1e6) / 1e6;
    return std::floor(cents + 0.5) / 100;
}

double caseCost(double cost, double unitInCase)
{
    return cost * unitInCase;
}

double extendedCost(double cost, double unitInCase, double caseQuantity)
{
    return cost * unitInCase * caseQuantity;
}

double capDiscount(double discount, bool percent, double cost)
{
    if (percent)
        return std::min(discount, 99.9);
    // An amount is capped at a cost that is missing: it is missing too.
    return std::isnan(cost) ? qQNaN() : std::min(discount, cost);
}

namespace {
// A missing discount is none in force.
double inForce(double discount)
{
    return std::isnan(discount) ? 0 : discount;
}
} // namespace

double discountedCost(double cost, double discount, bool percent)
{
    // With cost 20, a discount of 25 percent gives 20 * 75 / 100 = 15.
    const double d = inForce(capDiscount(inForce(discount), percent, cost));
    return percent ? cost * (100 - d) / 100 : cost - d;
}

double costFromUnitCost(double unitCost, double discount, bool percent)
{
    // The 99.9 cap keeps the divisor above zero, even for 100 percent. 15 at 25 percent gives 15 /
    // 0.75 = 20.
    return percent ? unitCost / (1 - capDiscount(inForce(discount), true, 0) / 100) : unitCost + inForce(discount);
}

double costFromCaseCost(double caseCost, double discount, bool percent, double unitInCase)
{
    return percent ? caseCost / ((1 - capDiscount(inForce(discount), true, 0) / 100) * unitInCase)
                   : (caseCost + inForce(discount)) / unitInCase;
}

InvoiceItemVO *copyItem(const InvoiceItemVO *item, QObject *parent)
{
    if (!item)
        return nullptr;
    auto *copy = new InvoiceItemVO(parent);
    const QMetaObject *mo = item->metaObject();
    // Starting at propertyOffset leaves out inherited properties such as objectName; read-only
    // ones are skipped as well.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isWritable())
            p.write(copy, p.read(item));
    }
    return copy;
}

} // namespace ledgerwick::invoicemath

#pragma once

#include <QString>

class QObject;

namespace ledgerwick {

class InvoiceItemVO;

/** The derived values of invoice lines and the line editor's discount arithmetic. */
namespace invoicemath {

/** To whole cents, halves upward (1.125 → 1.13, -0.125 → -0.12); a value that is no number gives 0. */
double roundCents(double value);
double caseCost(double cost, double unitInCase);
double extendedCost(double cost, double unitInCase, double caseQuantity);

/** A percentage is held at 99.9 at most, an amount at the unit cost (missing without one). */
double capDiscount(double discount, bool percent, double cost);
/** The unit cost after the (capped) discount; a missing discount is none in force. */
double discountedCost(double cost, double discount, bool percent);
/** The undiscounted unit cost for a discounted unit cost typed while the discount is in force. */
double costFromUnitCost(double unitCost, double discount, bool percent);
/** The undiscounted unit cost for a discounted case cost. */
double costFromCaseCost(double caseCost, double discount, bool percent, double unitInCase);

/** A field-by-field copy into a new record; null for null. */
InvoiceItemVO *copyItem(const InvoiceItemVO *item, QObject *parent = nullptr);

} // namespace invoicemath
} // namespace ledgerwick

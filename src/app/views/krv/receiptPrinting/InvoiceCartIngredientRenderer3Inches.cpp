/*
 * Builds an ingredient row whose three texts start empty for its creator to fill.
 */
#include "InvoiceCartIngredientRenderer3Inches.h"

namespace ledgerwick {

InvoiceCartIngredientRenderer3Inches::InvoiceCartIngredientRenderer3Inches(QObject *parent) : QObject(parent)
{ }

} // namespace ledgerwick

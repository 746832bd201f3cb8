/*
 * Passes the parent on to GasolineOrderRow, which does the row's work.
 */
#include "GasolineOrderRenderer.h"

namespace ledgerwick {

GasolineOrderRenderer::GasolineOrderRenderer(QQuickItem *parent) : GasolineOrderRow(parent)
{ }

} // namespace ledgerwick

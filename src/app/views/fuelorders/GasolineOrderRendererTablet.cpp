/*
 * Adds only a constructor; GasolineOrderRow derives the texts and volumes.
 */
#include "GasolineOrderRendererTablet.h"

namespace ledgerwick {

GasolineOrderRendererTablet::GasolineOrderRendererTablet(QQuickItem *parent) : GasolineOrderRow(parent)
{ }

} // namespace ledgerwick

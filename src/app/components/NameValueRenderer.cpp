/*
 * Makes the insets follow the display density: a density change is passed on as insetsChanged.
 */
#include "NameValueRenderer.h"

#include "brenlo/components/core/Density.h"

namespace ledgerwick {

NameValueRenderer::NameValueRenderer(QQuickItem *parent) : QQuickItem(parent)
{
    connect(brenlo::Density::instance(), &brenlo::Density::densityChanged, this, &NameValueRenderer::insetsChanged);
}

} // namespace ledgerwick

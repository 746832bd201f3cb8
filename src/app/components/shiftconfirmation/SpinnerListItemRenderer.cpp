/*
 * Keeps the label, selection, text opacity and minimum height of one spinner row. The density is
 * read once at construction, so the height stays fixed, while setSelected works out the opacity
 * and announces it with the same signal as the selection.
 */
#include "SpinnerListItemRenderer.h"

#include "brenlo/components/core/Density.h"

namespace ledgerwick {

SpinnerListItemRenderer::SpinnerListItemRenderer(QQuickItem *parent)
    : QQuickItem(parent), m_dpi(brenlo::Density::instance()->runtimeDPI())
{ }

void SpinnerListItemRenderer::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

void SpinnerListItemRenderer::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_textAlpha = isEnabled() ? 1.0 : 0.5;
    emit selectedChanged();
}

double SpinnerListItemRenderer::minimumHeightFor(int runtimeDPI)
{
    switch (runtimeDPI) {
    case 640:
        return 40;
    case 480:
        return 30;
    case 320:
        return 20;
    case 240:
        return 15;
    case 120:
        return 8;
    default:
        return 10;
    }
}

} // namespace ledgerwick

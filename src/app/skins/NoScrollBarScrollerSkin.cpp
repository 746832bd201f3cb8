#include "NoScrollBarScrollerSkin.h"

namespace ledgerwick {

NoScrollBarScrollerSkin::NoScrollBarScrollerSkin(QQuickItem *parent) : brenlo::Skin(parent)
{ }

bool NoScrollBarScrollerSkin::beginHighlightBitmapCapture()
{
    // The base skin has nothing of its own to prepare for a capture.
    const bool changed = !m_captureFill;
    setCaptureFill(true);
    return changed;
}

void NoScrollBarScrollerSkin::endHighlightBitmapCapture()
{
    setCaptureFill(false);
}

void NoScrollBarScrollerSkin::setCaptureFill(bool on)
{
    if (on == m_captureFill)
        return;
    m_captureFill = on;
    emit captureFillChanged();
}

} // namespace ledgerwick

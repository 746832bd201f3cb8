/*
 * Fades an item in and out around the motion that its subclass starts and stops.
 */
#include "FadingItem.h"

namespace brenlo {

FadingItem::FadingItem(QQuickItem *parent) : QQuickItem(parent)
{
    setVisible(false);
    setOpacity(0);
}

void FadingItem::show()
{
    setVisible(true);
    startMotion();
    fadeTo(1.0, {});
}

void FadingItem::hide(bool onStage)
{
    if (m_fade)
        m_fade->kill();
    if (!onStage) {
        setVisible(false);
        stopMotion();
        return;
    }
    fadeTo(0.0, [this] {
        setVisible(false);
        stopMotion();
    });
}

void FadingItem::fadeTo(double target, std::function<void()> done)
{
    delete m_fade;
    // Starting from the current opacity avoids a jump: hiding at 0.4 runs from 0.4 to 0, and is at
    // 0.2 when p is 0.5.
    const double from = opacity();
    m_fade = Timeline::tween(
        FADE_DURATION, ease::quadOut, [this, from, target](double p) { setOpacity(from + (target - from) * p); }, this);
    m_fade->onComplete = std::move(done);
    m_fade->play();
}

} // namespace brenlo

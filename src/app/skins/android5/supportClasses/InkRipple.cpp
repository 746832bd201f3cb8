/*
 * Animates one touch circle with up to two tweens that share its opacity. The constructor starts
 * the growth, whose ticks set size, position and, until a separate fade exists, opacity. A release
 * through destroy() either turns the running growth towards zero opacity or starts that separate
 * fade. Both ways end in onTransparent(), which detaches the item from its holder and schedules
 * its deletion.
 */
#include "InkRipple.h"

#include "brenlo/components/animation/Timeline.h"

#include <QPainter>

#include <cmath>

namespace ledgerwick {

namespace {
double sineOut(double t)
{
    return std::sin(t * M_PI / 2.0);
}
} // namespace

InkRipple::InkRipple(double x, double y, double diameter, quint32 color, int growMs, QQuickItem *holder)
    : QQuickPaintedItem(holder),
      m_x0(x),
      m_y0(y),
      m_diameter(diameter),
      m_color(QColor::fromRgb(color)),
      m_owner(holder)
{
    setAntialiasing(true);
    setPosition(QPointF(x, y));
    setSize(QSizeF(1, 1));
    setOpacity(START_ALPHA);
    m_grow = brenlo::Timeline::tween(
        growMs / 1000.0, sineOut,
        [this](double e) {
            // With a diameter of 200 and e = 0.5 the side is 100.5 and the corner has moved 50
            // left and up.
            const double d = 1 + (m_diameter - 1) * e;
            setSize(QSizeF(d, d));
            // The circle stays centred on the touch point.
            setPosition(QPointF(m_x0 - m_diameter / 2 * e, m_y0 - m_diameter / 2 * e));
            update();
            if (!m_fade)
                setOpacity(START_ALPHA + (m_alphaEnd - START_ALPHA) * e);
        },
        this);
    m_grow->onComplete = [this] { onGrowthEnd(); };
    m_grow->play();
}

InkRipple::~InkRipple() = default;

void InkRipple::setIsMouseDown(bool down)
{
    if (down == m_isMouseDown)
        return;
    m_isMouseDown = down;
    emit isMouseDownChanged();
}

bool InkRipple::isGrowing() const
{
    return m_grow && m_grow->isActive();
}

void InkRipple::onGrowthEnd()
{
    if (m_fadeWithGrowth) {
        onTransparent();
        return;
    }
    if (m_listenGrowth)
        onGrowed();
}

void InkRipple::onGrowed()
{
    m_listenGrowth = false;
    if (!m_isMouseDown && opacity() > 0)
        destroy();
}

void InkRipple::destroy(bool immediate)
{
    setIsMouseDown(false);
    // A repeated release must not start a second fade.
    if (m_fading)
        return;
    m_fading = true;
    if (isGrowing() && !immediate) {
        // Reach the full size transparent.
        m_listenGrowth = false;
        // The next growth tick reads this end value: at e = 0.5 the opacity becomes 0.2 instead of
        // 0.3.
        m_alphaEnd = 0;
        m_fadeWithGrowth = true;
        return;
    }
    // A fade of its own; a growth still running goes on sizing the circle.
    const double from = opacity();
    m_fade = brenlo::Timeline::tween(
        FADE_MS / 1000.0, sineOut, [this, from](double e) { setOpacity(from * (1 - e)); }, this);
    m_fade->onComplete = [this] { onTransparent(); };
    m_fade->play();
}

void InkRipple::onTransparent()
{
    if (m_grow)
        m_grow->kill();
    // The parent check makes a second call do nothing, since the first one clears the parent.
    if (m_owner && parentItem() == m_owner) {
        setParentItem(nullptr);
        emit transparent();
        deleteLater();
    }
}

void InkRipple::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawEllipse(QRectF(0, 0, width(), height()));
}

} // namespace ledgerwick

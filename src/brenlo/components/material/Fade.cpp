/*
 * Paints a translucent black overlay while m_faded is set. fade() sets it and books a delayed
 * reset() on the frame ticker; m_pendingReset holds that booking so it can be cancelled.
 */
#include "Fade.h"

#include <QPainter>
#include <QPainterPath>

namespace brenlo {

Fade::Fade(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

Fade::~Fade()
{
    // The booked callback captures this object, so it must not outlive it.
    platform::FrameTicker::instance().cancel(m_pendingReset);
}

void Fade::setFadeAlpha(double v)
{
    if (m_fadeAlpha == v)
        return;
    m_fadeAlpha = v;
    update();
    emit fadeAlphaChanged();
}

void Fade::setRadius(double v)
{
    if (m_radius == v)
        return;
    const double old = m_radius;
    m_radius = v;
    update();
    emit radiusChanged();
    emit propertyChange(QStringLiteral("radius"), old, v);
}

void Fade::setAutoFade(bool v)
{
    if (m_autoFade != v) {
        m_autoFade = v;
        emit autoFadeChanged();
    }
    // Runs even when the value was already true, so setting it again restarts the fade.
    if (v)
        fade();
}

void Fade::setFaded(bool v)
{
    if (m_faded == v)
        return;
    m_faded = v;
    emit fadedChanged();
}

void Fade::fade()
{
    setFaded(true);
    auto &ticker = platform::FrameTicker::instance();
    // Without this, fades at 0 s and 0.1 s would end at 0.2 s instead of 0.3 s.
    ticker.cancel(m_pendingReset);
    m_pendingReset = ticker.callAfterSeconds(
        DURATION,
        [this] {
            m_pendingReset = 0;
            reset();
        },
        this);
    update();
}

void Fade::reset()
{
    platform::FrameTicker::instance().cancel(m_pendingReset);
    m_pendingReset = 0;
    setFaded(false);
    update();
}

void Fade::paint(QPainter *painter)
{
    if (!m_faded)
        return;
    QColor black(Qt::black);
    black.setAlphaF(float(m_fadeAlpha));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(black);
    // corner ellipses 2 x radius wide and high
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
}

} // namespace brenlo

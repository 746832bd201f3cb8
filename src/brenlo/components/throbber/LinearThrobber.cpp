/*
 * Animates a busy bar in two stages. Setters mark what changed and book one commit for the next
 * frame, which shows or hides the bar or asks for a repaint. While shown, a timeline moves the two
 * bounds, and updatePaintNode() turns them into a transform of a single rectangle.
 */
#include "LinearThrobber.h"

#include "platform/ticker/FrameTicker.h"

#include <QSGSimpleRectNode>
#include <QSGTransformNode>

namespace brenlo {

LinearThrobber::LinearThrobber(QQuickItem *parent) : FadingItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(100, 4);
}

void LinearThrobber::setPlay(bool v)
{
    if (m_play == v)
        return;
    m_play = v;
    m_playChanged = true;
    invalidateProperties();
    emit playChanged();
}

void LinearThrobber::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    m_colorDirty = true;
    invalidateProperties();
    emit colorChanged();
}

void LinearThrobber::invalidateProperties()
{
    // Several changes within a frame share one commit, which acts on the last value of `play`.
    if (m_commitPending)
        return;
    m_commitPending = true;
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { commitProperties(); }, this);
}

void LinearThrobber::commitProperties()
{
    m_commitPending = false;
    // The flag stays set here; updatePaintNode() clears it once the node has the colour.
    if (m_colorDirty)
        update();
    if (m_playChanged) {
        m_playChanged = false;
        if (m_play)
            show();
        else
            hide(isVisible() && window() != nullptr);
    }
}

void LinearThrobber::setBounds(double left, double right)
{
    m_left = left;
    m_right = right;
    update();
    emit boundsChanged();
}

void LinearThrobber::startMotion()
{
    stopMotion();
    setBounds(0, 0);
    m_phase = false;
    m_sweep = new Timeline(this);
    // the two ends' tweens share one clock: left eases in, right eases out, so right leads
    m_sweep->add(
        0, CYCLE, ease::linear, [this](double t) { setBounds(ease::quadIn(t) * 100.0, ease::quadOut(t) * 100.0); });
    m_sweep->onComplete = [this] {
        if (!m_sweep)
            return;
        // Read before setDuration() so that cycleEnded() reports the cycle just finished. The
        // phase starts false, so the first end picks another 1.2 s and the second end 0.6 s.
        const double ended = m_sweep->duration();
        m_phase = !m_phase;
        m_sweep->setDuration(m_phase ? CYCLE : CYCLE / 2);
        m_sweep->replayFromEnd();
        emit cycleEnded(ended);
    };
    m_sweep->play();
}

void LinearThrobber::stopMotion()
{
    if (!m_sweep)
        return;
    Timeline *t = m_sweep;
    // Cleared before kill(), so the completion handler finds null and does not replay. Deletion is
    // deferred because a stop may come from within the timeline's own callback.
    m_sweep = nullptr;
    t->kill();
    t->deleteLater();
}

void LinearThrobber::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    FadingItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode *LinearThrobber::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *transform = static_cast<QSGTransformNode *>(old);
    QSGSimpleRectNode *track = nullptr;
    if (!transform) {
        transform = new QSGTransformNode;
        track = new QSGSimpleRectNode(QRectF(0, 0, 1, 1), Qt::white);
        transform->appendChildNode(track);
        // A new node is white, so the current colour must be applied even if it did not change.
        m_colorDirty = true;
    } else {
        track = static_cast<QSGSimpleRectNode *>(transform->firstChild());
    }
    if (m_colorDirty) {
        track->setColor(m_color.isValid() ? m_color : QColor(Qt::white));
        m_colorDirty = false;
    }
    QMatrix4x4 m;
    // Bounds of 25 and 75 on a bar 200 wide give an offset of 50 and a width of 100.
    m.translate(float(m_left * width() / 100.0), 0);
    m.scale(float((m_right - m_left) * width() / 100.0), float(height()));
    transform->setMatrix(m);
    return transform;
}

} // namespace brenlo

/*
 * Spins a child item named `spinner` while playing. setPlay(), componentComplete() and the scene
 * change in itemChange() each check the other conditions, so whichever comes last starts the show.
 * The repeating timeline drives setCenterRotation(), which passes each step on to the spinner.
 */
#include "Throbber.h"

namespace brenlo {

Throbber::Throbber(QQuickItem *parent)
    : FadingItem(parent), m_imageSource(QStringLiteral("qrc:/qt/qml/Brenlo/Ui/components/throbber/throbber_arc_2x.png"))
{
    setImplicitSize(m_size, m_size);
}

void Throbber::setSize(double v)
{
    if (m_size == v)
        return;
    m_size = v;
    setImplicitSize(v, v);
    emit sizeChanged();
}

void Throbber::setImageSource(const QUrl &v)
{
    if (m_imageSource == v)
        return;
    m_imageSource = v;
    emit imageSourceChanged();
}

void Throbber::setPlay(bool v)
{
    if (m_play == v)
        return;
    m_play = v;
    emit playChanged();
    if (!isComponentComplete() || !m_onStage)
        return; // waits for creation to complete or for the stage
    if (m_play)
        show();
    else
        hide(true);
}

void Throbber::componentComplete()
{
    FadingItem::componentComplete();
    findSpinner();
    // Catches up on a `play` or a scene change that came before completion.
    if (m_play && m_onStage)
        show();
}

void Throbber::itemChange(ItemChange change, const ItemChangeData &value)
{
    FadingItem::itemChange(change, value);
    // A child can be added before its objectName is set, which is why componentComplete() searches
    // again.
    if (change == ItemChildAddedChange && !m_spinner) {
        findSpinner();
    } else if (change == ItemSceneChange) {
        const bool onStage = value.window != nullptr;
        if (onStage == m_onStage)
            return;
        m_onStage = onStage;
        if (onStage && m_play && isComponentComplete())
            show();
        else if (!onStage && m_turn)
            hide(true); // leaving: fade out, then stop turning
    }
}

void Throbber::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    FadingItem::geometryChange(newGeometry, oldGeometry);
    // A height of 80 puts the baseline at 64.
    setBaselineOffset(0.8 * newGeometry.height());
}

void Throbber::findSpinner()
{
    for (QQuickItem *child : childItems()) {
        if (child->objectName() == QLatin1String("spinner")) {
            m_spinner = child;
            emit spinnerChanged();
            return;
        }
    }
}

void Throbber::setCenterRotation(double angle)
{
    m_centerRotation = angle;
    // turn by the step since the last update, about the group's centre
    if (m_spinner) {
        // The origin is in the spinner's own coordinates, so the centre is mapped anew at each
        // step and follows size changes.
        m_spinner->setTransformOriginPoint(mapToItem(m_spinner, QPointF(width() / 2, height() / 2)));
        // Adding the difference keeps the rotation the spinner already had. When the turn wraps
        // from 350 to 10 the step is -340, which looks the same as +20.
        m_spinner->setRotation(m_spinner->rotation() + (angle - m_previousAngle));
    }
    m_previousAngle = angle;
    emit centerRotationChanged();
}

void Throbber::startMotion()
{
    stopMotion();
    // Makes the first step zero. With 90 left over from the last run, the spinner would jump back
    // by 90 degrees.
    m_previousAngle = 0;
    setCenterRotation(0);
    m_turn = Timeline::tween(
        1.0, ease::linear, [this](double p) { setCenterRotation(360.0 * p); }, this);
    m_turn->setRepeat(true);
    m_turn->play();
}

void Throbber::stopMotion()
{
    if (!m_turn)
        return;
    Timeline *t = m_turn;
    // Cleared first so that isTurning() is false at once; the deferred delete allows a stop from
    // within the timeline's callback.
    m_turn = nullptr;
    t->kill();
    t->deleteLater();
}

} // namespace brenlo

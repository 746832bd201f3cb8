/*
 * Runs the guide through its phases: idle, waiting, playing, fading, closed. Reaching a window
 * starts a delayed call, which builds one timeline with the cues of the five plays laid out in
 * advance. The end of that timeline and the close button both lead to finish(), which does its
 * work once. Parts are held by weak pointers, so a missing or destroyed one is skipped.
 */
#include "StartGuideLayer.h"

#include "brenlo/components/animation/Timeline.h"
#include "platform/ticker/FrameTicker.h"

namespace ledgerwick {

QPointF StartGuideLayer::shadowPosition(Position position, const QRectF &frame, const QSizeF &shadow, double layerWidth)
{
    // Centres the shadow on the frame's height: y 100, height 200 and a shadow 50 high give 100 +
    // 100 - 25 = 175. In a layer 400 wide, a shadow 40 wide gets x -20, 380 or 180, so at the
    // sides half of it lies outside the layer.
    const double y = frame.y() + frame.height() / 2 - shadow.height() / 2;
    switch (position) {
    case Position::Left:
        return {-shadow.width() / 2, y};
    case Position::Right:
        return {layerWidth - shadow.width() / 2, y};
    case Position::Centre:
        break;
    }
    return {layerWidth / 2 - shadow.width() / 2, y};
}

StartGuideLayer::StartGuideLayer(QQuickItem *parent) : QQuickItem(parent)
{ }

StartGuideLayer::~StartGuideLayer()
{
    // The wait and the timeline both call back into this object, so they are stopped before its
    // members go.
    platform::FrameTicker::instance().cancel(m_wait);
    if (m_timeline)
        m_timeline->kill();
}

void StartGuideLayer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The same change arrives with a null window when the item leaves its scene; that must not
    // start the guide.
    if (change == ItemSceneChange && value.window)
        start();
}

void StartGuideLayer::setPhase(const QString &phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit progressChanged();
}

void StartGuideLayer::start()
{
    if (m_phase != QLatin1String("idle"))
        return;
    hideAll();
    setPhase(QStringLiteral("waiting"));
    m_wait = platform::FrameTicker::instance().callAfterSeconds(
        START_DELAY,
        [this] {
            // The wait is spent, so its handle is dropped before a later cancel could use it.
            m_wait = 0;
            play();
        },
        this);
}

void StartGuideLayer::hideAll()
{
    for (QQuickItem *item : {m_left.data(), m_right.data(), m_bottom.data(), m_shadow.data()})
        if (item)
            item->setOpacity(0);
}

void StartGuideLayer::place(Position position, QQuickItem *frame)
{
    if (!m_shadow || !frame)
        return;
    // The frame may have another parent, so its origin is mapped into the layer's own coordinates.
    const QRectF rect(frame->mapToItem(this, QPointF(0, 0)), frame->size());
    m_shadow->setPosition(shadowPosition(position, rect, m_shadow->size(), width()));
}

void StartGuideLayer::play()
{
    // The five plays and the closing fade are one timeline, so the guide keeps its length
    // (0.4 s + 5 x 9 s + 0.25 s) whatever the frame rate.
    setPhase(QStringLiteral("playing"));
    m_timeline = new brenlo::Timeline(this);
    auto fade = [this](QPointer<QQuickItem> frame, bool in) {
        return [this, frame, in](double p) {
            const double o = in ? p : 1.0 - p;
            if (frame)
                frame->setOpacity(o);
            if (m_shadow)
                m_shadow->setOpacity(o);
        };
    };
    struct Hint
    {
        Position position;
        QPointer<QQuickItem> frame;
    };
    const Hint hints[] = {{Position::Left, m_left}, {Position::Right, m_right}, {Position::Centre, m_bottom}};
    const double hintLength = SHOW_DURATION + DELAY_DURATION + HIDE_DURATION;
    for (int k = 0; k < PLAYS; ++k) {
        const double base = k * PLAY_DURATION;
        // Each play starts with every hint transparent.
        m_timeline->add(base, 0, brenlo::ease::linear, [this](double) { hideAll(); });
        for (int h = 0; h < 3; ++h) {
            // A hint lasts 0.5 + 2 + 0.5 = 3 s. For k = 1 and h = 2 it begins at 9 + 6 = 15 s, is
            // fully shown at 15.5 and fades from 17.5 to 18.
            const double at = base + h * hintLength;
            const Hint hint = hints[h];
            m_timeline->add(at, 0, brenlo::ease::linear, [this, hint](double) { place(hint.position, hint.frame); });
            m_timeline->add(at, SHOW_DURATION, brenlo::ease::linear, fade(hint.frame, true));
            m_timeline->add(
                at + SHOW_DURATION + DELAY_DURATION, HIDE_DURATION, brenlo::ease::linear, fade(hint.frame, false));
        }
        m_timeline->add(base + PLAY_DURATION, 0, brenlo::ease::linear, [this, k](double) { endPlay(k + 1); });
    }
    m_timeline->add(
        PLAYS * PLAY_DURATION, HIDE_DURATION * 0.5, brenlo::ease::linear, [this](double p) { setOpacity(1.0 - p); });
    m_timeline->onComplete = [this] { finish(); };
    m_timeline->play();
}

void StartGuideLayer::endPlay(int play)
{
    m_replayCounter = play;
    // The counter changes before the phase, so the signal sent by setPhase() already finds both
    // new values.
    if (m_replayCounter >= PLAYS) {
        m_replayCounter = -1;
        setPhase(QStringLiteral("fading"));
    }
    emit progressChanged();
}

void StartGuideLayer::finish()
{
    if (m_closed)
        return;
    // Raised before close() is emitted, so a handler that calls back in here cannot send it twice.
    m_closed = true;
    platform::FrameTicker::instance().cancel(m_wait);
    m_wait = 0;
    if (m_timeline)
        m_timeline->kill();
    setPhase(QStringLiteral("closed"));
    emit close();
}

void StartGuideLayer::closePressed()
{
    finish();
}

} // namespace ledgerwick

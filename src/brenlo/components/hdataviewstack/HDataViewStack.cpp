/*
 * Turns a selected index or factor into a scroll position, and the scroll position back into both.
 * The setters only record the value and plan one pass on the frame ticker, where
 * commitProperties() calls scrollToIndex(). In the other direction the group's contentX signal
 * reaches positionChanged(), which updates factor and index only while watching is on. Watching is
 * off during an animation, so the pages passed on the way are not reported as selected.
 */
#include "HDataViewStack.h"

#include "brenlo/resources/AnimationConfig.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <cmath>

namespace brenlo {

HDataViewStack::HDataViewStack(QQuickItem *parent) : TouchScrollableList(parent)
{
    if (QInputMethod *im = QGuiApplication::inputMethod())
        connect(im, &QInputMethod::visibleChanged, this, [this, im] { setKeyboardVisible(im->isVisible()); });
}

HDataViewStack::~HDataViewStack()
{
    // Both callbacks capture this object, so they are cancelled before it goes.
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_animation);
    ticker.cancel(m_commit);
}

int HDataViewStack::indexForFactor(double factor)
{
    if (!std::isfinite(factor))
        return 0;
    // For example 1.4 gives floor(1.9) = 1, and 1.5 gives floor(2.0) = 2.
    return int(std::floor(factor + 0.5));
}

void HDataViewStack::setTransitionsEnabled(bool enabled)
{
    if (enabled == m_transitionsEnabled)
        return;
    m_transitionsEnabled = enabled;
    emit transitionsEnabledChanged();
}

void HDataViewStack::setSelectedIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    m_pendingIndex = true;
    emit selectedIndexChange();
    invalidateProperties();
}

void HDataViewStack::setSelectedIndexFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    m_pendingFactor = true;
    emit selectedIndexFactorChange();
    updateIndexFromFactor();
    invalidateProperties();
}

void HDataViewStack::updateIndexFromFactor()
{
    const int index = indexForFactor(m_factor);
    if (index == m_index)
        return;
    // No pending flag is set here: an index that follows from the position must not cause a scroll
    // of its own.
    m_index = index;
    emit selectedIndexChange();
}

void HDataViewStack::invalidateProperties()
{
    auto &ticker = platform::FrameTicker::instance();
    // Several changes before the pass share it: setting index 2 and then 3 scrolls once, to 3.
    if (m_commit && ticker.isPending(m_commit))
        return;
    m_commit = ticker.callAfterFrames(
        1,
        [this] {
            // Cleared first, so that a property set during the pass can plan another one.
            m_commit = 0;
            commitProperties();
        },
        this);
}

void HDataViewStack::commitProperties()
{
    if (m_pendingIndex) {
        // The flag is cleared before scrolling because scrolling emits signals, and a handler may
        // set the index again.
        m_pendingIndex = false;
        scrollToIndex(m_index, m_transitionsEnabled);
    }
    if (m_pendingFactor) {
        // Applied last and without animation, so a pending factor overrides an index set in the
        // same frame.
        m_pendingFactor = false;
        scrollToIndex(m_factor, false);
    }
}

double HDataViewStack::pageWidth() const
{
    return dataGroup() ? dataGroup()->width() : 0;
}

double HDataViewStack::position() const
{
    QQuickItem *group = dataGroup();
    // The origin of a view's content can move away from 0. With originX -400 and contentX 0 the
    // position is 400, which is page 1 at a width of 400.
    return group ? group->property("contentX").toDouble() - group->property("originX").toDouble() : 0;
}

void HDataViewStack::setPosition(double x)
{
    if (QQuickItem *group = dataGroup())
        group->setProperty("contentX", x + group->property("originX").toDouble());
}

void HDataViewStack::setScrollMode(bool pageScrolling, bool interactive)
{
    if (pageScrolling == m_pageScrolling && interactive == m_pagesInteractive)
        return;
    m_pageScrolling = pageScrolling;
    m_pagesInteractive = interactive;
    emit scrollModeChanged();
}

void HDataViewStack::stopAnimation()
{
    if (!m_animation)
        return;
    platform::FrameTicker::instance().cancel(m_animation);
    m_animation = 0;
    // The `animating` property is notified through this signal too.
    emit scrollModeChanged();
}

void HDataViewStack::scrollToIndex(double index, bool animate)
{
    // A new scroll replaces the one under way, even when there is no group to scroll.
    stopAnimation();
    if (!dataGroup())
        return;
    if (index < 0)
        index = 0;
    const double target = index * pageWidth();
    if (!animate) {
        setScrollMode(true, m_pagesInteractive);
        // Watching starts before the move, so that the resulting contentX change updates the
        // factor and index.
        startWatch();
        setPosition(target);
        // Interaction is enabled only once the position is in place.
        setScrollMode(true, true);
        return;
    }
    stopWatch();
    // Page snapping and touch are off while the animation writes contentX itself.
    setScrollMode(false, false);
    auto &ticker = platform::FrameTicker::instance();
    const double from = position();
    const qint64 start = ticker.now();
    const double durationMs = AnimationConfig::DEFAULT_DURATION * 1000.0;
    m_animation = ticker.everyFrame(
        [this, from, target, start, durationMs] {
            // Progress comes from elapsed time, not from a count of frames, and is capped at 1 so
            // that a late frame ends on the target.
            const double t = std::min(1.0, double(platform::FrameTicker::instance().now() - start) / durationMs);
            setPosition(from + (target - from) * m_easing.valueForProgress(t));
            if (t < 1.0)
                return true;
            // Reset before the signals below, so that their handlers see `animating` as false.
            m_animation = 0;
            setScrollMode(true, true);
            startWatch();
            // The last move happened while watching was off, so the factor and index are brought
            // up to date by hand.
            positionChanged();
            return false;
        },
        this);
    // The handle is set only now, so `animating` needs its own notification.
    emit scrollModeChanged();
}

void HDataViewStack::startWatch()
{
    m_watching = true;
}

void HDataViewStack::stopWatch()
{
    m_watching = false;
}

void HDataViewStack::positionChanged()
{
    if (!m_watching)
        return;
    const double w = pageWidth();
    // Without a width there is no page to count; the factor becomes NaN and indexForFactor() turns
    // that into index 0.
    m_factor = w > 0 ? position() / w : std::nan("");
    emit selectedIndexFactorChange();
    updateIndexFromFactor();
}

void HDataViewStack::groupResized()
{
    // Page positions depend on the width: page 2 moves from 800 to 1000 when the width grows from
    // 400 to 500.
    scrollToIndex(m_index, false);
}

void HDataViewStack::dataGroupAttached(QQuickItem *group)
{
    connect(group, &QQuickItem::widthChanged, this, &HDataViewStack::groupResized);
    // The group is known only as a QQuickItem, which has no contentXChanged, so the signal is
    // connected by name.
    connect(group, SIGNAL(contentXChanged()), this, SLOT(positionChanged()));
    scrollToIndex(m_factor, false);
}

void HDataViewStack::dataGroupDetached(QQuickItem *group)
{
    disconnect(group, &QQuickItem::widthChanged, this, &HDataViewStack::groupResized);
    disconnect(group, SIGNAL(contentXChanged()), this, SLOT(positionChanged()));
    stopAnimation();
    stopWatch();
}

void HDataViewStack::scroller_touchInteractionStartHandler()
{
    // A text field being edited on a page gives up the focus.
    if (QQuickItem *s = scroller())
        s->forceActiveFocus();
}

void HDataViewStack::setKeyboardVisible(bool visible)
{
    if (visible == m_keyboardUp)
        return;
    m_keyboardUp = visible;
    emit scrollModeChanged();
}

} // namespace brenlo

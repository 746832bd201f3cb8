#pragma once

#include "brenlo/components/animation/Timeline.h"

#include <QPointer>
#include <QQuickItem>

namespace brenlo {

/**
 * Shared show/hide of the throbbers: show makes the item visible, starts its motion and fades
 * alpha to 1 in 0.3 s; hide fades to 0 and then hides it and stops the motion (at once when it is
 * not on the stage). Starts invisible with alpha 0.
 */
class FadingItem : public QQuickItem
{
    Q_OBJECT
public:
    static constexpr double FADE_DURATION = 0.3;

    explicit FadingItem(QQuickItem *parent = nullptr);
    /** The running fade, or null. */
    Timeline *displayTween() const { return m_fade && m_fade->isActive() ? m_fade : nullptr; }

protected:
    void show();
    void hide(bool onStage);
    virtual void startMotion() = 0;
    virtual void stopMotion() = 0;

private:
    void fadeTo(double target, std::function<void()> done);
    QPointer<Timeline> m_fade;
};

} // namespace brenlo

/*
 * Draws a pop-up's callout from a panel and a blocker that are moved onto the window's content
 * item, above the rest of the scene. attachHost() passes the host's skinState to setSkinState(),
 * which sets the opacity at once on opening and fades it frame by frame on closing. Either path
 * ends in stateChangeComplete, which is wired to the host. The open flag, the alpha and the fade
 * handle carry over between calls, and a running fade is stopped before another change starts.
 */
#include "CalloutSkin.h"

#include "app/components/PopUpContainer.h"
#include "brenlo/components/core/Density.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace ledgerwick {

// The distance is a quarter of the blur, except at 120, where it is 1 for a blur of 6. Class 160
// and any unlisted value take the default.
CalloutSkin::Shadow CalloutSkin::shadowFor(int densityClass)
{
    switch (densityClass) {
    case 640:
        return {32, 8};
    case 480:
        return {24, 6};
    case 320:
        return {16, 4};
    case 240:
        return {12, 3};
    case 120:
        return {6, 1};
    default:
        return {8, 2};
    }
}

// Class 320 has a blur of 16 device pixels, which gives 8 item pixels at a pixel ratio of 2.
double CalloutSkin::shadowBlurPx() const
{
    return shadowBlur() / brenlo::Density::instance()->devicePixelRatio();
}

double CalloutSkin::shadowDistancePx() const
{
    return shadowDistance() / brenlo::Density::instance()->devicePixelRatio();
}

CalloutSkin::CalloutSkin(QQuickItem *parent) : brenlo::Skin(parent)
{
    connect(brenlo::Density::instance(), &brenlo::Density::densityChanged, this, &CalloutSkin::shadowChanged);
    connect(this, &brenlo::Skin::hostComponentChanged, this, &CalloutSkin::attachHost);
}

CalloutSkin::~CalloutSkin()
{
    // The fade's callback uses this skin, so it is cancelled before the members go.
    platform::FrameTicker::instance().cancel(m_fade);
    if (m_window)
        m_window->removeEventFilter(this);
    // The panel stands on the window but belongs to this skin.
    delete m_panel;
    delete m_blocker;
}

void CalloutSkin::componentComplete()
{
    brenlo::Skin::componentComplete();
    // The parts must be found before placeOnWindow(), which skips null ones. An earlier scene
    // change could not move them yet, hence the call below.
    m_panel = findChild<QQuickItem *>(QStringLiteral("panel"));
    m_blocker = findChild<QQuickItem *>(QStringLiteral("modalBlocker"));
    emit panelChanged();
    placeOnWindow(window());
}

void CalloutSkin::itemChange(ItemChange change, const ItemChangeData &data)
{
    brenlo::Skin::itemChange(change, data);
    if (change == ItemSceneChange)
        placeOnWindow(data.window);
}

void CalloutSkin::placeOnWindow(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    // A window being destroyed takes its content item off it first, then lets go of the panel
    // itself. Moving a panel that holds the focus now would clear that focus through a window
    // that is half gone.
    const bool windowGoing
        = m_window && !window && (!m_window->contentItem() || m_window->contentItem()->window() != m_window);
    m_window = window;
    if (windowGoing)
        return;
    // The callout is drawn over everything else in the window, not inside its owner's layout.
    QQuickItem *target = window ? window->contentItem() : this;
    for (QQuickItem *item : {m_blocker.data(), m_panel.data()}) {
        if (!item)
            continue;
        // Only the visual parent changes. Without a window the parts return to the skin at z 0.
        item->setParentItem(target);
        item->setZ(window ? 10000 : 0);
    }
    if (window)
        window->installEventFilter(this);
}

bool CalloutSkin::eventFilter(QObject *watched, QEvent *event)
{
    // Modal callouts hear outside presses through their blocker; the others here.
    if (watched == m_window && m_host && m_host->shown() && !m_host->modal() && m_panel
        && event->type() == QEvent::MouseButtonPress) {
        // contains() expects the panel's own coordinates, so the scene position is mapped first.
        // The press is not swallowed here: the event still goes to the base filter.
        const QPointF p = m_panel->mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition());
        if (!m_panel->contains(p))
            m_host->pressOutside();
    }
    return brenlo::Skin::eventFilter(watched, event);
}

void CalloutSkin::attachHost()
{
    auto *host = qobject_cast<PopUpContainer *>(hostComponent());
    if (host == m_host)
        return;
    if (m_host) {
        disconnect(m_host, nullptr, this, nullptr);
        disconnect(this, &CalloutSkin::stateChangeComplete, m_host, nullptr);
    }
    m_host = host;
    if (host) {
        host->setSkinFadesOut(true);
        connect(
            host, &brenlo::SkinnableComponent::skinStateChanged, this, [this] { setSkinState(m_host->skinState()); });
        // Connected before the first setSkinState(), because that call can report its end at once.
        connect(this, &CalloutSkin::stateChangeComplete, host, &PopUpContainer::skinStateChangeComplete);
        setSkinState(host->skinState());
    }
}

void CalloutSkin::setDensityClass(int densityClass)
{
    if (densityClass == m_densityClass)
        return;
    m_densityClass = densityClass;
    emit shadowChanged();
}

void CalloutSkin::setAlpha(double alpha, bool layer)
{
    if (alpha == m_alpha && layer == m_fadeLayer)
        return;
    m_alpha = alpha;
    m_fadeLayer = layer;
    emit alphaChanged();
}

void CalloutSkin::stopFade()
{
    if (!m_fade)
        return;
    platform::FrameTicker::instance().cancel(m_fade);
    m_fade = 0;
}

void CalloutSkin::setSkinState(const QString &state)
{
    const bool opening = state == QLatin1String("normal") || state == QLatin1String("disabled");
    const bool changed = state != m_state;
    m_state = state;
    // A second closing state during a fade finds m_open already false and takes the lower path:
    // the alpha drops to 0 and the end is reported immediately.
    if (!opening && m_open) {
        // Fade out, then report the end of the change.
        m_open = false;
        stopFade();
        auto &ticker = platform::FrameTicker::instance();
        const qint64 start = ticker.now();
        // Fading from the current alpha avoids a jump. A disabled callout starts at 0.5 and is at
        // 0.375 after 50 ms.
        const double from = m_alpha;
        setAlpha(from, true);
        m_fade = ticker.everyFrame(
            [this, start, from] {
                const double t = std::min(1.0, double(platform::FrameTicker::instance().now() - start) / FADE_MS);
                setAlpha(from * (1 - t), true);
                if (t < 1)
                    return true;
                // Cleared before the signal, so a listener sees no running fade and can start a
                // new one without its handle being overwritten.
                m_fade = 0;
                emit stateChangeComplete();
                return false;
            },
            this);
        emit skinStateChanged();
        return;
    }
    m_open = opening;
    stopFade();
    if (state == QLatin1String("disabled"))
        setAlpha(0.5, true);
    else if (state == QLatin1String("normal"))
        setAlpha(1, false);
    else
        setAlpha(0, false);
    if (changed)
        emit skinStateChanged();
    // Sent even when the state is unchanged, unlike skinStateChanged.
    emit stateChangeComplete();
}

} // namespace ledgerwick

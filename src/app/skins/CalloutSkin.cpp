#include "CalloutSkin.h"

#include "app/components/PopUpContainer.h"

namespace ledgerwick {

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

CalloutSkin::CalloutSkin(QQuickItem *parent) : brenlo::Skin(parent)
{
    connect(this, &brenlo::Skin::hostComponentChanged, this, &CalloutSkin::attachHost);
}

CalloutSkin::~CalloutSkin()
{
    platform::FrameTicker::instance().cancel(m_fade);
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
        connect(host, &brenlo::SkinnableComponent::skinStateChanged, this,
                [this] { setSkinState(m_host->skinState()); });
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
    if (!opening && m_open) {
        // Fade out, then report the end of the change.
        m_open = false;
        stopFade();
        auto &ticker = platform::FrameTicker::instance();
        const qint64 start = ticker.now();
        const double from = m_alpha;
        setAlpha(from, true);
        m_fade = ticker.everyFrame([this, start, from] {
            const double t = std::min(1.0, double(platform::FrameTicker::instance().now() - start) / FADE_MS);
            setAlpha(from * (1 - t), true);
            if (t < 1)
                return true;
            m_fade = 0;
            emit stateChangeComplete();
            return false;
        }, this);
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
    emit stateChangeComplete();
}

} // namespace ledgerwick

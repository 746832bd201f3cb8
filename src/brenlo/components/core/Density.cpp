/*
 * Derives a density class, a scale and the choice of bitmap caching from the primary screen's
 * pixel ratio. An override replaces both dpi and ratio while its dpi is above zero.
 */
#include "Density.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>

namespace brenlo {

Density::Density(QObject *parent) : QObject(parent)
{ }

Density *Density::instance()
{
    static Density *d = new Density; // lives for the whole run
    return d;
}

Density *Density::create(QQmlEngine *, QJSEngine *)
{
    Density *d = instance();
    QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
    return d;
}

// Picks the nearest class: each limit lies midway between two classes, and a value on it goes up,
// so 140 gives 160.
int Density::densityClass(double dpi)
{
    if (dpi < 140)
        return 120;
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    if (dpi < 400)
        return 320;
    if (dpi < 560)
        return 480;
    return 640;
}

double Density::devicePixelRatio() const
{
    if (m_overrideDpi > 0)
        return m_overrideRatio;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool Density::bitmapCachingIn(const QQuickWindow *window) const
{
    // The renderer matters only at other ratios, where the software one rules caching out.
    if (devicePixelRatio() == 1.0)
        return true;
    if (!window)
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if ((window = qobject_cast<QQuickWindow *>(w)))
                break;
    // The software scene graph is picked when a window is made (no OpenGL), so ask a window first.
    const auto api = window ? window->rendererInterface()->graphicsApi() : QQuickWindow::graphicsApi();
    return api != QSGRendererInterface::Software;
}

int Density::runtimeDPI() const
{
    if (m_overrideDpi > 0)
        return m_overrideDpi;
    // Ratio 1 counts as 160 dpi, so 1.5 gives 240 and 3 gives 480.
    return densityClass(160.0 * devicePixelRatio());
}

double Density::scale() const
{
    // Qt applies the pixel ratio itself, so it is divided out. Ratios 1 and 2 both give 160 /
    // APPLICATION_DPI; 1.75 rounds up to class 320 and gives about 183 / APPLICATION_DPI.
    return double(runtimeDPI()) / (APPLICATION_DPI * devicePixelRatio());
}

void Density::setOverride(int runtimeDpi, double devicePixelRatio)
{
    // Zero or less ends the override.
    m_overrideDpi = runtimeDpi;
    m_overrideRatio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    emit densityChanged();
}

} // namespace brenlo

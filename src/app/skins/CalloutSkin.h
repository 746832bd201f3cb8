#pragma once

#include "app/components/PopUpContainer.h"
#include "brenlo/components/core/Skin.h"
#include "platform/ticker/FrameTicker.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The app's callout skin: content on a plain background with a drop shadow sized by the screen's
 * density class, no arrow, and a 200 ms fade when the callout closes.
 */
class CalloutSkin : public brenlo::Skin
{
    Q_OBJECT
    QML_ELEMENT
    /** The pop-up it draws: hostComponent as a PopUpContainer. */
    Q_PROPERTY(ledgerwick::PopUpContainer *popUp READ popUp NOTIFY hostComponentChanged)
    Q_PROPERTY(int densityClass READ densityClass WRITE setDensityClass NOTIFY shadowChanged)
    Q_PROPERTY(double shadowBlur READ shadowBlur NOTIFY shadowChanged)
    Q_PROPERTY(double shadowDistance READ shadowDistance NOTIFY shadowChanged)
    /** The table's blur and distance are device pixels of the density class: these are item pixels. */
    Q_PROPERTY(double shadowBlurPx READ shadowBlurPx NOTIFY shadowChanged)
    Q_PROPERTY(double shadowDistancePx READ shadowDistancePx NOTIFY shadowChanged)
    Q_PROPERTY(double shadowAlpha READ shadowAlpha CONSTANT)
    Q_PROPERTY(double shadowAngle READ shadowAngle CONSTANT)
    Q_PROPERTY(QString skinState READ skinState WRITE setSkinState NOTIFY skinStateChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY skinStateChanged)
    /** The whole skin's opacity: faded out on close, 0.5 when disabled. */
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
    /** Drawn as one layer (while fading, when disabled, or under a background alpha below 1). */
    Q_PROPERTY(bool layered READ layered NOTIFY alphaChanged)
    Q_PROPERTY(QString contentBackgroundAppearance MEMBER m_appearance NOTIFY stylesChanged)
    Q_PROPERTY(QColor contentBackgroundColor MEMBER m_backgroundColor NOTIFY stylesChanged)
    Q_PROPERTY(double contentBackgroundAlpha MEMBER m_backgroundAlpha NOTIFY stylesChanged)
    Q_PROPERTY(double backgroundAlpha MEMBER m_layerAlpha NOTIFY stylesChanged)
    /** False with the appearance "none": no background fill and no content mask. */
    Q_PROPERTY(bool drawsBackground READ drawsBackground NOTIFY stylesChanged)
    /** The drawn callout ("panel") and the press catcher of modal callouts ("modalBlocker") stand on the window. */
    Q_PROPERTY(QQuickItem *panel READ panel NOTIFY panelChanged)
public:
    static constexpr int FADE_MS = 200;

    struct Shadow
    {
        double blur;
        double distance;
    };
    /** The drop shadow for a screen density class (120, 160, 240, 320, 480, 640). */
    static Shadow shadowFor(int densityClass);

    explicit CalloutSkin(QQuickItem *parent = nullptr);
    ~CalloutSkin() override;

    PopUpContainer *popUp() const { return m_host; }
    int densityClass() const { return m_densityClass; }
    void setDensityClass(int densityClass);
    double shadowBlur() const { return shadowFor(m_densityClass).blur; }
    double shadowDistance() const { return shadowFor(m_densityClass).distance; }
    double shadowBlurPx() const;
    double shadowDistancePx() const;
    double shadowAlpha() const { return 0.8; }
    double shadowAngle() const { return 90; }
    QString skinState() const { return m_state; }
    void setSkinState(const QString &state);
    bool isOpen() const { return m_open; }
    double alpha() const { return m_alpha; }
    bool layered() const { return m_fadeLayer || m_layerAlpha < 1; }
    bool drawsBackground() const { return m_appearance != QLatin1String("none"); }
    bool fading() const { return m_fade != 0; }
    QQuickItem *panel() const { return m_panel; }

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void shadowChanged();
    void panelChanged();
    void skinStateChanged();
    void alphaChanged();
    void stylesChanged();
    void stateChangeComplete();

private:
    void attachHost();
    void placeOnWindow(QQuickWindow *window);
    void stopFade();
    void setAlpha(double alpha, bool layer);
    void finishChange();

    QPointer<PopUpContainer> m_host;
    QPointer<QQuickItem> m_panel;
    QPointer<QQuickItem> m_blocker;
    QPointer<QQuickWindow> m_window;
    int m_densityClass = 320;
    QString m_state = QStringLiteral("closed");
    bool m_open = false;
    double m_alpha = 0;
    bool m_fadeLayer = false;
    platform::FrameTicker::Handle m_fade = 0;
    QString m_appearance = QStringLiteral("flat");
    QColor m_backgroundColor = Qt::white;
    double m_backgroundAlpha = 1;
    double m_layerAlpha = 1;
};

} // namespace ledgerwick

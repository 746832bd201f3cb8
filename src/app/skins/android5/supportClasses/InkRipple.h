#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace brenlo {
class Timeline;
}

namespace ledgerwick {

/**
 * The expanding circle of a touch: it grows from the touch point to its diameter while fading
 * from 0.4 to 0.2, and fades out and leaves its holder once released.
 */
class InkRipple : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool isMouseDown READ isMouseDown WRITE setIsMouseDown NOTIFY isMouseDownChanged)
    Q_PROPERTY(QColor color READ color CONSTANT)
public:
    static constexpr double START_ALPHA = 0.4;
    static constexpr double GROWN_ALPHA = 0.2;
    static constexpr int FADE_MS = 400;

    /** A ripple centred on (x, y) of `holder`, added there and growing at once. */
    InkRipple(double x, double y, double diameter = 200, quint32 color = 0x999999, int growMs = 400,
        QQuickItem *holder = nullptr);
    ~InkRipple() override;

    bool isMouseDown() const { return m_isMouseDown; }
    void setIsMouseDown(bool down);
    QColor color() const { return m_color; }
    double diameter() const { return m_diameter; }
    /** The growth is still running. */
    bool isGrowing() const;
    /** The fade-out has begun. */
    bool isFading() const { return m_fading; }

    /** End of the growth: a released ripple fades out. */
    void onGrowed();
    /** Released: fades out (over the rest of the growth, or in 400 ms) and then leaves its holder. */
    void destroy(bool immediate = false);
    /** End of the fade: leaves its holder if it is still there. */
    void onTransparent();

    void paint(QPainter *painter) override;

signals:
    void isMouseDownChanged();
    /** The ripple has faded out and left its holder. */
    void transparent();

private:
    void onGrowthEnd();

    double m_x0, m_y0, m_diameter;
    QColor m_color;
    bool m_isMouseDown = true;
    /** The end value of the growth's alpha path; 0 once released during the growth. */
    double m_alphaEnd = GROWN_ALPHA;
    bool m_listenGrowth = true;
    bool m_fadeWithGrowth = false;
    bool m_fading = false;
    QPointer<QQuickItem> m_owner;
    brenlo::Timeline *m_grow = nullptr;
    brenlo::Timeline *m_fade = nullptr;
};

} // namespace ledgerwick

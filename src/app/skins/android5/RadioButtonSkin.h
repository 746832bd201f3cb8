#pragma once

#include "brenlo/components/core/Skin.h"
#include "supportClasses/InkRipple.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

namespace brenlo {
class Timeline;
}

namespace ledgerwick {

/**
 * A radio button drawn in code: a ring on the `icon` surface, the selected dot that grows in
 * `centerCircles`, and a touch ripple in `inkHolder`. Sizes are authored pixels of the
 * application's density (320 dpi: ring radius 16, line 4, dot 17, ripple 96).
 */
class RadioButtonSkin : public brenlo::Skin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double minSize READ minSize CONSTANT)
    Q_PROPERTY(double iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(double iconHeight READ iconHeight CONSTANT)
    Q_PROPERTY(double innerWidth READ innerWidth CONSTANT)
    Q_PROPERTY(double centerCircle READ centerCircle CONSTANT)
    Q_PROPERTY(double outerWidth READ outerWidth CONSTANT)
    Q_PROPERTY(QQuickItem *icon READ icon CONSTANT)
    Q_PROPERTY(QQuickItem *inkHolder READ inkHolder CONSTANT)
    Q_PROPERTY(QQuickItem *centerCircles READ centerCircles CONSTANT)
    // Styles.
    Q_PROPERTY(QColor chromeColor MEMBER m_chromeColor NOTIFY stylesChanged)
    Q_PROPERTY(double backgroundAlpha MEMBER m_backgroundAlpha NOTIFY stylesChanged)
    Q_PROPERTY(QColor selectColor MEMBER m_selectColor NOTIFY stylesChanged)
    Q_PROPERTY(QColor unselectColor MEMBER m_unselectColor NOTIFY stylesChanged)
    Q_PROPERTY(QColor disabledColor MEMBER m_disabledColor NOTIFY stylesChanged)
    Q_PROPERTY(QColor inkColor MEMBER m_inkColor NOTIFY stylesChanged)
public:
    /** The focus highlight leaves these parts out. */
    static const QStringList focusExclusions;

    /** The sizes of one authoring density. */
    struct Metrics
    {
        double gap, minSize, icon, centerCircle, outerWidth, innerWidth;
    };
    static Metrics metricsFor(double applicationDpi);

    explicit RadioButtonSkin(QQuickItem *parent = nullptr);
    ~RadioButtonSkin() override;

    double gap() const { return m_metrics.gap; }
    double minSize() const { return m_metrics.minSize; }
    double iconWidth() const { return m_metrics.icon; }
    double iconHeight() const { return m_metrics.icon; }
    double innerWidth() const { return m_metrics.innerWidth; }
    double centerCircle() const { return m_metrics.centerCircle; }
    double outerWidth() const { return m_metrics.outerWidth; }
    QQuickItem *icon() const;
    QQuickItem *inkHolder() const { return m_inkHolder; }
    QQuickItem *centerCircles() const { return m_centerCircles; }
    InkRipple *currentRipple() const { return m_currentRipple; }
    /** The selected dot (whether or not it is shown). */
    QQuickItem *dot() const;

    /** What the icon surface draws: rings and discs, in drawing order (authored pixels). */
    struct Shape
    {
        bool disc;
        double radius;
        double lineWidth;
        QColor color;
        double alpha;
    };
    QList<Shape> iconDrawing() const;

protected:
    /** Redraws the ring for the current state. */
    void drawRadioBtn(double width, double height);
    void destroyRipples();

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

signals:
    void stylesChanged();

private:
    void onStateChanged();
    void layoutChildren();
    void addDot();
    void startRipple();
    double dp() const;

    Metrics m_metrics;
    class Surface;
    class Dot;
    Surface *m_icon = nullptr;
    QQuickItem *m_inkHolder = nullptr;
    QQuickItem *m_centerCircles = nullptr;
    Dot *m_dot = nullptr;
    brenlo::Timeline *m_grow = nullptr;
    QPointer<InkRipple> m_currentRipple;
    bool m_built = false;

    QColor m_chromeColor = Qt::white;
    double m_backgroundAlpha = 0;
    QColor m_selectColor = QColor(0x3b, 0xa8, 0x39);
    QColor m_unselectColor = QColor(0x75, 0x75, 0x75);
    QColor m_disabledColor = QColor(0xbb, 0xbb, 0xbb);
    QColor m_inkColor = QColor(0x99, 0x99, 0x99);
};

} // namespace ledgerwick

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>

namespace ledgerwick {

/**
 * Draws the highlighted wedge of a pie over the chart set's own drawing: the wedge filled, its
 * arcs bordered by a 10 px white stroke and its radial edges in the radial stroke. Lay it over
 * the pie's chart view; `showSlice` takes the geometry of a slice, `highlighted` false hides it.
 */
class PieChartWedgeRenderer : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The wedge is in the roll-over state; in every other state nothing is drawn here. */
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY wedgeChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY wedgeChanged)
    Q_PROPERTY(double outerRadius READ outerRadius WRITE setOuterRadius NOTIFY wedgeChanged)
    Q_PROPERTY(double innerRadius READ innerRadius WRITE setInnerRadius NOTIFY wedgeChanged)
    /** Radians, counter-clockwise from the 3 o'clock direction. */
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY wedgeChanged)
    Q_PROPERTY(double arcAngle READ arcAngle WRITE setArcAngle NOTIFY wedgeChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY wedgeChanged)
    /** The "radialStroke" style of the chart. */
    Q_PROPERTY(QColor radialStrokeColor READ radialStrokeColor WRITE setRadialStrokeColor NOTIFY wedgeChanged)
    Q_PROPERTY(double radialStrokeWidth READ radialStrokeWidth WRITE setRadialStrokeWidth NOTIFY wedgeChanged)
public:
    static constexpr double BORDER_WIDTH = 10;

    /** One stroked run of the wedge's outline. */
    struct Stroke
    {
        bool white = false; // the 10 px white border, else the radial stroke
        QList<QPointF> points;
    };
    struct Outline
    {
        QList<Stroke> strokes;
        QList<QPointF> fill; // the filled area, in drawing order
    };

    explicit PieChartWedgeRenderer(QQuickItem *parent = nullptr);

    /**
     * The outline of a wedge: from the outer end point (angle a0 + a) through the centre (a full
     * pie) or along the inner arc back to a0 (a ring), to the outer start point, then the outer
     * arc to a0 + a. A point at angle t and radius q is (O.x + q cos t, O.y - q sin t).
     */
    static Outline outline(QPointF origin, double outerRadius, double innerRadius, double startAngle, double arcAngle);

    /**
     * Takes the geometry of a slice of the chart set's pie (a QPieSlice) drawn by `chartView`
     * (its `plotArea`), in this item's coordinates.
     */
    Q_INVOKABLE void showSlice(QObject *slice, QQuickItem *chartView);

    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool v);
    QPointF origin() const { return m_origin; }
    void setOrigin(QPointF v);
    double outerRadius() const { return m_outerRadius; }
    void setOuterRadius(double v);
    double innerRadius() const { return m_innerRadius; }
    void setInnerRadius(double v);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double v);
    double arcAngle() const { return m_arcAngle; }
    void setArcAngle(double v);
    QColor fill() const { return m_fill; }
    void setFill(const QColor &v);
    QColor radialStrokeColor() const { return m_radialStrokeColor; }
    void setRadialStrokeColor(const QColor &v);
    double radialStrokeWidth() const { return m_radialStrokeWidth; }
    void setRadialStrokeWidth(double v);

    void paint(QPainter *painter) override;

signals:
    void wedgeChanged();

private:
    template<class T> void set(T &member, const T &v);

    bool m_highlighted = false;
    QPointF m_origin;
    double m_outerRadius = 0;
    double m_innerRadius = 0;
    double m_startAngle = 0;
    double m_arcAngle = 0;
    QColor m_fill;
    QColor m_radialStrokeColor = QColor(0xD5, 0xD5, 0xD5);
    double m_radialStrokeWidth = 2;
};

} // namespace ledgerwick

#pragma once

#include "DynamicChartDrawMode.h"
#include "DynamicChartEngine.h"
#include "DynamicChartSeries.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace ledgerwick {

/**
 * The app's chart of values by date: series drawn over a window of point indices as bars or as a
 * filled area under a line, on a value grid; a drag pans the window, pinch steps (`zoom`) widen
 * or narrow it. The geometry comes from `DynamicChartEngine`; this item only paints it and makes
 * the date and value labels its companions show. `COMPLETE` ends each rebuild's grid step,
 * `CHANGE` every redraw.
 */
class DynamicChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /** An array of DynamicChartSeries, drawn in array order; null for none. */
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(ledgerwick::DynamicChartDrawMode *drawMode READ drawMode WRITE setDrawMode NOTIFY drawModeChanged)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY startIndexChanged)
    Q_PROPERTY(int endIndex READ endIndex WRITE setEndIndex NOTIFY endIndexChanged)
    Q_PROPERTY(bool drawStacked READ drawStacked WRITE setDrawStacked NOTIFY drawStackedChanged)
    /** Choose bars or line by the window's length alone. */
    Q_PROPERTY(bool autoDraw READ autoDraw WRITE setAutoDraw NOTIFY autoDrawChanged)
    /** While false, updateSeries does nothing. */
    Q_PROPERTY(bool updateOnResize READ updateOnResize WRITE setUpdateOnResize NOTIFY updateOnResizeChanged)
    Q_PROPERTY(QObject *xFieldFormatter READ xFieldFormatter WRITE setXFieldFormatter NOTIFY xFieldFormatterChanged)
    Q_PROPERTY(QObject *yFieldFormatter READ yFieldFormatter WRITE setYFieldFormatter NOTIFY yFieldFormatterChanged)
    /** The "thousands" text while the value labels are in thousands, else empty. */
    Q_PROPERTY(QString hAxisUnitsMultyplier READ hAxisUnitsMultyplier NOTIFY hAxisUnitsMultyplierChanged)
    /** Date labels of the last redraw: maps of text, x and width. */
    Q_PROPERTY(QVariantList vAxisLabels READ vAxisLabels NOTIFY CHANGE)
    /** Value labels of the last rebuild: maps of text and y (the label's top). */
    Q_PROPERTY(QVariantList hAxisLabels READ hAxisLabels NOTIFY COMPLETE)
    Q_PROPERTY(double minValue READ minValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxAbsValue READ maxAbsValue NOTIFY rangeChanged)
    Q_PROPERTY(QColor lineStroke READ lineStroke WRITE setLineStroke NOTIFY strokesChanged)
    Q_PROPERTY(double lineStrokeWeight READ lineStrokeWeight WRITE setLineStrokeWeight NOTIFY strokesChanged)
    Q_PROPERTY(QColor lineStrokeBold READ lineStrokeBold WRITE setLineStrokeBold NOTIFY strokesChanged)
    Q_PROPERTY(
        double lineStrokeBoldWeight READ lineStrokeBoldWeight WRITE setLineStrokeBoldWeight NOTIFY strokesChanged)
    /** Layout insets of the chart in its parent; the label row and column take them over. */
    Q_PROPERTY(double leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(double rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    Q_PROPERTY(double topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    /** The ".black" colour and the ".h3" size (in item pixels) of every text the chart makes. */
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY fontSizeChanged)
    /** Item pixels per authored pixel (the screen's density). */
    Q_PROPERTY(double densityScale READ densityScale WRITE setDensityScale NOTIFY fontSizeChanged)
public:
    explicit DynamicChart(QQuickItem *parent = nullptr);
    ~DynamicChart() override;

    QVariant series() const;
    void setSeries(const QVariant &v);
    /** The series as C++ sees them; empty for none. */
    QList<DynamicChartSeries *> seriesList() const;
    void setSeriesList(const QList<DynamicChartSeries *> &series);
    DynamicChartDrawMode *drawMode() const { return m_drawMode; }
    void setDrawMode(DynamicChartDrawMode *v);
    int startIndex() const { return m_engine.startIndex; }
    void setStartIndex(int v);
    int endIndex() const { return m_engine.endIndex; }
    void setEndIndex(int v);
    bool drawStacked() const { return m_engine.drawStacked; }
    void setDrawStacked(bool v);
    bool autoDraw() const { return m_engine.autoDraw; }
    void setAutoDraw(bool v);
    bool updateOnResize() const { return m_updateOnResize; }
    void setUpdateOnResize(bool v);
    QObject *xFieldFormatter() const { return m_xFieldFormatter; }
    void setXFieldFormatter(QObject *v);
    QObject *yFieldFormatter() const { return m_yFieldFormatter; }
    void setYFieldFormatter(QObject *v);
    QString hAxisUnitsMultyplier() const { return m_hAxisUnitsMultyplier; }
    QVariantList vAxisLabels() const;
    QVariantList hAxisLabels() const;
    double minValue() const { return m_engine.minValue; }
    double maxValue() const { return m_engine.maxValue; }
    double maxAbsValue() const { return m_engine.maxAbsValue; }
    QColor lineStroke() const { return m_lineStroke; }
    void setLineStroke(const QColor &v);
    double lineStrokeWeight() const { return m_lineStrokeWeight; }
    void setLineStrokeWeight(double v);
    QColor lineStrokeBold() const { return m_lineStrokeBold; }
    void setLineStrokeBold(const QColor &v);
    double lineStrokeBoldWeight() const { return m_lineStrokeBoldWeight; }
    void setLineStrokeBoldWeight(double v);
    double leftInset() const { return m_insets[0]; }
    void setLeftInset(double v) { setInset(0, v); }
    double rightInset() const { return m_insets[1]; }
    void setRightInset(double v) { setInset(1, v); }
    double topInset() const { return m_insets[2]; }
    void setTopInset(double v) { setInset(2, v); }
    double bottomInset() const { return m_insets[3]; }
    void setBottomInset(double v) { setInset(3, v); }
    QColor textColor() const;
    double fontSize() const;
    double densityScale() const { return m_engine.scale; }
    void setDensityScale(double v);

    /** The geometry of the last rebuild and redraw. */
    const DynamicChartEngine &engine() const { return m_engine; }
    double zoomLevel() const { return m_engine.zoomLevel; }
    int numDataPoints() const { return m_engine.numDataPoints; }

    /** Rebuilds range, grid, value labels and outlines from the series and redraws the window. */
    Q_INVOKABLE void updateSeries(const QVariant &event = QVariant());
    /** One pinch step: the gesture's horizontal scale change since the last step. */
    Q_INVOKABLE void zoom(double scale);
    /** Drops everything drawn and the series, and stops following presses and resizes. */
    void destroy();

    /** The "thousands" text of the value labels. */
    static QString thousandsText();

    void paint(QPainter *painter) override;

signals:
    /** The end of a rebuild's grid step. */
    void COMPLETE();
    /** The end of every redraw. */
    void CHANGE();
    void seriesChanged();
    void drawModeChanged();
    void startIndexChanged();
    void endIndexChanged();
    void drawStackedChanged();
    void autoDrawChanged();
    void updateOnResizeChanged();
    void xFieldFormatterChanged();
    void yFieldFormatterChanged();
    void hAxisUnitsMultyplierChanged();
    void rangeChanged();
    void strokesChanged();
    void insetsChanged();
    void fontSizeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    // The pan's steps, also for subclasses.
    virtual void mouseDownHandler(double x);
    virtual void mouseMoveHandler(double x);
    virtual void mouseUpHandler();

private:
    void redraw();
    void setWindow(int start, int end);
    void setInset(int i, double v);
    QString formatValue(double v) const;
    QString formatDate(const QDateTime &d) const;

    QList<QPointer<DynamicChartSeries>> m_series;
    bool m_hasSeriesArray = false;
    QPointer<DynamicChartDrawMode> m_drawMode;
    DynamicChartDrawMode *m_defaultDrawMode;
    bool m_updateOnResize = true;
    bool m_completed = false;
    bool m_destroyed = false;
    QPointer<QObject> m_xFieldFormatter;
    QPointer<QObject> m_yFieldFormatter;
    QString m_hAxisUnitsMultyplier;
    QColor m_lineStroke;
    double m_lineStrokeWeight = 1;
    QColor m_lineStrokeBold;
    double m_lineStrokeBoldWeight = 2;
    double m_insets[4] = {0, 0, 0, 0};
    DynamicChartEngine m_engine;
};

} // namespace ledgerwick

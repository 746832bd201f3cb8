#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One series of the time-series chart: dated points (maps or objects) whose value and date sit
 * in the members named by `yField` and `xField`. The range is worked out when `dataProvider` is
 * set, so `yField` comes first.
 */
class DynamicChartSeries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The points in drawing order: an array, a list collection, or null for none. */
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QString xField READ xField WRITE setXField NOTIFY xFieldChanged)
    Q_PROPERTY(QString yField READ yField WRITE setYField NOTIFY yFieldChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    /** Least and greatest value of the collection; NaN until one is set. */
    Q_PROPERTY(double minValue READ minValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY rangeChanged)
    /** A disabled series takes no part in the range, the drawing or the min/max box. */
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    /** The fill's opacity when the chart has more than one series. */
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(QObject *xFieldFormatter READ xFieldFormatter WRITE setXFieldFormatter NOTIFY xFieldFormatterChanged)
    Q_PROPERTY(QObject *yFieldFormatter READ yFieldFormatter WRITE setYFieldFormatter NOTIFY yFieldFormatterChanged)
public:
    explicit DynamicChartSeries(QObject *parent = nullptr);

    QVariant dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant &v);
    QString xField() const { return m_xField; }
    void setXField(const QString &v);
    QString yField() const { return m_yField; }
    void setYField(const QString &v);
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &v);
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &v);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &v);
    double alpha() const { return m_alpha; }
    void setAlpha(double v);
    QObject *xFieldFormatter() const { return m_xFieldFormatter; }
    void setXFieldFormatter(QObject *v);
    QObject *yFieldFormatter() const { return m_yFieldFormatter; }
    void setYFieldFormatter(QObject *v);

    /** Whether a collection is set (an empty one counts). */
    bool hasCollection() const { return m_hasCollection; }
    int pointCount() const { return int(m_points.size()); }
    /** Point j's value as a number; NaN when it is missing or no number. */
    double valueAt(int j) const;
    /** Point j's date; invalid when it is no date. */
    QDateTime dateAt(int j) const;

    /** A point's member read as a number, as the chart reads it (empty text counts as 0). */
    static double toNumber(const QVariant &v);
    /** A member of a point: a map's entry or an object's property. */
    static QVariant member(const QVariant &point, const QString &name);

signals:
    /** The change event: a new collection was set. */
    void CHANGE();
    void dataProviderChanged();
    void xFieldChanged();
    void yFieldChanged();
    void displayNameChanged();
    void rangeChanged();
    void enabledChanged();
    void strokeColorChanged();
    void fillColorChanged();
    void alphaChanged();
    void xFieldFormatterChanged();
    void yFieldFormatterChanged();

private:
    QVariant m_dataProvider;
    QVariantList m_points;
    bool m_hasCollection = false;
    QString m_xField;
    QString m_yField;
    QString m_displayName;
    double m_minValue;
    double m_maxValue;
    bool m_enabled = true;
    QColor m_strokeColor = Qt::white;
    QColor m_fillColor;
    double m_alpha = 1;
    QPointer<QObject> m_xFieldFormatter;
    QPointer<QObject> m_yFieldFormatter;
};

} // namespace ledgerwick

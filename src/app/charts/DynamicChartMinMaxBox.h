#pragma once

#include "DynamicChart.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/** The current, greatest, least and average per-index total of the chart's visible window. */
class DynamicChartMinMaxBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The chart it follows (its change event). */
    Q_PROPERTY(ledgerwick::DynamicChart *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString currentValue READ currentValue NOTIFY valuesChanged)
    Q_PROPERTY(QString maxValue READ maxValue NOTIFY valuesChanged)
    Q_PROPERTY(QString minValue READ minValue NOTIFY valuesChanged)
    Q_PROPERTY(QString avgValue READ avgValue NOTIFY valuesChanged)
    Q_PROPERTY(QString unitsString READ unitsString WRITE setUnitsString NOTIFY unitsChanged)
    Q_PROPERTY(bool showUnitsOnValues READ showUnitsOnValues WRITE setShowUnitsOnValues NOTIFY unitsChanged)
    /** The units text the value labels show. */
    Q_PROPERTY(QString unitsStringForValues READ unitsStringForValues NOTIFY unitsChanged)
    Q_PROPERTY(QString preString READ preString WRITE setPreString NOTIFY preStringChanged)
    Q_PROPERTY(QObject *formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    Q_PROPERTY(QString maxCaption READ maxCaption CONSTANT)
    Q_PROPERTY(QString minCaption READ minCaption CONSTANT)
    Q_PROPERTY(QString avgCaption READ avgCaption CONSTANT)
public:
    /** The per-index totals of a window, as numbers. */
    struct Summary
    {
        bool any = false;
        double current = 0;
        double max = 0;
        double min = 0;
        double avg = 0;
    };

    explicit DynamicChartMinMaxBox(QQuickItem *parent = nullptr);

    /**
     * The totals of the window [start, end) over the enabled series with a collection; 0 counts,
     * values that are no numbers do not.
     */
    static Summary summarize(const QList<DynamicChartSeries *> &series, int start, int end);

    DynamicChart *source() const { return m_source; }
    void setSource(DynamicChart *chart);
    QString currentValue() const { return m_current; }
    QString maxValue() const { return m_max; }
    QString minValue() const { return m_min; }
    QString avgValue() const { return m_avg; }
    QString unitsString() const { return m_unitsString; }
    void setUnitsString(const QString &v);
    bool showUnitsOnValues() const { return m_showUnitsOnValues; }
    void setShowUnitsOnValues(bool v);
    QString unitsStringForValues() const { return m_unitsStringForValues; }
    QString preString() const { return m_preString; }
    void setPreString(const QString &v);
    QObject *formatter() const { return m_formatter; }
    void setFormatter(QObject *v);
    QString maxCaption() const;
    QString minCaption() const;
    QString avgCaption() const;

    /** Works the four values out from the chart's window (its change event). */
    Q_INVOKABLE void refresh();

signals:
    void sourceChanged();
    void valuesChanged();
    void unitsChanged();
    void preStringChanged();
    void formatterChanged();

private:
    QString format(double v) const;

    QPointer<DynamicChart> m_source;
    QString m_current;
    QString m_max;
    QString m_min;
    QString m_avg;
    QString m_unitsString;
    bool m_showUnitsOnValues = true;
    QString m_unitsStringForValues;
    QString m_preString;
    QPointer<QObject> m_formatter;
};

} // namespace ledgerwick

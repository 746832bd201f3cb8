#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One full-width legend row of a pie wedge: swatch, caption, share and amount (set by the report). */
class ChartLegendItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString labelString READ labelString WRITE setLabelString NOTIFY labelStringChanged)
    /** The share as a percent text. */
    Q_PROPERTY(QString valueString READ valueString WRITE setValueString NOTIFY valueStringChanged)
    /** The amount as a money text. */
    Q_PROPERTY(QString valueString1 READ valueString1 WRITE setValueString1 NOTIFY valueString1Changed)
    /** The wedge's item of the chart set. */
    Q_PROPERTY(QVariant chartItem READ chartItem WRITE setChartItem NOTIFY chartItemChanged)
public:
    explicit ChartLegendItem(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    QColor color() const { return m_color; }
    void setColor(const QColor &v);
    QString labelString() const { return m_labelString; }
    void setLabelString(const QString &v);
    QString valueString() const { return m_valueString; }
    void setValueString(const QString &v);
    QString valueString1() const { return m_valueString1; }
    void setValueString1(const QString &v);
    QVariant chartItem() const { return m_chartItem; }
    void setChartItem(const QVariant &v);

signals:
    void colorChanged();
    void labelStringChanged();
    void valueStringChanged();
    void valueString1Changed();
    void chartItemChanged();

private:
    QColor m_color;
    QString m_labelString;
    QString m_valueString;
    QString m_valueString1;
    QVariant m_chartItem;
};

} // namespace ledgerwick

#pragma once

#include "ReportView.h"
#include "platform/collections/ListCollection.h"

#include <QCborValue>

namespace ledgerwick {

/**
 * The changes of the location's retail prices per grade: a list of one chosen grade's changes,
 * or a line chart of every grade; the action-bar switch toggles between the two.
 */
class PriceHistoryReportView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    /** The grade names, the last member of the reply first. */
    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(QString currentProduct READ currentProduct WRITE setCurrentProduct NOTIFY currentProductChanged)
    /** The chosen grade's rows, in the reply's order. */
    Q_PROPERTY(platform::ListCollection *priceHistoryList READ priceHistoryList CONSTANT)
    /** One entry per grade, in member order: {name, color, points: [{x (ms), y}]}. */
    Q_PROPERTY(QVariantList chartSeries READ chartSeries NOTIFY chartSeriesChanged)
    /** The switch's glyph: VIEW_LIST while the chart shows, CHART_AREASPLINE_VARIANT while the list shows. */
    Q_PROPERTY(QString swithButton READ swithButton NOTIFY displayChanged)
    Q_PROPERTY(bool chartShown READ chartShown NOTIFY displayChanged)
    Q_PROPERTY(bool dataTipsEnabled READ dataTipsEnabled NOTIFY dataTipsEnabledChanged)
    /** How often the chart was measured; the look lays the chart out again on each. */
    Q_PROPERTY(int measures READ measures NOTIFY measured)
public:
    explicit PriceHistoryReportView(QQuickItem *parent = nullptr);

    QStringList items() const { return m_items; }
    QString currentProduct() const { return m_product; }
    void setCurrentProduct(const QString &name);
    platform::ListCollection *priceHistoryList() const { return m_list; }
    QVariantList chartSeries() const { return m_chartSeries; }
    QString swithButton() const;
    bool chartShown() const { return m_chartShown; }
    bool dataTipsEnabled() const { return m_dataTips; }
    int measures() const { return m_measures; }
    QCborValue priceHistoryReport() const { return m_report; }

    /** Toggles between the list and the chart; the chart is measured on the next frame. */
    Q_INVOKABLE void toggleDisplay();
    /** Builds the chart's series from the report held (every grade). */
    Q_INVOKABLE void buildChart();
    /** Lays the chart out; the first measuring also builds it. */
    Q_INVOKABLE void measureChart();

    /** The data tip of a chart point: the grade, the date and time, the price. */
    Q_INVOKABLE static QString tipFor(const QString &grade, double msecs, double retail);

    Q_INVOKABLE static QString retailLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString changeLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString dateLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString timeLabelFunction(const QVariant &row);
    static QString dateFormatter() { return QStringLiteral("h:mm a"); }
    static QString timeFormatter() { return QStringLiteral("MM/dd/yyyy"); }

    /** The grade names of a report: the reverse of its member order. */
    static QStringList gradesOf(const QCborValue &report);

signals:
    void itemsChanged();
    void currentProductChanged();
    void chartSeriesChanged();
    void displayChanged();
    void dataTipsEnabledChanged();
    void measured();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void beforeLoad() override;
    void leaveSteps() override;

private:
    void take(const QCborValue &report);
    void redrawList();

    QCborValue m_report;
    QStringList m_items;
    QString m_product;
    platform::ListCollection *m_list;
    QVariantList m_chartSeries;
    bool m_chartShown = false;
    bool m_dataTips = true;
    bool m_everMeasured = false;
    int m_measures = 0;
};

} // namespace ledgerwick

#pragma once

#include "ReportView.h"
#include "app/controller/reports/PieReportModel.h"

namespace ledgerwick {

/**
 * A report drawn as one or two pies with a legend beneath. Giving a pie data turns all its tips on
 * and builds the legend a frame later, when the wedges are laid out; then only a touched wedge
 * shows its tip.
 */
class PieReportView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the pie reports")
    /** Per legend row: {color, labelString, valueString, valueString1, chartItem, pie, wedge}. */
    Q_PROPERTY(QVariantList legendRows READ legendRows NOTIFY legendChanged)
public:
    QVariantList legendRows() const { return m_legend; }

    /** Builds the legend on the next frame from the pies as they are then. */
    Q_INVOKABLE void makeLegend();

signals:
    void legendChanged();

protected:
    using ReportView::ReportView;
    /** The view's pies, in legend order. */
    virtual QList<PieReportModel *> pies() const = 0;
    void leaveSteps() override;

private:
    void buildLegend();

    QVariantList m_legend;
    quint64 m_legendTask = 0;
};

} // namespace ledgerwick

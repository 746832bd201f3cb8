#pragma once

#include "PieReportView.h"
#include "platform/collections/ListCollection.h"

namespace ledgerwick {

/** A pie report read from one list of records, which the view keeps while it shows it. */
class ListPieReportView : public PieReportView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the pie reports read from a list")
signals:
    void reportChanged();

protected:
    using PieReportView::PieReportView;
    platform::ListCollection *report() const { return m_report; }
    /** Gives the pies the records of `report()` (none while it is null) and builds the legend. */
    virtual void showReport() = 0;

    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;

private:
    void setReport(platform::ListCollection *list);

    QPointer<platform::ListCollection> m_report;
};

} // namespace ledgerwick

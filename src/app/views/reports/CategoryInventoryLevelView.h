#pragma once

#include "PieReportView.h"
#include "platform/collections/ListCollection.h"

namespace ledgerwick {

/** The store's inventory by category as one pie, sized by value; the legend shows the back office's percentages. */
class CategoryInventoryLevelView : public PieReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::PieReportModel *chart READ chart CONSTANT)
    Q_PROPERTY(platform::ListCollection *categoryInventoryLevel READ categoryInventoryLevel NOTIFY reportChanged)
public:
    explicit CategoryInventoryLevelView(QQuickItem *parent = nullptr);

    PieReportModel *chart() const { return m_pie; }
    platform::ListCollection *categoryInventoryLevel() const { return m_report; }

signals:
    void reportChanged();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    QList<PieReportModel *> pies() const override { return {m_pie}; }

private:
    void setReport(platform::ListCollection *list);

    PieReportModel *m_pie;
    QPointer<platform::ListCollection> m_report;
};

} // namespace ledgerwick

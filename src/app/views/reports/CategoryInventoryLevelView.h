#pragma once

#include "ListPieReportView.h"

namespace ledgerwick {

/** The store's inventory by category as one pie, sized by value; the legend shows the back office's percentages. */
class CategoryInventoryLevelView : public ListPieReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::PieReportModel *chart READ chart CONSTANT)
    Q_PROPERTY(platform::ListCollection *categoryInventoryLevel READ categoryInventoryLevel NOTIFY reportChanged)
public:
    explicit CategoryInventoryLevelView(QQuickItem *parent = nullptr);

    PieReportModel *chart() const { return m_pie; }
    platform::ListCollection *categoryInventoryLevel() const { return report(); }

protected:
    void showReport() override;
    QList<PieReportModel *> pies() const override { return {m_pie}; }

private:
    PieReportModel *m_pie;
};

} // namespace ledgerwick

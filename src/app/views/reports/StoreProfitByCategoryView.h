#pragma once

#include "ListPieReportView.h"

namespace ledgerwick {

class StoreProfitCategoryVO;

/** The store's profit by category as two pies: the categories that made a profit, and those that made a loss. */
class StoreProfitByCategoryView : public ListPieReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::PieReportModel *chart READ chart CONSTANT)
    Q_PROPERTY(ledgerwick::PieReportModel *chartNegative READ chartNegative CONSTANT)
    /** The records as received. */
    Q_PROPERTY(platform::ListCollection *storeProfitByCategoryCollection READ storeProfitByCategoryCollection NOTIFY
            reportChanged)
public:
    explicit StoreProfitByCategoryView(QQuickItem *parent = nullptr);

    PieReportModel *chart() const { return m_profits; }
    PieReportModel *chartNegative() const { return m_losses; }
    platform::ListCollection *storeProfitByCategoryCollection() const { return report(); }

    /** Splits the records into the two pies and builds the legend. */
    Q_INVOKABLE void updateProviders();

    /**
     * Where a record goes: +1 profits (the profit read as a figure is 0 or more; an empty text is 0),
     * -1 losses, 0 neither (a text that reads as no number). `amount` is the wedge size.
     */
    static int side(const StoreProfitCategoryVO *record, double *amount);

protected:
    void showReport() override { updateProviders(); }
    QList<PieReportModel *> pies() const override { return {m_profits, m_losses}; }

private:
    PieReportModel *m_profits;
    PieReportModel *m_losses;
};

} // namespace ledgerwick

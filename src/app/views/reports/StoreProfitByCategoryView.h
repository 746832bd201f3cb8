#pragma once

#include "PieReportView.h"
#include "platform/collections/ListCollection.h"

namespace ledgerwick {

class StoreProfitCategoryVO;

/** The store's profit by category as two pies: the categories that made a profit, and those that made a loss. */
class StoreProfitByCategoryView : public PieReportView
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
    platform::ListCollection *storeProfitByCategoryCollection() const { return m_report; }

    /** Splits the records into the two pies and builds the legend. */
    Q_INVOKABLE void updateProviders();

    /**
     * Where a record goes: +1 profits (the profit read as a figure is 0 or more; an empty text is 0),
     * -1 losses, 0 neither (a text that reads as no number). `amount` is the wedge size.
     */
    static int side(const StoreProfitCategoryVO *record, double *amount);

signals:
    void reportChanged();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    QList<PieReportModel *> pies() const override { return {m_profits, m_losses}; }

private:
    void setReport(platform::ListCollection *list);

    PieReportModel *m_profits;
    PieReportModel *m_losses;
    QPointer<platform::ListCollection> m_report;
};

} // namespace ledgerwick

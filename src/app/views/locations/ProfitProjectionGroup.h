#pragma once

#include "KPIGroup.h"

#include <QCborMap>

namespace ledgerwick {

/**
 * The selected location's profit by source (store, fuel, VIP, allowance) and its total. One class
 * for both form factors: the "phone" state shows one interval, the "tablet" state all four.
 */
class ProfitProjectionGroup : public KPIGroup
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProfitProjectionGroup(QQuickItem *parent = nullptr);

    bool hasRecord() const override { return m_has; }
    /** The decoded reply shown; empty while none is. */
    QCborMap profitProjection() const { return m_record; }
    void wired(platform::Context &context) override;

    QString lastYearMessage(const QVariant &row) const override;

protected:
    QList<RowDef> rowDefs(const QString &interval) const override;
    std::optional<QVariant> readReply(const ResultEvent &event) const override;
    bool takeData(const QVariant &data) override;
    void dropRecord() override;
    bool selectionTakes() const override { return true; }
    bool redrawsAfterEveryReply() const override { return true; }
    bool tapOpens(const QString &key) const override { return key != QLatin1String("total_profit"); }
    QString phoneCell(const QString &row, const QString &interval, bool lastYear) const override;
    QString tabletCellOf(const QString &row, const QString &interval) const override;

private:
    void followFormFactor();

    QCborMap m_record;
    bool m_has = false;
};

} // namespace ledgerwick

#pragma once

#include "KPIGroup.h"

namespace ledgerwick {

class StoreKPIVO;

/** The store key figures of the selected location: sales, margin, profit, inventory, over/short. */
class StoreKPICard : public KPIGroup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the store key-figure cards")
    Q_PROPERTY(ledgerwick::StoreKPIVO *storeKPI READ storeKPI NOTIFY redrawn)
public:
    StoreKPIVO *storeKPI() const { return m_record; }
    bool hasRecord() const override { return m_record != nullptr; }

protected:
    StoreKPICard(bool tablet, QQuickItem *parent);
    QList<RowDef> rowDefs(const QString &interval) const override;
    std::optional<QVariant> readReply(const ResultEvent &event) const override;
    bool takeData(const QVariant &data) override;
    void dropRecord() override;
    QString phoneCell(const QString &row, const QString &interval, bool lastYear) const override;
    QString tabletCellOf(const QString &row, const QString &interval) const override;

private:
    StoreKPIVO *m_record = nullptr;
};

/** Phone: one interval at a time, chosen in the header, in step with the other phone cards. */
class StoreKPIGroup : public StoreKPICard
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreKPIGroup(QQuickItem *parent = nullptr) : StoreKPICard(false, parent) { }

protected:
    bool rowsFollowInterval() const override { return true; }
    bool shouldCall(bool cached, bool force) const override;
    bool selectionTakes() const override { return selectedLocationHasRecord(); }
    bool cellsShown() const override { return selectedLocationHasRecord(); }
};

/** Tablet: the four intervals side by side, last year's figure in grey under each. */
class StoreKPIGroupTablet : public StoreKPICard
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreKPIGroupTablet(QQuickItem *parent = nullptr) : StoreKPICard(true, parent) { }
};

} // namespace ledgerwick

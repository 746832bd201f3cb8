#pragma once

#include "KPIGroup.h"

namespace ledgerwick {

class FuelKPIVO;

/** The fuel key figures of the selected location: volume, price, pool margin, profit. */
class FuelKPICard : public KPIGroup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the fuel key-figure cards")
    Q_PROPERTY(ledgerwick::FuelKPIVO *fuelKPI READ fuelKPI NOTIFY redrawn)
    /** The volume row's label. */
    Q_PROPERTY(QString salesUnitString READ salesUnitString WRITE setSalesUnitString NOTIFY salesUnitStringChanged)
public:
    FuelKPIVO *fuelKPI() const { return m_record; }
    bool hasRecord() const override { return m_record != nullptr; }
    QString salesUnitString() const { return m_salesUnitString; }
    void setSalesUnitString(const QString &text);

signals:
    void salesUnitStringChanged();

protected:
    FuelKPICard(bool tablet, QQuickItem *parent);
    QList<RowDef> rowDefs(const QString &interval) const override;
    std::optional<QVariant> readReply(const ResultEvent &event) const override;
    bool takeData(const QVariant &data) override;
    void dropRecord() override;
    QString phoneCell(const QString &row, const QString &interval, bool lastYear) const override;
    QString tabletCellOf(const QString &row, const QString &interval) const override;

private:
    FuelKPIVO *m_record = nullptr;
    QString m_salesUnitString;
};

/** Phone: one interval at a time, in step with the other phone cards. */
class FuelKPIGroup : public FuelKPICard
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelKPIGroup(QQuickItem *parent = nullptr) : FuelKPICard(false, parent) { }
};

/** Tablet: the four intervals side by side and a spinner while a request runs. */
class FuelKPIGroupTablet : public FuelKPICard
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelKPIGroupTablet(QQuickItem *parent = nullptr) : FuelKPICard(true, parent) { }

protected:
    bool selectionTakes() const override { return selectedLocationHasRecord(); }
    bool tapOpens(const QString &) const override { return !selectedLocationId().isEmpty(); }
};

} // namespace ledgerwick

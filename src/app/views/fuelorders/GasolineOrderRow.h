#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The base of the gasoline order rows: from one order (a JSON object) and the row's width it works
 * out every text, the status picture and, on phones, the volume bars, so a reused row keeps
 * nothing of the order before.
 */
class GasolineOrderRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the gasoline order rows")
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY rowDataChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY rowDataChanged)
    Q_PROPERTY(QString status READ status NOTIFY rowDataChanged)
    Q_PROPERTY(QString confirmNumber READ confirmNumber NOTIFY rowDataChanged)
    /** "projectedIcon", "completedIcon", "confirmedIcon", "hardIcon", or empty for other statuses. */
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY rowDataChanged)
    /** Phone: maps of `type`, `volume`, `color` and `width` (item pixels) per product above 0. */
    Q_PROPERTY(QVariantList bars READ bars NOTIFY barsChanged)
    /** Tablet: one `number0` volume per product, zeros too. */
    Q_PROPERTY(QStringList volumes READ volumes NOTIFY rowDataChanged)
public:
    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    QString dateText() const { return m_date; }
    QString timeText() const { return m_time; }
    QString status() const { return m_status; }
    QString confirmNumber() const { return m_confirmNumber; }
    QString statusIcon() const;
    QVariantList bars() const { return m_bars; }
    QStringList volumes() const { return m_volumes; }

signals:
    void rowDataChanged();
    void barsChanged();

protected:
    explicit GasolineOrderRow(QQuickItem *parent);
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layoutBars();

    QVariant m_data;
    QString m_date, m_time, m_status, m_confirmNumber;
    QStringList m_volumes;
    QVariantList m_bars;
};

} // namespace ledgerwick

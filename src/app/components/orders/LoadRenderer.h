#pragma once

#include "app/valueObjects/FuelOrderVO.h"
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One page of the recent loads: the load's date, number, status icon and its products with their volumes. */
class LoadRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The page's data, the load. */
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY orderChanged)
    Q_PROPERTY(ledgerwick::FuelOrderVO *order READ order NOTIFY orderChanged)
    Q_PROPERTY(QVariantList products READ products NOTIFY orderChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY orderChanged)
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY orderChanged)
public:
    explicit LoadRenderer(QQuickItem *parent = nullptr);
    ~LoadRenderer() override;

    QVariant rowData() const;
    void setRowData(const QVariant &data);
    FuelOrderVO *order() const { return m_order; }
    QVariantList products() const;
    QString dateText() const;
    QString statusIcon() const;

    /** A product's value column: its volume through `number0` ("" reads 0, no number is blank). */
    Q_INVOKABLE QString custom2LabelFunc(const QVariant &product) const;
    Q_INVOKABLE QString messageLabelFunc(const QVariant &) const { return QString(); }

signals:
    void orderChanged();

private:
    QPointer<FuelOrderVO> m_order;
};

} // namespace ledgerwick

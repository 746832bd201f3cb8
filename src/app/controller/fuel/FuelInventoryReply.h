#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ledgerwick {

/**
 * The daily fuel inventory as the entry view holds it: the reply's products in their order, with
 * the id of the location it was loaded for. Panels and rows read their objects here and entries
 * write the tanks' volumes back, so the save body covers every tank, opened or not.
 */
class FuelInventoryReply : public QObject
{
    Q_OBJECT
public:
    FuelInventoryReply(const QCborArray &products, const QString &locationId, QObject *parent = nullptr);

    const QCborArray &products() const { return m_products; }
    QString locationId() const { return m_locationId; }
    int productCount() const { return int(m_products.size()); }
    QCborMap product(int index) const { return m_products.at(index).toMap(); }
    /** The member keys of a product's `tanks`, in their order. */
    QStringList tankKeys(int product) const;
    QCborMap tank(int product, const QString &key) const;
    /** Writes the tank's `chart_data.volume`. */
    void setVolume(int product, const QString &key, const QString &volume);
    /** The body of the save, members in the order the back office reads. */
    QCborMap saveBody() const;
    /** Product id to name, for the recent loads. */
    QCborMap productNames() const;

    /** "-" read as "/", then a local date and time in the view's pattern; "" when it does not read. */
    static QString dateText(const QString &backOfficeDate);

private:
    QCborArray m_products;
    QString m_locationId;
};

} // namespace ledgerwick

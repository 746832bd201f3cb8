/*
 * Keeps the products of a fuel inventory as CBOR and lets views read and change them by product
 * index and tank key. The constructor adds display texts for two dates to each product; setVolume
 * later changes m_products in place, and saveBody hands that same array to TankModel, so it always
 * reflects the latest volumes.
 */
#include "FuelInventoryReply.h"

#include "TankModel.h"
#include "brenlo/tools/DateUtil.h"

#include <QLocale>

namespace ledgerwick {

namespace {

const QString Tanks = QStringLiteral("tanks");

} // namespace

FuelInventoryReply::FuelInventoryReply(const QCborArray &products, const QString &locationId, QObject *parent)
    : QObject(parent), m_products(products), m_locationId(locationId)
{
    // The two added texts sit beside the original members. The run-out text comes from
    // lastInventoryRunOut, although its own key has no "last".
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        QCborMap p = m_products.at(i).toMap();
        p.insert(
            QStringLiteral("inventoryDateString"), dateText(TankModel::text(p.value(QStringLiteral("inventoryDate")))));
        p.insert(QStringLiteral("inventoryRunOutDateString"),
            dateText(TankModel::text(p.value(QStringLiteral("lastInventoryRunOut")))));
        m_products[i] = p;
    }
}

QString FuelInventoryReply::dateText(const QString &date)
{
    if (date.trimmed().isEmpty())
        return {};
    QString t = date;
    t.replace(QLatin1Char('-'), QLatin1Char('/'));
    const QDateTime d = brenlo::DateUtil::string2Date(t);
    // 5 March 2024, 14:30 becomes "03/05/2024 2:30 PM". The C locale keeps the AM/PM text the same
    // on every device language.
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("MM/dd/yyyy h:mm AP")) : QString();
}

QStringList FuelInventoryReply::tankKeys(int product) const
{
    QStringList out;
    const QCborMap tanks = this->product(product).value(Tanks).toMap();
    for (auto it = tanks.cbegin(); it != tanks.cend(); ++it)
        out.append(TankModel::text(it.key()));
    return out;
}

QCborMap FuelInventoryReply::tank(int product, const QString &key) const
{
    // An unknown key gives an empty map, because toMap on an undefined value does.
    return this->product(product).value(Tanks).toMap().value(key).toMap();
}

void FuelInventoryReply::setVolume(int product, const QString &key, const QString &volume)
{
    if (product < 0 || product >= m_products.size())
        return;
    QCborMap p = m_products.at(product).toMap();
    QCborMap tanks = p.value(Tanks).toMap();
    // Only tanks already in the reply are changed; an unknown key never adds one.
    if (!tanks.contains(key))
        return;
    TankModel tank(tanks.value(key).toMap());
    tank.setVolume(volume);
    // The maps are copies, so the change has to be put back level by level: tank into tanks, tanks
    // into the product, product into the array.
    tanks.insert(key, tank.tank());
    p.insert(Tanks, tanks);
    m_products[product] = p;
}

QCborMap FuelInventoryReply::saveBody() const
{
    return TankModel::saveBody(m_products);
}

QCborMap FuelInventoryReply::productNames() const
{
    QCborMap names;
    for (const QCborValue &v : m_products) {
        const QCborMap p = v.toMap();
        // Ids become texts, so the number 7 and the text "7" are the same key, and a later product
        // with that id replaces the earlier name.
        names.insert(TankModel::text(p.value(QStringLiteral("id"))), p.value(QStringLiteral("name")));
    }
    return names;
}

} // namespace ledgerwick

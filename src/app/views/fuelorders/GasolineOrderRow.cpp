/*
 * Turns one order into row texts and volume bars. Setting the data recomputes everything, while a
 * change of width recomputes only the bars, from the order kept in m_data.
 */
#include "GasolineOrderRow.h"

#include "app/controller/fuelorders/GasolineOrders.h"

#include <QCborMap>
#include <QCborValue>
#include <QLocale>
#include <QVariantMap>

namespace ledgerwick {

GasolineOrderRow::GasolineOrderRow(QQuickItem *parent) : QQuickItem(parent)
{ }

void GasolineOrderRow::setRowData(const QVariant &data)
{
    m_data = data;
    const QCborMap order = data.value<QCborValue>().toMap();
    // A date that cannot be read empties both texts. Otherwise the C locale gives fixed English
    // forms, such as "Sun, Jul 4, 2021" and "2:05 PM".
    const QDateTime when = gasolineorders::readDateTime(order.value(QStringLiteral("orderdate")).toString());
    const QLocale posix = QLocale::c();
    m_date = when.isValid() ? posix.toString(when.date(), QStringLiteral("ddd, MMM d, yyyy")) : QString();
    m_time = when.isValid() ? posix.toString(when.time(), QStringLiteral("h:mm AP")) : QString();
    m_status = order.value(QStringLiteral("status")).toString();
    // The number may come as a string or an integer; other types give empty text.
    const QCborValue n = order.value(QStringLiteral("confirmNumber"));
    m_confirmNumber = n.isString() ? n.toString() : n.isInteger() ? QString::number(n.toInteger()) : QString();
    m_volumes = gasolineorders::tabletVolumes(order);
    emit rowDataChanged();
    // Runs after m_data is set, because the bars are read from it.
    layoutBars();
}

// The name is the status plus "Icon", so "hard" gives "hardIcon". The match is exact, including
// case.
QString GasolineOrderRow::statusIcon() const
{
    static const QStringList pictured = {
        QStringLiteral("projected"), QStringLiteral("completed"), QStringLiteral("confirmed"), QStringLiteral("hard")};
    return pictured.contains(m_status) ? m_status + QStringLiteral("Icon") : QString();
}

void GasolineOrderRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Bar widths depend on the row's width alone, so a move or a change of height needs no new
    // layout.
    if (newGeometry.width() != oldGeometry.width())
        layoutBars();
}

void GasolineOrderRow::layoutBars()
{
    QVariantList out;
    const QCborArray items = m_data.value<QCborValue>().toMap().value(QStringLiteral("GasOrdersItems")).toArray();
    // A negative width is raised to 0: -3 becomes 0, and the bar stays in the list with its
    // volume.
    for (const GasolineOrderBar &b : gasolineorders::bars(items, width()))
        out.append(QVariantMap {{QStringLiteral("type"), b.type}, {QStringLiteral("volume"), b.volume},
            {QStringLiteral("color"), b.color}, {QStringLiteral("width"), qMax(0.0, b.width)}});
    m_bars = out;
    emit barsChanged();
}

} // namespace ledgerwick

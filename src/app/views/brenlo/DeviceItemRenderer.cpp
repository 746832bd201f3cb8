/*
 * Turns row data into ready display texts for two kinds of list row. In both, setRowData derives
 * the strings, keeps them in members and emits rowChanged, and an absent value gives an empty
 * string instead of a label without content. The device row also listens to its record and
 * rebuilds its texts on each property change, while the order row is built once from its map.
 */
#include "DeviceItemRenderer.h"

#include "app/utils/Localization.h"
#include "app/utils/MaterialIcon.h"
#include "app/valueObjects/BLDeviceVO.h"

#include <QCborMap>

namespace ledgerwick {

DeviceItemRenderer::DeviceItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void DeviceItemRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    emit selectedChanged();
}

void DeviceItemRenderer::setPressed(bool v)
{
    if (v == m_pressed)
        return;
    m_pressed = v;
    emit selectedChanged();
}

void DeviceItemRenderer::setStatusUnknown(bool v)
{
    if (v == m_statusUnknown)
        return;
    m_statusUnknown = v;
    // No refresh is needed, because onlineText reads this flag when it is called.
    emit rowChanged();
}

void DeviceItemRenderer::setRowData(const QVariant &row)
{
    m_rowData = row;
    // Without this the former record would go on refreshing a row that no longer shows it.
    disconnect(m_watch);
    // Data that is no device record gives null, and refresh then leaves a row of empty texts with
    // the "OT" picture.
    m_device = qobject_cast<BLDeviceVO *>(row.value<QObject *>());
    if (m_device)
        m_watch = connect(m_device, &BLDeviceVO::propertyChange, this, &DeviceItemRenderer::refresh);
    refresh();
}

QPair<QString, QString> DeviceItemRenderer::posStatusIcon(
    const QString &type, const QString &posType, const QString &posStatus)
{
    // An icon needs both the "Sapphire" POS type and a known status. Type "23" with status "-1"
    // gets the red closed network, while another type with "-1" gets none; status "2" gives the
    // green check for either.
    if (posType != QLatin1String("Sapphire") || posStatus.isEmpty())
        return {};
    const QString red = QStringLiteral(".red");
    if (posStatus == QLatin1String("-1"))
        return type == QLatin1String("23") ? qMakePair(materialicon::CLOSE_NETWORK, red) : QPair<QString, QString>();
    if (posStatus == QLatin1String("0"))
        return {materialicon::CLOSE_NETWORK, red};
    if (posStatus == QLatin1String("1"))
        return {materialicon::CHECK_NETWORK, red};
    if (posStatus == QLatin1String("2"))
        return {materialicon::CHECK_NETWORK, QStringLiteral(".green")};
    if (posStatus == QLatin1String("3"))
        return {materialicon::ACCOUNT_CIRCLE_OUTLINE, red};
    // A status not listed above shows no icon.
    return {};
}

void DeviceItemRenderer::refresh()
{
    const BLDeviceVO *d = m_device;
    m_picture = d && d->type() == QLatin1String("23") ? QStringLiteral("KD") : QStringLiteral("OT");
    m_name = d ? d->name() : QString();
    m_pin = d && !d->pin().isEmpty() ? Localization::text("brenlo_pin").arg(d->pin()) : QString();
    m_online = d && d->isOnline();
    m_posType = d && !d->posType().isEmpty() ? Localization::text("brenlo_pos_type").arg(d->posType()) : QString();
    m_version
        = d && !d->appVersion().isEmpty() ? Localization::text("brenlo_app_version").arg(d->appVersion()) : QString();
    const auto icon = d ? posStatusIcon(d->type(), d->posType(), d->posStatus()) : QPair<QString, QString>();
    m_glyph = icon.first;
    m_style = icon.second;
    emit rowChanged();
}

QString DeviceItemRenderer::onlineText() const
{
    // Online wins over the unknown flag, which only changes the wording of a row that is not
    // online.
    if (m_online)
        return Localization::text("brenlo_online");
    return Localization::text(m_statusUnknown ? "brenlo_status_unknown" : "brenlo_offline");
}

OrderItemRenderer::OrderItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void OrderItemRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    emit selectedChanged();
}

void OrderItemRenderer::setPressed(bool v)
{
    if (v == m_pressed)
        return;
    m_pressed = v;
    emit selectedChanged();
}

void OrderItemRenderer::setRowData(const QVariant &row)
{
    m_rowData = row;
    const QCborMap order = row.value<QCborMap>();
    // Reads a field as text. Doubles are written without decimals or exponent, rounded to the
    // nearest whole number: 1042.0 gives "1042". Missing and null fields give an empty string,
    // which the labels below test.
    auto field = [&order](const char *key) {
        const QCborValue v = order.value(QLatin1String(key));
        if (v.isDouble())
            return QString::number(v.toDouble(), 'f', 0);
        return v.isUndefined() || v.isNull() ? QString() : v.toVariant().toString();
    };
    const QString number = field("order_number");
    m_number = number.isEmpty() ? QString() : Localization::text("brenlo_order_number").arg(number);
    m_date = field("date");
    const QString payment = field("paymentstatus");
    m_payment = payment.isEmpty() ? QString() : Localization::text("brenlo_payment_status").arg(payment);
    const QString process = field("processstatus");
    m_process = process.isEmpty() ? QString() : Localization::text("brenlo_process_status").arg(process);
    emit rowChanged();
}

} // namespace ledgerwick

/*
 * Keeps the texts and type colour of one invoice row in step with two sources, the invoice and the
 * vendors controller. A change of either source rebuilds the connections in follow() and then
 * re-reads everything in update(), which ends in one textsChanged for all the properties.
 */
#include "InvoiceItemRenderer.h"

#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/utils/F.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/tools/DateTimeFormatter.h"

namespace ledgerwick {

InvoiceItemRenderer::InvoiceItemRenderer(QQuickItem *parent) : QQuickItem(parent), m_color(colorOfType(QString()))
{ }

QColor InvoiceItemRenderer::colorOfType(const QString &type)
{
    // The lookup is exact and case-sensitive: "EDI" gives 0x6A69FA, while "edi" falls to the
    // default. QColor ignores the alpha byte of a QRgb, so these six-digit values are opaque.
    static const QHash<QString, QRgb> colors {{QStringLiteral("EDI"), 0x6A69FA}, {QStringLiteral("DPS"), 0xFF991F},
        {QStringLiteral("PDA"), 0x4AB236}, {QStringLiteral("CM"), 0x6EB7FD}, {QStringLiteral("MANUAL"), 0xFB6D86}};
    return QColor(colors.value(type, 0x336699));
}

InvoiceModel *InvoiceItemRenderer::invoice() const
{
    return m_invoice;
}

void InvoiceItemRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    m_invoice = qobject_cast<InvoiceModel *>(data.value<QObject *>());
    follow();
    update();
    emit rowDataChanged();
}

void InvoiceItemRenderer::setVendorsController(VendorsController *vendors)
{
    if (vendors == m_vendors)
        return;
    m_vendors = vendors;
    follow();
    update();
    emit vendorsControllerChanged();
}

// Drops all connections before making new ones, so repeated calls never leave update() connected
// twice.
void InvoiceItemRenderer::follow()
{
    for (const auto &c : std::as_const(m_follow))
        disconnect(c);
    m_follow.clear();
    if (m_invoice) {
        // The invoice can swap its VO. The handler must reconnect, or the row would keep listening
        // to the old VO's edits.
        m_follow.append(connect(m_invoice, &InvoiceModel::invoiceVOChanged, this, [this] {
            follow();
            update();
        }));
        if (InvoiceVO *vo = m_invoice->invoiceVO())
            m_follow.append(connect(vo, &InvoiceVO::propertyChange, this, &InvoiceItemRenderer::update));
    }
    if (m_vendors)
        m_follow.append(connect(m_vendors, &VendorsController::change, this, &InvoiceItemRenderer::update));
}

void InvoiceItemRenderer::update()
{
    const InvoiceVO *vo = m_invoice ? m_invoice->invoiceVO() : nullptr;
    F *f = F::getInstance();
    m_id = vo ? vo->id() : QString();
    // The name stays empty until both the VO and the vendors controller are there; the
    // controller's change signal fills it in later.
    m_vendor = vo && m_vendors ? m_vendors->getMerchandiseVendorName(vo->vendor_id()) : QString();
    m_date = vo && f ? f->date()->format(vo->date()) : QString();
    m_amount = vo && f ? f->currency2()->format(vo->amount()) : QString();
    m_type = vo ? vo->type() : QString();
    m_color = colorOfType(m_type);
    emit textsChanged();
}

} // namespace ledgerwick

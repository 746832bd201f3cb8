/*
 * Turns one document record into the texts, icon flags and dot colour of a list row, with the cost
 * and status formats taken from DocflowListView; without a record the texts are blank or
 * zero-free.
 */
#include "DocflowInvoiceListItemRenderer.h"

#include "DocflowListView.h"
#include "app/valueObjects/DocflowDocumentVO.h"

namespace ledgerwick {

DocflowInvoiceListItemRenderer::DocflowInvoiceListItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void DocflowInvoiceListItemRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    const auto *d = qobject_cast<const DocflowDocumentVO *>(data.value<QObject *>());
    m_newComment = d && d->new_comment();
    // A new comment takes precedence, so the two icons never show together.
    m_hasComment = d && !m_newComment && d->has_comment();
    m_vendor = d ? d->vendor_name() : QString();
    m_number = d && !d->document_id().isEmpty() ? QStringLiteral("# ") + d->document_id() : QString();
    m_cost = d ? DocflowListView::costText(d->total_cost()) : QString();
    m_status = DocflowListView::statusColor(d ? d->current_status() : QString());
    emit rowDataChanged();
}

} // namespace ledgerwick

/*
 * Turns one invoice line into the texts of a list row and sends its button presses on as
 * ItemActionEvents. New row data selects the line and follows its propertyChange, so a later edit
 * refreshes the cached texts by the same path as a new row.
 */
#include "InvoiceItemItemRenderer.h"

#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/utils/F.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "brenlo/tools/CoreTools.h"

#include <cmath>

namespace ledgerwick {

InvoiceItemItemRenderer::InvoiceItemItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void InvoiceItemItemRenderer::setRowData(const QVariant &data)
{
    m_data = data;
    // The old line is let go first; otherwise its edits would go on refreshing a row that now
    // shows another line.
    disconnect(m_follow);
    m_line = qobject_cast<InvoiceItemModel *>(data.value<QObject *>());
    if (m_line)
        m_follow = connect(m_line, &InvoiceItemModel::propertyChange, this, &InvoiceItemItemRenderer::update);
    update();
    emit rowDataChanged();
}

void InvoiceItemItemRenderer::setAllowDelete(bool allow)
{
    if (allow == m_allowDelete)
        return;
    m_allowDelete = allow;
    emit allowDeleteChanged();
}

// Hides QQuickItem::update(): a call here re-reads the texts and schedules no repaint. Without a
// line or its VO they all become empty.
void InvoiceItemItemRenderer::update()
{
    const InvoiceItemVO *vo = m_line ? m_line->itemVO() : nullptr;
    F *f = F::getInstance();
    m_upc = vo ? vo->upc() : QString();
    m_name = vo ? vo->name() : QString();
    // A NaN or infinite case quantity gives a blank text.
    m_qty = vo && std::isfinite(vo->caseQuantity()) ? brenlo::numberToText(vo->caseQuantity()) : QString();
    m_cost = vo && f ? f->currency2()->format(vo->cost()) : QString();
    emit textsChanged();
}

void InvoiceItemItemRenderer::pressEdit()
{
    if (m_line)
        brenlo::ItemActionEvent::dispatchFrom(this,
            brenlo::ItemActionEvent(QString::fromLatin1(brenlo::ItemActionEvent::ITEM_ACTION),
                QVariant::fromValue(static_cast<QObject *>(m_line.data())), EDIT_ITEM, true));
}

void InvoiceItemItemRenderer::pressRemove()
{
    if (m_line && m_allowDelete)
        brenlo::ItemActionEvent::dispatchFrom(this,
            brenlo::ItemActionEvent(QString::fromLatin1(brenlo::ItemActionEvent::ITEM_ACTION),
                QVariant::fromValue(static_cast<QObject *>(m_line.data())), REMOVE_ITEM, true));
}

} // namespace ledgerwick

/*
 * Turns a basket row's untyped value into the texts its look shows, and a press of the remove
 * button into an event for the card. The getters read the row afresh through itemOf(), so one
 * rowChanged signal refreshes them all.
 */
#include "PrintShelfTagsItemRenderer.h"

#include "PrintShelfTagsCard.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "brenlo/components/list/ItemActionEvent.h"

namespace ledgerwick {

namespace {
// Null for a row that holds no object or another kind of record; callers then give empty text or
// do nothing.
BrenloPricebookItemVO *itemOf(const QVariant &row)
{
    return (row.metaType().flags() & QMetaType::PointerToQObject)
        ? qobject_cast<BrenloPricebookItemVO *>(row.value<QObject *>())
        : nullptr;
}
} // namespace

PrintShelfTagsItemRenderer::PrintShelfTagsItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void PrintShelfTagsItemRenderer::setRowData(const QVariant &row)
{
    m_row = row;
    emit rowChanged();
}

QString PrintShelfTagsItemRenderer::nameText() const
{
    const BrenloPricebookItemVO *item = itemOf(m_row);
    return item ? item->name() : QString();
}

QString PrintShelfTagsItemRenderer::codeText() const
{
    const BrenloPricebookItemVO *item = itemOf(m_row);
    return item ? item->product_full_code() : QString();
}

QString PrintShelfTagsItemRenderer::imageAddress() const
{
    const BrenloPricebookItemVO *item = itemOf(m_row);
    return item ? item->img() : QString();
}

void PrintShelfTagsItemRenderer::removePressed()
{
    if (!itemOf(m_row))
        return;
    // The row goes out unchanged, so the receiver gets the same item record to remove.
    brenlo::ItemActionEvent::dispatchFrom(this,
        brenlo::ItemActionEvent(
            QString::fromLatin1(brenlo::ItemActionEvent::ITEM_ACTION), m_row, PrintShelfTagsCard::REMOVE_ITEM, true));
}

} // namespace ledgerwick

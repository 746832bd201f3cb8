/*
 * Turns a row's variant into the name, extra text, picture address and kind that the look binds
 * to. The setter works them all out together and then emits one change signal; a press on the mark
 * sends the stored row on in an item action event.
 */
#include "PricebookItemListRenderer.h"

#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "app/views/pricebook/PricebookItemsList.h"
#include "brenlo/components/list/ItemActionEvent.h"

namespace ledgerwick {

PricebookItemListRenderer::PricebookItemListRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void PricebookItemListRenderer::setRowData(const QVariant &row)
{
    // QVariant equality may convert between types, so the type is compared too.
    if (row == m_row && row.metaType() == m_row.metaType())
        return;
    m_row = row;
    auto *item = (row.metaType().flags() & QMetaType::PointerToQObject)
        ? qobject_cast<BrenloPricebookItemVO *>(row.value<QObject *>())
        : nullptr;
    m_item = item != nullptr;
    m_proposal = qobject_cast<SmartPricebookItemVO *>(item) != nullptr;
    m_name = item ? item->name() : QString();
    m_extra = PricebookItemsList::extraText(row);
    m_image = item ? item->img() : QString();
    emit rowChanged();
}

void PricebookItemListRenderer::viewMarkPressed()
{
    brenlo::ItemActionEvent::dispatchFrom(this,
        brenlo::ItemActionEvent(QString::fromLatin1(brenlo::ItemActionEvent::ITEM_ACTION), m_row, QString(), true));
}

} // namespace ledgerwick

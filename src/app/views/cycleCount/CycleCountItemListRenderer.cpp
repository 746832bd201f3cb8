/*
 * Backs one row of the count ticket by resolving the row data to an entry, and the card to the
 * ticket behind it, then offering their values as texts, numbers and flags. New row data, a
 * different card or a ticket change on the card runs follow(), which rebuilds the signal
 * connections and announces the values anew. Button presses leave as events that carry the entry,
 * while typed counts and the check box call the card directly. Entry, card and ticket are guarded
 * pointers, so the value getters fall back to empty, 0 or false once one is gone.
 */
#include "CycleCountItemListRenderer.h"

#include "CycleCountCard.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "brenlo/tools/CoreTools.h"

namespace ledgerwick {

CycleCountItemListRenderer::CycleCountItemListRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void CycleCountItemListRenderer::setRowData(const QVariant &row)
{
    m_row = row;
    follow();
}

void CycleCountItemListRenderer::setCard(CycleCountCard *card)
{
    if (card == m_card)
        return;
    m_card = card;
    follow();
}

LocationInventoryModel *CycleCountItemListRenderer::model() const
{
    return m_card ? m_card->inventoryModel() : nullptr;
}

void CycleCountItemListRenderer::follow()
{
    // The old connections go first; otherwise a reused row would still react to its former entry
    // or ticket, and a repeated call would deliver each signal twice.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    // The type flag is tested before the value is read as an object, so a row holding text, a
    // number or nothing gives a null entry, as does an object of another class.
    m_entry = (m_row.metaType().flags() & QMetaType::PointerToQObject)
        ? qobject_cast<CycleCountItem *>(m_row.value<QObject *>())
        : nullptr;
    m_model = model();
    if (m_entry)
        m_connections << connect(
            m_entry, &CycleCountItem::propertyChange, this, &CycleCountItemListRenderer::entryChanged);
    if (m_card)
        m_connections << connect(m_card, &CycleCountCard::inventoryModelChanged, this, [this] { follow(); });
    if (m_model) {
        m_connections << connect(
            m_model, &LocationInventoryModel::lockedChange, this, &CycleCountItemListRenderer::lockedChanged);
        m_connections << connect(m_model, &LocationInventoryModel::selectedItemChange, this,
            &CycleCountItemListRenderer::upcSelectedChanged);
    }
    // The setters emit nothing themselves and rely on these four signals, since a new entry or
    // ticket can alter any bound value.
    emit rowChanged();
    emit entryChanged();
    emit lockedChanged();
    emit upcSelectedChanged();
}

QString CycleCountItemListRenderer::nameText() const
{
    return m_entry && m_entry->pricebookItem() ? m_entry->pricebookItem()->name() : QString();
}

QString CycleCountItemListRenderer::countToText(double count)
{
    return brenlo::numberToText(count);
}

QString CycleCountItemListRenderer::countText() const
{
    return m_entry ? countToText(m_entry->count()) : QString();
}

QString CycleCountItemListRenderer::totalText() const
{
    return m_entry ? countToText(m_entry->totalCount()) : QString();
}

int CycleCountItemListRenderer::entryNumber() const
{
    return m_entry ? int(m_entry->entryNumber()) : 0;
}

QString CycleCountItemListRenderer::imageAddress() const
{
    return m_entry && m_entry->pricebookItem() ? m_entry->pricebookItem()->img() : QString();
}

bool CycleCountItemListRenderer::locked() const
{
    return m_entry && m_model && m_model->isLocked(m_entry);
}

bool CycleCountItemListRenderer::upcSelected() const
{
    if (!m_entry || !m_model || !m_entry->pricebookItem())
        return false;
    const QVariant upc = m_model->getSelectedItemUpc();
    // A null selection would turn into an empty string and match an item with an empty UPC, so it
    // is ruled out first.
    return !upc.isNull() && upc.toString() == m_entry->pricebookItem()->upc();
}

void CycleCountItemListRenderer::raise(const QString &action)
{
    if (!m_entry)
        return;
    brenlo::ItemActionEvent event(QString::fromLatin1(brenlo::ItemActionEvent::ITEM_ACTION),
        QVariant::fromValue<QObject *>(m_entry.data()), action, true);
    // The row goes along so that the card can place its count callout at it.
    event.renderer = QVariant::fromValue<QObject *>(this);
    brenlo::ItemActionEvent::dispatchFrom(this, event);
}

void CycleCountItemListRenderer::removePressed()
{
    if (!locked())
        raise(CycleCountCard::REMOVE_ITEM);
}

void CycleCountItemListRenderer::showItemPressed()
{
    raise(CycleCountCard::OPEN_CARD);
}

void CycleCountItemListRenderer::changeCountClicked()
{
    if (!locked())
        raise(CycleCountCard::CHANGE_COUNT);
}

void CycleCountItemListRenderer::countEdited(const QString &text)
{
    if (m_card && m_entry)
        m_card->countTyped(m_entry, text);
}

void CycleCountItemListRenderer::entryNumberToggled(bool checked)
{
    if (m_card && m_entry)
        m_card->entryNumberToggled(m_entry, checked);
}

} // namespace ledgerwick

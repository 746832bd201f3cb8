/*
 * Draws one row of the locations list, either a location with its figures or a tag heading, told
 * apart by casting the row's object. The column texts and the mark come from the card through
 * functions installed by setCard. A row is redrawn when the card's revision rises, when its count
 * entries change or when its location's data status changes; followRow moves that last connection
 * along as the row data changes.
 */
#include "LocationsListRenderer.h"

#include "LocationsListCard.h"
#include "app/controller/locations/LocationsListCells.h"
#include "app/model/LocationModel.h"
#include "app/model/TagModel.h"

namespace ledgerwick {

LocationsListRenderer::LocationsListRenderer(QQuickItem *parent) : MultiFieldsItemRenderer(parent)
{
    // The flags follow the column order: off for the metric, on for the comparison.
    setColorizeValues({false, true});
    connect(this, &MultiFieldsItemRenderer::rowDataChanged, this, &LocationsListRenderer::followRow);
}

void LocationsListRenderer::setCard(LocationsListCard *card)
{
    if (card == m_card)
        return;
    // The former card's signals must be released first, or it would go on redrawing this row.
    disconnect(m_revisionConnection);
    disconnect(m_countsConnection);
    m_card = card;
    if (m_card) {
        // The functions stay with the renderer and may be called after the card is destroyed; the
        // guarded pointer then yields empty texts and no mark.
        QPointer<LocationsListCard> c(m_card);
        setFieldsLabelFunctions(
            {[c](const QVariant &row) { return c ? c->custom1LabelFunc(row.value<QObject *>()) : QString(); },
                [c](const QVariant &row) { return c ? c->custom2LabelFunc(row.value<QObject *>()) : QString(); }});
        setShowDecoratorFunction([c](const QVariant &row) { return c && c->showDecorator(row.value<QObject *>()); });
        m_revisionConnection
            = connect(m_card, &LocationsListCard::revisionChanged, this, &MultiFieldsItemRenderer::commitProperties);
        // The mark follows the row's count ticket: a change of another location's passes by.
        m_countsConnection
            = connect(m_card, &LocationsListCard::locationCountsChanged, this, [this](const QString &id) {
                  auto *location = qobject_cast<LocationModel *>(rowData().value<QObject *>());
                  if (location && (id.isEmpty() || id == location->id()))
                      commitProperties();
              });
    } else {
        // Without a card the old functions are replaced, so nothing of the former card is shown.
        setFieldsLabelFunctions({});
        setShowDecoratorFunction([](const QVariant &) { return false; });
    }
    emit cardChanged();
}

void LocationsListRenderer::followRow()
{
    auto *location = qobject_cast<LocationModel *>(rowData().value<QObject *>());
    DataStatus *status = location ? location->status() : nullptr;
    // The same status is still connected; connecting again would redraw the row twice per change.
    if (status == m_status)
        return;
    // Once the row shows another object, changes of the previous location must no longer redraw
    // it. A heading has no status and leaves the row unconnected.
    disconnect(m_statusConnection);
    m_status = status;
    // Each change of the row's data state redraws it: its figures may have arrived.
    if (m_status)
        m_statusConnection = connect(m_status, &DataStatus::change, this, &MultiFieldsItemRenderer::commitProperties);
}

QString LocationsListRenderer::rowLabel() const
{
    return locationslist::label(rowData().value<QObject *>());
}

QString LocationsListRenderer::rowMessage() const
{
    return locationslist::message(rowData().value<QObject *>());
}

QString LocationsListRenderer::loadingText() const
{
    return locationslist::loadingText(rowData().value<QObject *>());
}

bool LocationsListRenderer::loading() const
{
    auto *location = qobject_cast<LocationModel *>(rowData().value<QObject *>());
    // Dirty figures count as loading too, not just a request under way. Headings report false.
    return location && (location->status()->isLoading() || location->status()->isDirty());
}

bool LocationsListRenderer::header() const
{
    return qobject_cast<TagModel *>(rowData().value<QObject *>()) != nullptr;
}

} // namespace ledgerwick

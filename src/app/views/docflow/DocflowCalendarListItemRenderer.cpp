/*
 * Turns one calendar entry into the texts and the week number that a day row shows.
 */
#include "DocflowCalendarListItemRenderer.h"

#include "DocflowListView.h"

#include <QDateTime>
#include <QVariantMap>

namespace ledgerwick {

DocflowCalendarListItemRenderer::DocflowCalendarListItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void DocflowCalendarListItemRenderer::setRowData(const QVariant &data)
{
    // Missing entries read as empty text or 0, which hides that count or the week header. The one
    // signal comes last, so bindings never see a mix of two days.
    m_data = data;
    const QVariantMap e = data.toMap();
    m_dateText = DocflowListView::calendarDayText(e.value(QStringLiteral("date")).toDateTime());
    m_open = e.value(QStringLiteral("openCount")).toString();
    m_bad = e.value(QStringLiteral("badCount")).toString();
    m_completed = e.value(QStringLiteral("completedCount")).toString();
    m_week = e.value(QStringLiteral("weekNumber")).toInt();
    emit rowDataChanged();
}

QString DocflowCalendarListItemRenderer::weekHeaderText() const
{
    return m_week > 0 ? DocflowListView::weekHeaderText(m_week) : QString();
}

} // namespace ledgerwick

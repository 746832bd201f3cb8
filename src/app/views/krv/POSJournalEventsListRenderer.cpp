/*
 * Turns one journal row into finished display texts and a bit mask of badges. setRowData does the
 * whole work, reading the row through POSJournalView's helpers, and announces the result with a
 * single rowChanged. The getters only return what was stored.
 */
#include "POSJournalEventsListRenderer.h"

#include "POSJournalView.h"

#include <QCborArray>

namespace ledgerwick {

POSJournalEventsListRenderer::POSJournalEventsListRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void POSJournalEventsListRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    emit selectedChanged();
}

void POSJournalEventsListRenderer::setPressed(bool v)
{
    if (v == m_pressed)
        return;
    m_pressed = v;
    emit selectedChanged();
}

void POSJournalEventsListRenderer::setRowData(const QVariant &row)
{
    const QCborMap map = POSJournalView::rowMap(row);
    // The stored map starts empty, so a first empty row would look unchanged; m_assigned lets it
    // through once. Later rows with equal content are skipped.
    if (m_assigned && map == m_row)
        return;
    m_assigned = true;
    m_rowData = row;
    m_row = map;
    m_badges = 0;
    m_evt.clear();
    m_employee.clear();
    m_pin.clear();
    m_transId.clear();
    if (!map.isEmpty()) {
        const QString event = POSJournalView::field(row, QStringLiteral("event"));
        const QString total = POSJournalView::field(row, QStringLiteral("total"));
        // An event "Sale" with total "12.50" reads "Sale: 12.50"; without a total the event stands
        // alone.
        m_evt = total.isEmpty() ? event : event + QStringLiteral(": ") + total;
        m_employee = POSJournalView::field(row, QStringLiteral("employee"));
        const QString reg = POSJournalView::field(row, QStringLiteral("register"));
        m_pin = POSJournalView::field(row, QStringLiteral("datetime"));
        if (!reg.isEmpty())
            m_pin += (m_pin.isEmpty() ? QString() : QStringLiteral("  ·  ")) + reg;
        const QString trans = POSJournalView::field(row, QStringLiteral("trans_id"));
        m_transId = trans.isEmpty() ? QString() : QStringLiteral("#") + trans;
        static const struct
        {
            const char *key;
            Badge badge;
        } letters[] = {{"A", A}, {"N", N}, {"R", R}, {"V", V}, {"D", D}, {"C", C}};
        // A key counts by its presence, whatever its value: [{"A":1},{"V":0}] gives 1 | 8 = 9.
        for (const QCborValue &w : map.value(QStringLiteral("warning")).toArray()) {
            // An element that is no object ends the badges; the ones shown so far stay.
            if (!w.isMap())
                break;
            const QCborMap m = w.toMap();
            for (const auto &l : letters)
                if (m.contains(QLatin1String(l.key)))
                    m_badges |= l.badge;
        }
        // This flag is set by POSJournalView::takeRow, not by the warning letters, and only a
        // boolean true counts.
        if (map.value(QStringLiteral("bWarning")).isTrue())
            m_badges |= B;
    }
    emit rowChanged();
}

QStringList POSJournalEventsListRenderer::shownBadges() const
{
    // Position i names bit 1 << i of the Badge enum, so both orders must agree: a mask of 9 gives
    // aWarning and vWarning.
    static const char *const names[]
        = {"aWarning", "nWarning", "rWarning", "vWarning", "dWarning", "cWarning", "bWarning"};
    QStringList out;
    for (int i = 0; i < 7; ++i)
        if (m_badges & (1 << i))
            out.append(QString::fromLatin1(names[i]));
    return out;
}

} // namespace ledgerwick

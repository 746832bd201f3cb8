/*
 * Prepares one journal line for display. setRowData() works out the texts, the item flag and a bit
 * mask of warnings once per row; shownBadges() turns the mask into names, while tapMessage() goes
 * back to the line's warning array for its texts. Selection and press are separate flags that
 * share one signal.
 */
#include "JournalEventLineRenderer.h"

#include "POSJournalView.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"

#include <QCborArray>

namespace ledgerwick {

namespace {

QString text(const QCborValue &v)
{
    return brenlo::Json::scalarText(v);
}

struct Alert
{
    const char *key;
    int badge;
    const char *message;
};

} // namespace

JournalEventLineRenderer::JournalEventLineRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

void JournalEventLineRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    emit selectedChanged();
}

void JournalEventLineRenderer::setPressed(bool v)
{
    if (v == m_pressed)
        return;
    m_pressed = v;
    emit selectedChanged();
}

// Matches either phrase anywhere in the description, in any letter case: "BL Order 12" counts. A
// description that is not a string reads as empty and does not match.
bool JournalEventLineRenderer::isOrderLine(const QCborMap &line)
{
    const QString d = line.value(QStringLiteral("description")).toString().toLower();
    return d.contains(QLatin1String("bl order")) || d.contains(QLatin1String("brenlo order"));
}

void JournalEventLineRenderer::setRowData(const QVariant &row)
{
    m_rowData = row;
    m_line = POSJournalView::rowMap(row);
    m_badges = 0;
    static const Alert alerts[] = {{"A", 1, nullptr}, {"N", 2, nullptr}, {"R", 4, nullptr}, {"V", 8, nullptr},
        {"D", 16, nullptr}, {"C", 32, nullptr}};
    const QCborValue warning = m_line.value(QStringLiteral("warning"));
    // Each entry is a map whose keys are the warning codes. Entries with A and D give 1 | 16 = 17,
    // and a code that occurs twice still sets a single bit.
    if (warning.isArray())
        for (const QCborValue &w : warning.toArray())
            for (const Alert &a : alerts)
                if (w.toMap().contains(QLatin1String(a.key)))
                    m_badges |= a.badge;
    // Discounts are stacked above the unit price, one per line in brackets: amounts 0.50 and 1.00
    // with a price of 5.99 give "(0.50)", "(1.00)" and "5.99".
    QString each;
    const QCborValue discounts = m_line.value(QStringLiteral("discounts"));
    if (discounts.isArray())
        for (const QCborValue &d : discounts.toArray())
            each += QLatin1Char('(') + text(d.toMap().value(QStringLiteral("amount"))) + QStringLiteral(")\n");
    m_each = each + text(m_line.value(QStringLiteral("each")));
    const bool order = isOrderLine(m_line);
    m_line.insert(QStringLiteral("bWarning"), order);
    if (order)
        m_badges |= B;
    m_description = text(m_line.value(QStringLiteral("description")));
    m_total = text(m_line.value(QStringLiteral("total")));
    m_qty = text(m_line.value(QStringLiteral("quantity")));
    // An order line counts as an item even without a UPC.
    m_showItem = order || !text(m_line.value(QStringLiteral("upc"))).isEmpty();
    emit rowChanged();
}

QStringList JournalEventLineRenderer::shownBadges() const
{
    // The position in this array is the bit number, so the order must match the badge values in
    // setRowData(): a mask of 17 gives "aWarning" and "dWarning".
    static const char *names[] = {"aWarning", "nWarning", "rWarning", "vWarning", "dWarning", "cWarning", "bWarning"};
    QStringList out;
    for (int i = 0; i < 7; ++i)
        if (m_badges & (1 << i))
            out.append(QString::fromLatin1(names[i]));
    return out;
}

QString JournalEventLineRenderer::tapMessage() const
{
    static const QHash<QString, const char *> messages
        = {{QStringLiteral("A"), "warning_age_verification"}, {QStringLiteral("D"), "warning_discount"},
            {QStringLiteral("C"), "warning_cancel"}, {QStringLiteral("N"), "warning_no_sale"},
            {QStringLiteral("V"), "warning_void"}, {QStringLiteral("R"), "warning_refund"}};
    QString out;
    const QCborValue warning = m_line.value(QStringLiteral("warning"));
    if (warning.isArray())
        for (const QCborValue &w : warning.toArray()) {
            const QCborMap m = w.toMap();
            // Texts follow the order of the warning entries, and a repeated code repeats its text.
            // An unknown code looks up as null and is skipped.
            for (auto it = m.cbegin(); it != m.cend(); ++it)
                if (const char *key = messages.value(it.key().toString()))
                    out += Localization::text(key) + QLatin1Char('\n');
        }
    if (m_badges & B)
        out += Localization::text("warning_brenlo_order") + QLatin1Char('\n');
    // Each text brings its own line break, so the last one is cut off.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

} // namespace ledgerwick

/*
 * Turns a list of wedges into everything a pie chart and its legend show. setWedges() stores the
 * list, works out the total and clears the tap state; shares, colours, labels, tips and legend
 * rows are then computed on demand from the stored list and that total. The position in the stored
 * list is the key throughout: the same index picks the colour, the tip, the legend row and the
 * touched or pulled-out wedge. The kind of pie decides which texts appear and whether a tap pulls
 * a wedge out.
 */
#include "PieReportModel.h"

#include "app/utils/F.h"

#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace ledgerwick {

namespace {

QString currency0(double v)
{
    return F::getInstance()->currency0()->format(v);
}

// Takes a percentage on the 0 to 100 scale, as share() returns it, not a fraction.
QString percent1(double v)
{
    return F::getInstance()->percent1()->format(v);
}

} // namespace

PieReportModel::PieReportModel(Kind kind, QObject *parent) : QObject(parent), m_kind(kind)
{ }

QColor PieReportModel::paletteColor(int index)
{
    static const std::array<QColor, 12> colours = {
        QColor(0x20, 0x3d, 0xab),
        QColor(0xff, 0x79, 0x00),
        QColor(0x12, 0x8f, 0x14),
        QColor(0x6a, 0x8c, 0xd9),
        QColor(0x84, 0x1b, 0x91),
        QColor(0x00, 0x7b, 0xb9),
        QColor(0xec, 0xb7, 0x00),
        QColor(0x15, 0xb1, 0xa8),
        QColor(0xa6, 0x37, 0x00),
        QColor(0x7e, 0xc6, 0x00),
        QColor(0x5d, 0x5c, 0x5c),
        QColor(0xe0, 0x5a, 0x9b),
    };
    // The colours repeat after twelve, so index 12 gets the first one again. A negative index is
    // raised to 0 first, because the cast to size_t would make it a huge number.
    return colours[size_t(std::max(index, 0)) % colours.size()];
}

void PieReportModel::setWedges(QList<Wedge> wedges)
{
    // Sorting comes before storing, so every later index, colours included, refers to the sorted
    // order.
    if (m_sort)
        std::stable_sort(
            wedges.begin(), wedges.end(), [](const Wedge &a, const Wedge &b) { return a.amount > b.amount; });
    m_wedges = std::move(wedges);
    m_total = 0;
    // Only finite amounts above 0 count, the same test as in share() and slices(), so the shares
    // of the drawn wedges add up to 100.
    for (const Wedge &w : std::as_const(m_wedges))
        if (std::isfinite(w.amount) && w.amount > 0)
            m_total += w.amount;
    // The old indices may point at other wedges or past the end of the new list, so both are
    // cleared before any signal lets a listener read them.
    m_exploded = -1;
    const bool wasTouched = m_touched >= 0;
    m_touched = -1;
    emit slicesChanged();
    if (wasTouched)
        emit touchedChanged();
    setShowAllDataTips(true);
}

double PieReportModel::share(int index) const
{
    if (index < 0 || index >= m_wedges.size() || m_total <= 0)
        return 0;
    const double a = m_wedges.at(index).amount;
    // With amounts 30 and 10 the total is 40, and the shares are 75 and 25.
    return std::isfinite(a) && a > 0 ? a / m_total * 100 : 0;
}

QColor PieReportModel::color(int index) const
{
    if (m_kind != Kind::Losses)
        return paletteColor(index);
    // Losses in reds and browns, so no loss shares a colour with a profit in the one legend.
    static const std::array<QColor, 6> reds = {QColor(0xbb, 0x26, 0x26), QColor(0xe5, 0x73, 0x73),
        QColor(0x8b, 0x1a, 0x1a), QColor(0xf4, 0xa2, 0x8c), QColor(0x61, 0x00, 0x00), QColor(0xd8, 0x4a, 0x2b)};
    return reds[size_t(std::max(index, 0)) % reds.size()];
}

QString PieReportModel::wedgeLabel(int index) const
{
    if (m_kind == Kind::Losses)
        return {};
    const double s = share(index);
    // A share of exactly 2.5 carries its label; the tolerance covers the division's last bit.
    return s >= LabelShare - 1e-9 ? percent1(s) : QString();
}

QString PieReportModel::tip(int index) const
{
    if (index < 0 || index >= m_wedges.size())
        return {};
    const Wedge &w = m_wedges.at(index);
    // The tip is HTML, so a name such as "A & B" must be escaped here; legendRow() passes the name
    // on unescaped.
    const QString name = w.name.toHtmlEscaped() + QStringLiteral("<br>");
    switch (m_kind) {
    case Kind::Losses:
        return name + '(' + currency0(w.amount) + ')';
    case Kind::Inventory:
        // Inventory shows the percentage delivered with the wedge, while the label on the wedge
        // itself still comes from share().
        return name + currency0(w.amount) + QStringLiteral(", ") + percent1(w.percent);
    case Kind::Profits:
    case Kind::SalesByTag:
        break;
    }
    return name + currency0(w.amount) + QStringLiteral(", ") + percent1(share(index));
}

PieReportModel::LegendRow PieReportModel::legendRow(int index) const
{
    LegendRow row;
    if (index < 0 || index >= m_wedges.size())
        return row;
    const Wedge &w = m_wedges.at(index);
    row.color = color(index);
    row.labelString = w.name;
    row.wedge = index;
    switch (m_kind) {
    case Kind::Losses:
        row.valueString1 = '(' + currency0(w.amount) + ')';
        break;
    case Kind::Inventory:
        row.valueString = percent1(w.percent);
        row.valueString1 = currency0(w.amount);
        break;
    case Kind::Profits:
    case Kind::SalesByTag:
        row.valueString = percent1(share(index));
        row.valueString1 = currency0(w.amount);
        break;
    }
    return row;
}

QList<PieReportModel::LegendRow> PieReportModel::legendRows() const
{
    QList<LegendRow> out;
    out.reserve(m_wedges.size());
    for (int i = 0; i < m_wedges.size(); ++i)
        out.append(legendRow(i));
    return out;
}

QVariantList PieReportModel::slices() const
{
    QVariantList out;
    out.reserve(m_wedges.size());
    for (int i = 0; i < m_wedges.size(); ++i) {
        const double a = m_wedges.at(i).amount;
        out.append(QVariantMap {
            {QStringLiteral("name"), m_wedges.at(i).name},
            {QStringLiteral("value"), std::isfinite(a) && a > 0 ? a : 0.0},
            {QStringLiteral("color"), color(i)},
            {QStringLiteral("label"), wedgeLabel(i)},
            {QStringLiteral("tip"), tip(i)},
            {QStringLiteral("exploded"), i == m_exploded},
        });
    }
    return out;
}

void PieReportModel::setShowAllDataTips(bool on)
{
    if (on == m_allTips)
        return;
    m_allTips = on;
    emit dataTipsChanged();
}

void PieReportModel::touch(int index)
{
    if (index < 0 || index >= m_wedges.size())
        return;
    // Pulling a wedge out changes the slices, so they are announced only when another wedge comes
    // out; a second tap on the same wedge leaves it out and does not rebuild them.
    if (explodesOnTap() && m_exploded != index) {
        m_exploded = index;
        emit slicesChanged();
    }
    m_touched = index;
    emit touchedChanged();
}

void PieReportModel::dataTipsOff()
{
    // A pulled-out wedge stays out; only setWedges() puts it back.
    setShowAllDataTips(false);
    if (m_touched >= 0) {
        m_touched = -1;
        emit touchedChanged();
    }
}

} // namespace ledgerwick

/*
 * Wraps one tank's CBOR map and converts between gallons and a stick reading of inches plus a
 * fraction, using the tank's chart rows. gallonsLookup fills the reading from a volume, and
 * stickLookup finds the gallons for a reading set by it or by the commit methods. clampEntry,
 * levelLength and marker relate values to the tank's capacity. The static saveBody works over all
 * products and looks up each stored volume in the chart afresh, so it does not depend on the
 * readings held in a TankModel.
 */
#include "TankModel.h"

#include "brenlo/json/Json.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ledgerwick {

namespace {

const QString Volume = QStringLiteral("volume");
const QString ChartData = QStringLiteral("chart_data");
const QString Gallons = QStringLiteral("gallons");

/** The leading whole number of a text, if it starts with one. */
std::optional<double> leadingWhole(const QString &text)
{
    // Only the start of the text counts: "12.9 gal" gives 12, " -5" gives -5, and "abc" gives
    // nothing.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

/** A value of the save body: a number, or null when it is empty or no number. */
QCborValue saved(const QCborValue &v)
{
    // Blank has to be caught before number(), which reads blank text as 0; an empty volume would
    // otherwise be saved as a real zero.
    if (TankModel::text(v).trimmed().isEmpty())
        return QCborValue(nullptr);
    const double n = TankModel::number(v);
    if (!std::isfinite(n))
        return QCborValue(nullptr);
    // Whole values are saved as integers, so "120.0" becomes 120. The bound lies just below 2^53,
    // up to which a double holds every whole number exactly.
    if (n == std::floor(n) && std::abs(n) < 9.0e15)
        return QCborValue(qint64(n));
    return QCborValue(n);
}

QCborMap stick(const QCborValue &integer, const QCborValue &numerator, const QCborValue &denominator)
{
    QCborMap m;
    m.insert(QStringLiteral("integer"), integer);
    // The key "denumerator" is spelled the same way in the chart rows read below; both uses have
    // to match the data.
    m.insert(QStringLiteral("numerator"), numerator);
    m.insert(QStringLiteral("denumerator"), denominator);
    return m;
}

QCborMap noStick()
{
    return stick(QCborValue(nullptr), QCborValue(nullptr), QCborValue(nullptr));
}

} // namespace

// Values that are neither text nor number, such as null, a boolean or a missing member, give an
// empty text.
QString TankModel::text(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble()));
    return {};
}

// Blank text counts as 0, while other unreadable text, null and missing members give NaN. NaN
// equals nothing, not even itself, so such values never match in the chart lookups.
double TankModel::number(const QCborValue &v)
{
    if (v.isInteger())
        return double(v.toInteger());
    if (v.isDouble())
        return v.toDouble();
    if (!v.isString())
        return std::nan("");
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n : std::nan("");
}

QString TankModel::tankNumber() const
{
    return text(m_tank.value(QStringLiteral("tanknumber")));
}

QString TankModel::volume() const
{
    return text(m_tank.value(ChartData).toMap().value(Volume));
}

void TankModel::setVolume(const QString &volume)
{
    // Starting from the present chart_data keeps its other members; only the volume is replaced,
    // and it is stored as text.
    QCborMap chart = m_tank.value(ChartData).toMap();
    chart.insert(Volume, volume);
    m_tank.insert(ChartData, chart);
}

// An empty entry keeps the previous part instead of clearing it. The numerator and denominator
// follow the same rule.
void TankModel::commitInches(const QString &t)
{
    if (!t.isEmpty())
        m_inches = t;
}

void TankModel::commitNumerator(const QString &t)
{
    if (!t.isEmpty())
        m_numerator = t;
}

void TankModel::commitDenominator(const QString &t)
{
    if (!t.isEmpty())
        m_denominator = t;
}

void TankModel::gallonsLookup(const QString &gallons)
{
    const double entered = number(QCborValue(gallons));
    for (const QCborValue &v : rows()) {
        const QCborMap row = v.toMap();
        // With the entry "500.0", a row holding the number 500 matches, but a row holding the text
        // "500" does not.
        const QCborValue g = row.value(Gallons);
        // A text matches only its own text; a number matches the entry read as a number.
        const bool match = g.isString() ? g.toString() == gallons : (std::isfinite(entered) && number(g) == entered);
        if (match) {
            m_inches = text(row.value(QStringLiteral("inches")));
            m_numerator = text(row.value(QStringLiteral("numerator")));
            const QString d = text(row.value(QStringLiteral("denumerator")));
            // An empty denominator becomes "0" because stickLookup gives up when any part is
            // empty.
            m_denominator = d.isEmpty() ? QStringLiteral("0") : d;
            return;
        }
        // Set on each row that misses, so a chart without a match ends with all three parts at
        // "0". A chart with no rows leaves the earlier reading as it was.
        m_inches = m_numerator = m_denominator = QStringLiteral("0");
    }
}

std::optional<QString> TankModel::stickLookup() const
{
    if (m_inches.isEmpty() || m_numerator.isEmpty() || m_denominator.isEmpty())
        return std::nullopt;
    const double inches = number(QCborValue(m_inches));
    const double numerator = number(QCborValue(m_numerator));
    const double denominator = number(QCborValue(m_denominator));
    for (const QCborValue &v : rows()) {
        const QCborMap row = v.toMap();
        if (number(row.value(QStringLiteral("inches"))) != inches)
            continue;
        // With a numerator of 0 the inches alone decide, and the first such row wins whatever its
        // own fraction. Otherwise both parts of the fraction must match too: 12 and 3/8 needs a
        // row with 12, 3 and 8.
        if (numerator == 0
            || (number(row.value(QStringLiteral("numerator"))) == numerator
                && number(row.value(QStringLiteral("denumerator"))) == denominator))
            return text(row.value(Gallons));
    }
    return std::nullopt;
}

// With a capacity of 1000, "1200" becomes "1000", "-5" becomes "0" and "640" stays. Text that does
// not start with a whole number comes back unchanged, and without a readable capacity only the
// lower bound applies.
QString TankModel::clampEntry(const QString &t) const
{
    QString out = t;
    const auto whole = leadingWhole(out);
    const double capacity = number(m_tank.value(QStringLiteral("capacity")));
    if (whole && std::isfinite(capacity) && *whole > capacity)
        out = text(m_tank.value(QStringLiteral("capacity")));
    if (const auto w = leadingWhole(out); w && *w < 0)
        out = QStringLiteral("0");
    return out;
}

double TankModel::levelLength(double width) const
{
    const double capacity = number(m_tank.value(QStringLiteral("capacity")));
    const double volume = number(m_tank.value(ChartData).toMap().value(Volume));
    // Written as a negated comparison so that a NaN capacity is caught along with zero and
    // negative ones, before the division.
    if (!(capacity > 0) || !std::isfinite(volume) || m_tank.value(QStringLiteral("capacity")).isUndefined())
        return 0;
    // The drawable length is the width less Inset on both sides; 250 of 1000 gallons fills a
    // quarter of it.
    return (width - 2 * Inset) * volume / capacity;
}

double TankModel::marker(double width, const QString &field) const
{
    const double capacity = number(m_tank.value(QStringLiteral("capacity")));
    const double level = number(m_tank.value(field));
    if (!(capacity > 0) || !std::isfinite(level) || m_tank.value(QStringLiteral("capacity")).isUndefined())
        return Inset;
    // For a width of 250 and a capacity of 1000, a level of 500 lands at Inset + 100. A level of
    // 1500 stops at Inset + 200, because the ratio is capped at 1.
    return Inset + (width - 50) * std::min(level / capacity, 1.0);
}

QCborMap TankModel::saveBody(const QCborArray &products)
{
    QCborMap volumes;
    QCborMap inches;
    for (const QCborValue &p : products) {
        const QCborMap tanks = p.toMap().value(QStringLiteral("tanks")).toMap();
        for (auto it = tanks.cbegin(); it != tanks.cend(); ++it) {
            const TankModel tank(it.value().toMap());
            // Entries are keyed by the tank's own number, not by its key in the product. All
            // products share one map, so a repeated number replaces the earlier entry.
            const QString key = tank.tankNumber();
            const QCborValue volume = saved(tank.tank().value(ChartData).toMap().value(Volume));
            volumes.insert(key, volume);
            // Null parts are the starting point and remain when the volume is null or no chart row
            // has exactly that many gallons.
            QCborMap reading = noStick();
            if (!volume.isNull()) {
                const double v = number(volume);
                for (const QCborValue &r : tank.rows()) {
                    const QCborMap row = r.toMap();
                    const QCborValue g = row.value(Gallons);
                    // Rows with blank gallons are skipped explicitly, since number() reads blank
                    // text as 0 and they would match a volume of 0.
                    if (text(g).trimmed().isEmpty() || number(g) != v)
                        continue;
                    reading = stick(saved(row.value(QStringLiteral("inches"))),
                        saved(row.value(QStringLiteral("numerator"))), saved(row.value(QStringLiteral("denumerator"))));
                    break;
                }
            }
            inches.insert(key, reading);
        }
    }
    QCborMap water;
    // The water reading does not depend on the products: it is a single member "1" with three
    // nulls.
    water.insert(QStringLiteral("1"), noStick());
    // QCborMap keeps the order of insertion, so the order of these inserts is the order of the
    // members in the body.
    QCborMap body;
    body.insert(QStringLiteral("field_tank_sr"), volumes);
    body.insert(QStringLiteral("field_inches"), inches);
    body.insert(QStringLiteral("field_water"), water);
    return body;
}

} // namespace ledgerwick

/*
 * Turns a fuel sales reply into editable rows and the rows back into a save body. read() only
 * checks and parses; its records enter the model through setRows(), commit() edits them one field
 * at a time, and saveBody() writes out what they hold. Each figure is kept twice, as the value
 * used for calculating and saving and as the text on show, and the two can disagree while a field
 * is marked invalid. saveBody() does not look at the marks; hasInvalid() reports them.
 */
#include "FuelSalesEntryModel.h"

#include "DailyEntrySelection.h"
#include "app/utils/F.h"
#include "app/utils/UnitRawNumberFormatter.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace ledgerwick {

namespace {

// The order must match FuelSalesEntryModel::Field, whose values index this table. The names are
// the keys of both the reply and the save body.
const char *const FieldNames[] = {"volume", "retail", "amount", "ssvolume", "ssamount", "adjustment"};

QString number0(const QCborValue &v)
{
    return F::getInstance()->number0()->format(v.isString() ? QVariant(v.toString()) : v.toVariant());
}

// An id sent as 12 or as "12" gives the same text; a null or a list gives a null string.
QString plainText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    return QString();
}

// A figure of a record as a number: a number, or a text that reads as one ("" does not).
std::optional<double> valueOf(const QCborValue &v)
{
    if (v.isInteger())
        return double(v.toInteger());
    if (v.isDouble())
        return std::isfinite(v.toDouble()) ? std::optional<double>(v.toDouble()) : std::nullopt;
    if (v.isString())
        return FuelSalesEntryModel::readNumber(v.toString());
    return std::nullopt;
}

} // namespace

FuelSalesEntryModel::FuelSalesEntryModel(QObject *parent) : QAbstractListModel(parent)
{ }

int FuelSalesEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant FuelSalesEntryModel::data(const QModelIndex &index, int role) const
{
    // Refuses invalid, foreign and out-of-range indexes, so at() below gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FuelSalesRecord &r = m_records.at(index.row());
    switch (role) {
    case NameRole:
        return r.name;
    case TypeRole:
        return r.type;
    case IdRole:
        return r.fuelproductid;
    case ShownRole:
        // One entry per field in the order of Field, so a delegate picks its figure by the enum
        // value.
        return QStringList(r.shown.cbegin(), r.shown.cend());
    case InvalidRole: {
        QVariantList out;
        for (bool b : r.invalid)
            out.append(b);
        return out;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> FuelSalesEntryModel::roleNames() const
{
    return {{NameRole, "name"}, {TypeRole, "type"}, {ShownRole, "shown"}, {InvalidRole, "invalid"},
        {IdRole, "fuelproductid"}};
}

QString FuelSalesEntryModel::fieldName(int field)
{
    return field >= 0 && field < FuelSalesRecord::FieldCount ? QString::fromLatin1(FieldNames[field]) : QString();
}

std::optional<FuelSalesReply> FuelSalesEntryModel::read(const QByteArray &body)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body, &error);
    if (!error.isEmpty() || !reply.isMap())
        return std::nullopt;
    const QCborMap m = reply.toMap();
    // toMap() on anything but a map gives an empty map, so a missing level ends as an undefined
    // value here and is refused by the isArray() test below.
    const QCborValue gasoline
        = m.value(QStringLiteral("sales")).toMap().value(QStringLiteral("1")).toMap().value(QStringLiteral("gasoline"));
    const QDate date = DailyEntrySelection::readDate(m.value(QStringLiteral("date")).toString());
    if (!gasoline.isArray() || !date.isValid() || !m.value(QStringLiteral("shifts")).isArray())
        return std::nullopt;
    FuelSalesReply out;
    out.date = date;
    // A shift sent as the number 2 is listed as "2".
    for (const QCborValue &s : m.value(QStringLiteral("shifts")).toArray())
        out.shifts.append(s.isString() ? s.toString() : s.toVariant().toString());
    for (const QCborValue &v : gasoline.toArray()) {
        const QCborMap p = v.toMap();
        FuelSalesRecord r;
        r.fuelproductid = plainText(p.value(QStringLiteral("fuelproductid")));
        r.name = plainText(p.value(QStringLiteral("fuelProductName")));
        r.type = plainText(p.value(QStringLiteral("fuelProductType")));
        for (int f = 0; f < FuelSalesRecord::FieldCount; ++f) {
            const QCborValue value = p.value(QLatin1String(FieldNames[f]));
            // A null (or missing) figure is the empty text.
            r.values[f] = value.isNull() || value.isUndefined() ? QCborValue(QString()) : value;
            r.shown[f] = number0(r.values[f]);
        }
        out.records.append(r);
    }
    return out;
}

QString FuelSalesEntryModel::figureText(const QCborValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isInteger())
        return QString::number(value.toInteger());
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return QString();
        // Fixed notation can be long: the largest double has 309 digits before the point, and the
        // tiniest ones need over 320 places after it.
        char buf[400];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // double, so 45.0 is written "45" and 3.419 stays "3.419". The test for 0 turns a negative
        // zero into "0" instead of "-0".
        const auto res = std::to_chars(buf, buf + sizeof buf, d == 0 ? 0.0 : d, std::chars_format::fixed);
        return QString::fromLatin1(buf, res.ptr - buf);
    }
    return QString();
}

std::optional<double> FuelSalesEntryModel::readNumber(const QString &text)
{
    // Needs at least one digit and allows no exponent, so "", "." and "1e5" are no numbers while
    // ".5" is.
    static const QRegularExpression plain(QStringLiteral("^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    // Commas go wherever they stand: "1,234.50" reads as 1234.5, and "1,2" as 12.
    const QString t = QString(text).remove(u',').trimmed();
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

void FuelSalesEntryModel::setRows(
    const QList<FuelSalesRecord> &records, const QString &locationId, const QDate &date, const QString &shift)
{
    // The reset makes views drop their old rows; the location, date and shift change inside it, so
    // handlers of the reset's end see them together with the new records.
    beginResetModel();
    m_records = records;
    m_locationId = locationId;
    m_date = date;
    m_shift = shift;
    endResetModel();
    emit countChanged();
}

void FuelSalesEntryModel::commit(int row, int field, const QString &text)
{
    if (row < 0 || row >= m_records.size() || field < 0 || field >= FuelSalesRecord::FieldCount)
        return;
    FuelSalesRecord &r = m_records[row];
    // The text is kept as typed even when it is no number, so the user sees what was refused. The
    // value then stays the last good one.
    r.shown[field] = text;
    if (const std::optional<double> n = readNumber(text)) {
        r.values[field] = *n;
        r.invalid[field] = false;
    } else {
        r.invalid[field] = true;
    }
    // These are the stored values, so after a refused volume the amount still follows the previous
    // one. A figure that is "" has no number, and the amount is then left alone.
    const std::optional<double> volume = valueOf(r.values[Volume]);
    const std::optional<double> retail = valueOf(r.values[Retail]);
    if (volume && retail) {
        // Half a cent goes up as written: the binary noise of the product (45 × 3.419 is
        // 153.85499...) is dropped at 15 digits before rounding.
        const double cents = QString::number(*volume * *retail * 100.0, 'g', 15).toDouble();
        // 45 × 3.419 gives 15385.5 cents, which rounds to 15386 and an amount of 153.86. This also
        // replaces an amount that was just typed in, and clears its mark.
        const double amount = std::round(cents) / 100.0;
        r.values[Amount] = amount;
        r.invalid[Amount] = false;
        r.shown[Amount] = number0(amount);
    }
    const QModelIndex i = index(row);
    // Signals go out after the last write to the record, so handlers see the finished row. They
    // also go out for a refused text, because the mark changed.
    emit dataChanged(i, i, {ShownRole, InvalidRole});
    emit edited(row);
}

bool FuelSalesEntryModel::hasInvalid() const
{
    for (const FuelSalesRecord &r : m_records)
        for (bool b : r.invalid)
            if (b)
                return true;
    return false;
}

QCborMap FuelSalesEntryModel::saveBody() const
{
    QCborMap products;
    for (const FuelSalesRecord &r : m_records) {
        QCborMap figures;
        // Relies on the order of Field: stopping at SsAmount leaves out the adjustment. A figure
        // never edited or recalculated goes back as it came, so a text "45.00" keeps its zeros.
        for (int f = Volume; f <= SsAmount; ++f)
            figures.insert(QLatin1String(FieldNames[f]), figureText(r.values[f]));
        products.insert(r.fuelproductid, figures);
    }
    QCborMap one;
    one.insert(QStringLiteral("1"), products);
    QCborMap body;
    body.insert(QStringLiteral("fuelsales"), one);
    return body;
}

} // namespace ledgerwick

/*
 * Formats text from a C-style format string, converting loosely typed arguments by JavaScript-like
 * rules. One pass over the format copies plain characters and cuts out a directive at a time:
 * flags, then width and precision, then the conversion letter. A valid directive other than "%%"
 * takes the next argument, turns it into sign, prefix and body, and joins these with padding at
 * the end. Integer conversions and %c go through toNumber and a 32-bit wrap, %f through toNumber
 * alone, %s through toText.
 */
#include "SprintfUtil.h"

#include "brenlo/tools/CoreTools.h"

#include <QCborValue>

#include <cmath>
#include <limits>
#include <optional>

namespace ledgerwick {

namespace {

constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();

/** JavaScript's Number() of a loosely typed value. */
double toNumber(const QVariant &v)
{
    if (!v.isValid())
        return Undefined;
    switch (v.metaType().id()) {
    case QMetaType::Nullptr:
        return 0;
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed();
        // Blank text counts as 0, while text that is not wholly a number, such as "12abc", gives
        // NaN.
        if (s.isEmpty())
            return 0;
        bool ok = false;
        double d = 0;
        if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            d = double(s.mid(2).toULongLong(&ok, 16));
        else
            d = s.toDouble(&ok);
        return ok ? d : Undefined;
    }
    case QMetaType::QCborValue: {
        const QCborValue c = v.value<QCborValue>();
        return c.isNull() ? 0 : c.isDouble() || c.isInteger() ? c.toDouble() : Undefined;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? d : Undefined;
    }
    }
}

/** ToUint32: cut towards zero, then modulo 2^32. */
quint32 toUint32(double d)
{
    // NaN and the infinities become 0, so %d of an unusable argument prints 0.
    if (!std::isfinite(d))
        return 0;
    // fmod keeps the sign of its operand, so negatives are shifted up by 2^32: -1.5 is cut to -1
    // and becomes 4294967295.
    const double m = std::fmod(std::trunc(d), 4294967296.0);
    return quint32(qint64(m < 0 ? m + 4294967296.0 : m));
}

qint32 toInt32(double d)
{
    // Reinterprets the upper half of the range as negative: 4294967295 becomes -1.
    return qint32(toUint32(d));
}

QString toText(const QVariant &v)
{
    if (!v.isValid())
        return QStringLiteral("undefined");
    switch (v.metaType().id()) {
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return brenlo::numberToText(v.toDouble());
    case QMetaType::QCborValue: {
        const QCborValue c = v.value<QCborValue>();
        // Returned as it is, because the diagnostic notation below would put quotes around a
        // string.
        if (c.isString())
            return c.toString();
        if (c.isDouble() || c.isInteger())
            return brenlo::numberToText(c.toDouble());
        return c.isNull() ? QStringLiteral("null") : c.toDiagnosticNotation();
    }
    default:
        if (v.metaType().flags() & QMetaType::PointerToQObject)
            return v.value<QObject *>()
                ? QStringLiteral("[object %1]").arg(QLatin1String(v.value<QObject *>()->metaObject()->className()))
                : QStringLiteral("null");
        return v.toString();
    }
}

struct Conversion
{
    bool alternate = false, zero = false, left = false, plus = false;
    int width = 0;
    // Unset differs from 0: "%f" falls back to six decimals, "%.f" prints none.
    std::optional<int> precision;
    QChar conversion;
};

} // namespace

QString SprintfUtil::sprintf(const QString &format, const QVariantList &arguments) const
{
    static const QString conversions = QStringLiteral("diouxXfFcs%");
    QString out;
    out.reserve(format.size() + 16);
    qsizetype next = 0; // index of the next argument
    // Past the end of the list this yields an invalid QVariant, which prints as "undefined" for
    // %s, 0 for %d and NaN for %f.
    const auto take
        = [&]() -> QVariant { return next < arguments.size() ? arguments.at(next++) : (++next, QVariant()); };

    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        // A directive runs up to the first conversion letter or "%".
        qsizetype end = i + 1;
        // The search skips anything else, so "100% sure" contains the directive "% s". A literal
        // percent sign has to be written "%%".
        while (end < format.size() && !conversions.contains(format.at(end)))
            ++end;
        if (end >= format.size()) {
            // No conversion letter follows, so the rest of the format is copied unchanged.
            out += QStringView(format).sliced(i);
            break;
        }
        Conversion directive;
        directive.conversion = format.at(end);
        qsizetype p = i + 1;
        bool blank = false;
        for (; p < end; ++p) {
            bool *flag = nullptr;
            switch (format.at(p).unicode()) {
            case '#':
                flag = &directive.alternate;
                break;
            case '0':
                flag = &directive.zero;
                break;
            case '-':
                flag = &directive.left;
                break;
            case '+':
                flag = &directive.plus;
                break;
            case ' ':
                flag = &blank;
                break;
            default:
                break;
            }
            // A repeated flag ends the flags and is left to the width: in "%005d" the second 0
            // starts the width "005", which is 5. A space is accepted but changes no output.
            if (!flag || *flag)
                break;
            *flag = true;
        }
        bool valid = true;
        QString width, precision;
        bool inPrecision = false;
        for (; p < end; ++p) {
            const QChar d = format.at(p);
            if (d == u'.' && !inPrecision)
                inPrecision = true;
            else if (d >= u'0' && d <= u'9')
                (inPrecision ? precision : width) += d;
            else {
                valid = false;
                break;
            }
        }
        // A stray character makes the directive plain text: "%ld" is copied as it stands and takes
        // no argument.
        if (!valid) {
            out += QStringView(format).sliced(i, end - i + 1);
            i = end;
            continue;
        }
        // The cap limits how much padding a format can ask for; a width of 5000 becomes 4096.
        directive.width = width.isEmpty() ? 0 : std::min(width.toInt(), 4096);
        if (inPrecision)
            directive.precision = precision.isEmpty() ? 0 : std::min(precision.toInt(), 4096);
        i = end;

        const char16_t conv = directive.conversion.unicode();
        if (conv == u'%') {
            out += u'%';
            continue;
        }
        const QVariant arg = take();
        QString sign, prefix, body;
        bool numeric = true;
        // Precision is a minimum digit count for integers: "%.3d" of -5 gives "-005", as the sign
        // is kept apart.
        const auto zeros = [&directive](QString digits) {
            if (directive.precision && digits.size() < *directive.precision)
                digits.prepend(QString(*directive.precision - digits.size(), u'0'));
            return digits;
        };
        switch (conv) {
        case u'd':
        case u'i': {
            // Held in 64 bits so that negating -2147483648 below does not overflow.
            const qint64 v = toInt32(toNumber(arg));
            if (v < 0)
                sign = QStringLiteral("-");
            else if (directive.plus)
                sign = QStringLiteral("+");
            body = zeros(QString::number(v < 0 ? -v : v));
            break;
        }
        case u'o': {
            const quint32 v = toUint32(toNumber(arg));
            body = QString::number(v, 8);
            // The octal 0 joins the digits before the precision is applied and counts towards it:
            // "%#.3o" of 8 gives "010". The hexadecimal prefix stays separate.
            if (directive.alternate && v != 0)
                body.prepend(u'0');
            body = zeros(body);
            break;
        }
        case u'u':
            body = zeros(QString::number(toUint32(toNumber(arg))));
            break;
        case u'x':
        case u'X': {
            const quint32 v = toUint32(toNumber(arg));
            body = zeros(QString::number(v, 16));
            if (directive.alternate && v != 0)
                prefix = QStringLiteral("0x");
            if (conv == u'X') {
                body = body.toUpper();
                prefix = prefix.toUpper();
            }
            break;
        }
        case u'f':
        case u'F': {
            const double v = toNumber(arg);
            if (v < 0)
                sign = QStringLiteral("-");
            else if (directive.plus)
                sign = QStringLiteral("+");
            const double m = std::fabs(v);
            if (std::isnan(m))
                body = QStringLiteral("NaN");
            else if (std::isinf(m))
                body = QStringLiteral("Infinity");
            else
                body = QString::number(m, 'f', directive.precision.value_or(6));
            if (directive.alternate && !body.contains(u'.'))
                body += u'.';
            break;
        }
        case u'c': {
            const qint32 code = toInt32(toNumber(arg));
            numeric = false;
            // A code outside Unicode leaves the body empty, though the width still pads it. Codes
            // above 0xFFFF take two QChars.
            if (code >= 0 && code <= 0x10FFFF) {
                const char32_t ucs = char32_t(code);
                body = QString::fromUcs4(&ucs, 1);
            }
            break;
        }
        default: { // s
            numeric = false;
            body = toText(arg);
            if (directive.precision)
                body.truncate(*directive.precision);
            break;
        }
        }

        const qsizetype len = sign.size() + prefix.size() + body.size();
        if (len >= directive.width) {
            out += sign + prefix + body;
        } else if (directive.left) {
            // Left alignment is tested before zero padding, so it wins when both flags are given.
            out += sign + prefix + body + QString(directive.width - len, u' ');
        } else if (numeric && directive.zero && !directive.precision) {
            // Zeros go between sign or prefix and digits: "%05d" of -42 gives "-0042" and "%#06x"
            // of 255 gives "0x00ff". A precision turns this off, so "%05.3d" of 7 gives two spaces
            // and "007".
            out += sign + prefix + QString(directive.width - len, u'0') + body;
        } else {
            out += QString(directive.width - len, u' ') + sign + prefix + body;
        }
    }
    return out;
}

} // namespace ledgerwick

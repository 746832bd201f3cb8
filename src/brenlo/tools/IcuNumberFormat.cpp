/*
 * Turns a double into text through an ICU decimal pattern put together from literal affixes and
 * digit settings. configure() builds the positive and negative halves of the pattern and keeps the
 * texts of 0.0 and -0.0. format() compares against these to drop the sign of a value that rounds
 * to zero. Until configure() has succeeded, format() gives an empty text.
 */
#include "IcuNumberFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>

#include <QLoggingCategory>

#include <cmath>

namespace brenlo {

namespace {

Q_LOGGING_CATEGORY(lcNumberFormat, "bl.NumberFormat")

icu::UnicodeString toIcu(const QString &s)
{
    // Both string types hold UTF-16, so the units are copied with their length and no conversion.
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

const icu::DecimalFormatSymbols &fixedSymbols()
{
    // Built once, at the first call. The monetary separators are set as well, because ICU uses
    // them instead of the plain ones when a pattern holds a currency sign.
    static const icu::DecimalFormatSymbols symbols = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols s(icu::Locale::getRoot(), status);
        s.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, u".");
        s.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u",");
        s.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, u".");
        s.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, u",");
        s.setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol, u"-");
        s.setSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol, u"+");
        return s;
    }();
    return symbols;
}

// Literal text in an ICU pattern: quoted, so a symbol such as "%", "-" or "#" stays plain text.
// An apostrophe is written as "''" outside the quotes.
QString quoted(const QString &text)
{
    QString out;
    const QStringList parts = text.split(u'\'');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("''");
        // An empty part adds nothing, because two quotes with no text between them would read as
        // an apostrophe.
        if (!parts.at(i).isEmpty())
            out += u'\'' + parts.at(i) + u'\'';
    }
    return out;
}

} // namespace

IcuNumberFormat::Affixes IcuNumberFormat::Affixes::fromLayout(const QString &layout, const QString &symbol)
{
    // "(n $)" with the symbol "€" gives the prefix "(" and the suffix " €)". The split comes
    // before the replacement, so an "n" inside the symbol is not taken for the figure. A layout
    // without "n" becomes all prefix.
    const qsizetype at = layout.indexOf(u'n');
    Affixes a;
    a.prefix = at < 0 ? layout : layout.left(at);
    a.suffix = at < 0 ? QString() : layout.mid(at + 1);
    a.prefix.replace(u'$', symbol);
    a.suffix.replace(u'$', symbol);
    return a;
}

// Defined here because the header only declares icu::DecimalFormat, and the unique_ptr needs the
// full type to delete it.
IcuNumberFormat::IcuNumberFormat() = default;
IcuNumberFormat::~IcuNumberFormat() = default;

void IcuNumberFormat::configure(
    const Affixes &positive, const Affixes &negative, int fractionDigits, bool trailingZeros, bool grouping)
{
    fractionDigits = std::clamp(fractionDigits, 0, 20);
    QString magnitude = grouping ? QStringLiteral("#,##0") : QStringLiteral("0");
    // Two digits with grouping give "#,##0.00" with trailing zeros and "#,##0.##" without; zero
    // digits leave out the point.
    if (fractionDigits > 0)
        magnitude += u'.' + QString(fractionDigits, trailingZeros ? u'0' : u'#');
    // ICU takes the digit layout from the first half and only the affixes from the second, so both
    // halves can repeat the same magnitude.
    const QString pattern = quoted(positive.prefix) + magnitude + quoted(positive.suffix) + u';'
        + quoted(negative.prefix) + magnitude + quoted(negative.suffix);

    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::DecimalFormat>(toIcu(pattern), fixedSymbols(), status);
    if (U_FAILURE(status)) {
        qCWarning(lcNumberFormat) << "bad number pattern" << pattern << u_errorName(status);
        m_format.reset();
        return;
    }
    // ICU rounds half to even by default; with no decimals 2.5 would then become "2" instead of
    // "3".
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    m_format = std::move(format);
    m_zero = m_negativeZero = QString();
    icu::UnicodeString text;
    m_format->format(0.0, text);
    m_zero = fromIcu(text);
    text.remove();
    m_format->format(-0.0, text);
    m_negativeZero = fromIcu(text);
}

QString IcuNumberFormat::format(double n) const
{
    if (!m_format || !std::isfinite(n))
        return QString();
    icu::UnicodeString text;
    m_format->format(n, text);
    QString out = fromIcu(text);
    // With the layout "-n" and two optional digits, -0.004 comes out as "-0", which equals the
    // stored negative zero, so "0" is returned. -0.006 gives "-0.01" and keeps its sign.
    if (std::signbit(n) && out == m_negativeZero)
        return m_zero;
    return out;
}

} // namespace brenlo

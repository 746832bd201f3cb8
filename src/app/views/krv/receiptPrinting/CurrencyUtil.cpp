/*
 * Reads a number or an already written money text back into a double and prints it through one ICU
 * formatter fixed to the US pattern and US dollars. The symbol is cut off only at the end, so both
 * forms share the same rounding and grouping. Each thread builds its own formatter on first use
 * and keeps it, so no formatter is shared between threads.
 */
#include "CurrencyUtil.h"

#include <unicode/curramt.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace ledgerwick {

namespace {

// The receipt folds every text to ASCII, so a language's own currency pattern (no-break spaces,
// "$US") would lose characters; the US pattern reads the same everywhere.
QString formatUsd(double value)
{
    thread_local std::unique_ptr<icu::NumberFormat> format = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createCurrencyInstance(icu::Locale("en_US"), status));
        if (U_FAILURE(status))
            f.reset();
        else {
            f->setCurrency(u"USD", status);
            // Half a cent goes up, as a till rounds.
            f->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
        }
        return f;
    }();
    // When ICU could not build the formatter, the text still gets "$" and two decimals, but no
    // thousands commas.
    if (!format)
        return QString::number(value, 'f', 2).prepend(QLatin1Char('$'));
    icu::UnicodeString out;
    format->format(value, out);
    // Both sides hold UTF-16, so the buffer is copied as it is; the length is passed because the
    // buffer need not end in a null.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

} // namespace

QString CurrencyUtil::format(const QVariant &value, bool showSymbol)
{
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        if (text == QLatin1String("n/a"))
            return text;
        // "($1,234.50)" becomes "(1234.50)" here and "-1234.50" below.
        text.remove(QLatin1Char('$')).remove(QLatin1Char(','));
        if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')'))) {
            text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            text.prepend(QLatin1Char('-'));
        }
        bool ok = false;
        number = text.trimmed().toDouble(&ok);
        if (!ok)
            number = 0;
    } else if (value.isValid() && !value.isNull()) {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok)
            number = 0;
    }
    // Negative zero equals 0 too, so "(0)", read as -0, prints without a minus sign.
    if (std::isnan(number) || number == 0)
        number = 0;
    QString text = formatUsd(number);
    if (!showSymbol) {
        const qsizetype at = text.indexOf(QLatin1Char('$'));
        if (at >= 0)
            text.remove(at, 1);
        qsizetype from = 0, to = text.size();
        auto blank = [](QChar c) {
            return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
        };
        while (from < to && blank(text.at(from)))
            ++from;
        while (to > from && blank(text.at(to - 1)))
            --to;
        text = text.mid(from, to - from);
    }
    return text;
}

} // namespace ledgerwick

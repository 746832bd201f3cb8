#pragma once

#include <QString>
#include <QStringList>

namespace ledgerwick {

/**
 * Static text functions. A null QString is a missing text: the functions that accept one say what
 * it gives (mostly the empty text, false or 0); the others expect a text. Searches are
 * case-sensitive unless said otherwise.
 */
class StringHelper
{
public:
    /** Pieces of at most `size` characters; a line break is never part of one and ends it. */
    static QStringList chunk(const QString &text, uint size);
    /** The character at `index` replaced by `part`; an index outside the text changes nothing. */
    static QString setCharAt(const QString &text, const QString &part, int index);
    /** `part` written over the text from `index` on; the text grows when part runs past its end. */
    static QString setStringAt(const QString &text, const QString &part, int index);
    static QString setStringAtStart(const QString &text, const QString &part);
    /** `part` over the end: with a text of zeros this fills a code with leading zeros. */
    static QString setStringAtEnd(const QString &text, const QString &part);
    static QString setStringAtMiddle(const QString &text, const QString &part);
    static QString createBlankString(int n, const QString &ch = QStringLiteral(" "));
    /** n characters drawn uniformly from a-z and 0-9. */
    static QString generateRandomString(double n);
    /** Escaped for a JSON string literal (without the quotes). */
    static QString escapeString(const QString &text);

    static QString afterFirst(const QString &text, const QString &separator);
    static QString afterLast(const QString &text, const QString &separator);
    static bool beginsWith(const QString &text, const QString &prefix);
    static QString beforeFirst(const QString &text, const QString &separator);
    static QString beforeLast(const QString &text, const QString &separator);
    /** The text between the first `start` and the first `end` after it. */
    static QString between(const QString &text, const QString &start, const QString &end);
    /**
     * Blocks of at most `size` characters, each ending at its last delimiter; a piece without the
     * delimiter becomes one block ending in "...". Empty for a text without the delimiter.
     */
    static QStringList block(const QString &text, uint size, const QString &delimiter = QStringLiteral("."));
    /** Leading white space dropped and the first character (with `all`, of every word) upper-cased. */
    static QString capitalize(const QString &text, bool all = false);
    static bool contains(const QString &text, const QString &part);
    /** Non-overlapping occurrences of `part`. */
    static uint countOf(const QString &text, const QString &part, bool caseSensitive = true);
    /** Levenshtein distance; a missing text counts as empty. */
    static uint editDistance(const QString &a, const QString &b);
    static bool endsWith(const QString &text, const QString &suffix);
    static bool hasText(const QString &text);
    static bool isEmpty(const QString &text);
    /** Optional sign, digits with at most one point followed by a digit, optional exponent. */
    static bool isNumeric(const QString &text);
    /** `pad` put in front until the length reaches `width` (may pass it); an empty pad changes nothing. */
    static QString padLeft(const QString &text, const QString &pad, uint width);
    static QString padRight(const QString &text, const QString &pad, uint width);
    /** Lower case, first letter upper-cased, the first stand-alone "i" as "I". */
    static QString properCase(const QString &text);
    static QString quote(const QString &text);
    static QString remove(const QString &text, const QString &part, bool caseSensitive = true);
    static QString removeExtraWhitespace(const QString &text);
    static QString reverse(const QString &text);
    /** The words in reverse order, joined without a separator. */
    static QString reverseWords(const QString &text);
    /** Percent of likeness from the edit distance; 100 for two empty texts. */
    static double similarity(const QString &a, const QString &b);
    static QString stripTags(const QString &text);
    /** Swaps the case of the first letter, digit or "_" only. */
    static QString swapCase(const QString &text);
    static QString trim(const QString &text);
    static QString trimLeft(const QString &text);
    static QString trimRight(const QString &text);
    /** Runs of letters, digits and "_". */
    static uint wordCount(const QString &text);
    /** Cut to fit `length` with the suffix, backing off to a word boundary. */
    static QString truncate(const QString &text, uint length, const QString &suffix = QStringLiteral("..."));
    /** Words packed greedily into lines shorter than `maximum`; a longer word stands alone. */
    static QStringList splitIntoLines(const QString &text, int maximum = 15);
    /** Accents folded, then everything but plain ASCII letters, digits, blanks, CR, LF and common marks removed. */
    static QString noAccent(const QString &text);
    /** Every UTF-8 byte percent-encoded except ASCII letters and digits. */
    static QString safeEncodeURIComponent(const QString &text);
    /** The reverse; the empty text for a malformed escape or invalid UTF-8. */
    static QString safeDecodeURIComponent(const QString &text);
};

} // namespace ledgerwick

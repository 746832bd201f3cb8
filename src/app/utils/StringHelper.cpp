/*
 * Cuts, pads, escapes, compares and cleans texts, returning new values and leaving the arguments
 * as they are. Sizes and positions count UTF-16 units, so a character outside the basic plane
 * counts as two. The expression QString(QLatin1String("")) gives an empty text that is not null,
 * which keeps a missing input from passing on as a missing result. Larger functions build on
 * smaller ones: block cuts with truncate, which ends with trimRight; capitalize starts with
 * trimLeft; similarity scales editDistance. The lasting state is constant tables and patterns,
 * built on first use, and Qt's global random generator.
 */
#include "StringHelper.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ledgerwick {

namespace {

// Letters and digits of any script count, but half of a surrogate pair does not, so such
// characters end a word.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

QString hex4(ushort code)
{
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

// Splits at blanks alone, so punctuation stays with its word, unlike in isWordChar; leading and
// trailing blanks give no empty entries.
QStringList words(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

const QHash<QChar, QString> &foldings()
{
    static const QHash<QChar, QString> table = [] {
        QHash<QChar, QString> t;
        // The loop stops at the terminating zero and takes one UTF-16 unit at a time, so a key has
        // to be a single character of the basic plane.
        const auto add = [&t](const char16_t *chars, const char *to) {
            for (const char16_t *p = chars; *p; ++p)
                t.insert(QChar(*p), QString::fromLatin1(to));
        };
        add(u"àáâãäå", "a");
        add(u"ÀÁÂÃÄÅ", "A");
        add(u"èéêë", "e");
        add(u"ÈÉÊË", "E");
        add(u"ìíîï", "i");
        add(u"ÌÍÎÏ", "I");
        add(u"ðòóôõöø", "o");
        add(u"ÐÒÓÔÕÖØ", "O");
        add(u"ùúûü", "u");
        add(u"ÙÚÛÜ", "U");
        add(u"ýÿ", "y");
        add(u"ÝŸ", "Y");
        add(u"ç", "c");
        add(u"ñ", "n");
        add(u"š", "s");
        add(u"ž", "z");
        add(u"Ç", "C");
        add(u"Ñ", "N");
        add(u"Š", "S");
        add(u"Ž", "Z");
        add(u"æ", "ae");
        add(u"Æ", "AE");
        add(u"œ", "oe");
        add(u"Œ", "OE");
        add(u"¡", "");
        add(u"№", "#");
        return t;
    }();
    return table;
}

// Tab, "~" and "`" are not in the set, so noAccent drops them.
bool keptByNoAccent(QChar c)
{
    static const QString marks = QStringLiteral("@!#$%^&*()_+-=[]{};':\"\\|,.<>/?");
    return c == u' ' || c == u'\r' || c == u'\n' || isAsciiLetter(c) || isAsciiDigit(c) || marks.contains(c);
}

} // namespace

// With size 3, "abcd\nef" gives "abc", "d" and "ef"; blank lines give no piece.
QStringList StringHelper::chunk(const QString &text, uint size)
{
    QStringList out;
    if (size == 0)
        return out;
    QString current;
    for (const QChar c : text) {
        if (isLineBreak(c)) {
            if (!current.isEmpty())
                out << current;
            current.clear();
            continue;
        }
        current += c;
        // Testing for equality is enough because one character is added at a time and a full piece
        // is cleared at once.
        if (uint(current.size()) == size) {
            out << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        out << current;
    return out;
}

// The part may have any length: "XY" at index 1 of "abc" gives "aXYc", and an empty part deletes
// the character.
QString StringHelper::setCharAt(const QString &text, const QString &part, int index)
{
    if (index < 0 || index >= text.size())
        return text;
    return text.left(index) + part + text.mid(index + 1);
}

QString StringHelper::setStringAt(const QString &text, const QString &part, int index)
{
    // A negative index counts as 0. One past the end appends the part directly, with no filling in
    // between, because left() then returns the whole text.
    index = std::max(0, index);
    return text.left(index) + part + text.mid(index + part.size());
}

QString StringHelper::setStringAtStart(const QString &text, const QString &part)
{
    return setStringAt(text, part, 0);
}

// "42" over "00000" gives "00042". A part as long as the text or longer replaces it whole and is
// not cut.
QString StringHelper::setStringAtEnd(const QString &text, const QString &part)
{
    if (part.size() >= text.size())
        return part;
    return text.left(text.size() - part.size()) + part;
}

QString StringHelper::setStringAtMiddle(const QString &text, const QString &part)
{
    const qsizetype diff = text.size() - part.size();
    // For "XY" over "abcdef" the difference is 4 and the index 2, giving "abXYef". A longer part
    // makes the index zero or negative, which setStringAt treats as 0, so the part alone remains.
    return setStringAt(text, part, int(diff / 2)); // C++ division cuts towards zero
}

QString StringHelper::createBlankString(int n, const QString &ch)
{
    return n > 0 ? ch.repeated(n) : QString(QLatin1String(""));
}

QString StringHelper::generateRandomString(double n)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString out(QLatin1String(""));
    // Written as a negation so that NaN, which fails every comparison, also gives the empty text.
    if (!(n > 0))
        return out;
    // The cap comes before the conversion because a double too large for the integer type has no
    // defined result. A fraction is dropped: 2.9 gives 2 characters.
    const auto count = qsizetype(std::min(n, 1e9));
    out.reserve(count);
    auto *rng = QRandomGenerator::global();
    for (qsizetype i = 0; i < count; ++i)
        out += alphabet.at(int(rng->bounded(int(alphabet.size()))));
    return out;
}

QString StringHelper::escapeString(const QString &text)
{
    QString out(QLatin1String(""));
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QLatin1String("\\u") + hex4(c.unicode());
            else
                out += c;
        }
    }
    return out;
}

// "a=b=c" with "=" gives "b=c" here and "c" from afterLast. A separator that is not found gives
// the empty text, not the whole one.
QString StringHelper::afterFirst(const QString &text, const QString &separator)
{
    const qsizetype i = text.isNull() ? -1 : text.indexOf(separator);
    return i < 0 ? QString(QLatin1String("")) : text.mid(i + separator.size());
}

QString StringHelper::afterLast(const QString &text, const QString &separator)
{
    const qsizetype i = text.isNull() ? -1 : text.lastIndexOf(separator);
    return i < 0 ? QString(QLatin1String("")) : text.mid(i + separator.size());
}

bool StringHelper::beginsWith(const QString &text, const QString &prefix)
{
    return !text.isNull() && text.startsWith(prefix);
}

QString StringHelper::beforeFirst(const QString &text, const QString &separator)
{
    const qsizetype i = text.isNull() ? -1 : text.indexOf(separator);
    return i < 0 ? QString(QLatin1String("")) : text.left(i);
}

QString StringHelper::beforeLast(const QString &text, const QString &separator)
{
    const qsizetype i = text.isNull() ? -1 : text.lastIndexOf(separator);
    return i < 0 ? QString(QLatin1String("")) : text.left(i);
}

QString StringHelper::between(const QString &text, const QString &start, const QString &end)
{
    QString out(QLatin1String(""));
    if (text.isNull())
        return out;
    const qsizetype s = text.indexOf(start);
    if (s < 0)
        return out;
    const qsizetype from = s + start.size();
    // Searching from behind the start mark lets both marks be equal: "|a|b|" with "|" twice gives
    // "a". Without an end mark the result is empty.
    const qsizetype e = text.indexOf(end, from);
    return e < 0 ? out : text.mid(from, e - from);
}

QStringList StringHelper::block(const QString &text, uint size, const QString &delimiter)
{
    QStringList out;
    if (text.isNull() || delimiter.isEmpty() || size == 0 || !text.contains(delimiter))
        return out;
    qsizetype at = 0;
    // With size 8, "One. Two. Three." gives "One.", " Two." and " Three."; leading blanks stay.
    // The loop ends because each pass moves on by a non-empty piece or by at least the delimiter.
    while (at < text.size()) {
        const QString piece = text.mid(at, size);
        const qsizetype last = piece.lastIndexOf(delimiter);
        if (last < 0) {
            // The piece's own size is passed as the limit, so truncate has to make room for its
            // suffix and always adds it.
            out << truncate(piece, uint(piece.size()));
            at += piece.size();
            continue;
        }
        const QString cut = piece.left(last + delimiter.size());
        out << cut;
        at += cut.size();
    }
    return out;
}

QString StringHelper::capitalize(const QString &text, bool all)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    QString out = trimLeft(text);
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Any character that is not a word character starts a new word after it, so with `all`
        // "well-known" becomes "Well-Known". Only ASCII letters are changed.
        const bool wordStart = i == 0 || (isWordChar(out.at(i)) && !isWordChar(out.at(i - 1)));
        if (wordStart && isAsciiLetter(out.at(i)))
            out[i] = out.at(i).toUpper();
        if (!all)
            break;
    }
    return out;
}

bool StringHelper::contains(const QString &text, const QString &part)
{
    return !text.isNull() && text.contains(part);
}

uint StringHelper::countOf(const QString &text, const QString &part, bool caseSensitive)
{
    // An empty part must be turned away here, as the search below would step by 0 and never end.
    if (text.isNull() || part.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    uint n = 0;
    // Stepping over the whole match keeps the matches apart: "aa" is found twice in "aaaa".
    for (qsizetype i = text.indexOf(part, 0, cs); i >= 0; i = text.indexOf(part, i + part.size(), cs))
        ++n;
    return n;
}

// Keeps two rows of the distance table instead of all of it. After row i, prev[j] is the distance
// between the first i characters of a and the first j of b. For "ab" and "b" the rows are 0 1,
// then 1 1, then 2 1, so the result is 1.
uint StringHelper::editDistance(const QString &a, const QString &b)
{
    const qsizetype m = a.size(), n = b.size();
    std::vector<uint> prev(size_t(n) + 1), cur(size_t(n) + 1);
    for (qsizetype j = 0; j <= n; ++j)
        prev[size_t(j)] = uint(j);
    for (qsizetype i = 1; i <= m; ++i) {
        cur[0] = uint(i);
        for (qsizetype j = 1; j <= n; ++j) {
            const uint cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            // The three choices are dropping a character of a, adding one of b, and keeping or
            // replacing one.
            cur[size_t(j)] = std::min({prev[size_t(j)] + 1, cur[size_t(j - 1)] + 1, prev[size_t(j - 1)] + cost});
        }
        std::swap(prev, cur);
    }
    // The swap has moved the last finished row into prev; for an empty a it still holds the
    // starting row, which gives the length of b.
    return prev[size_t(n)];
}

bool StringHelper::endsWith(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix);
}

bool StringHelper::hasText(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

bool StringHelper::isEmpty(const QString &text)
{
    return text.isEmpty();
}

bool StringHelper::isNumeric(const QString &text)
{
    // Accepts ".5" and "-1.2e+3" but not "5.". \z, unlike $, also refuses a line feed at the end.
    static const QRegularExpression number(
        QStringLiteral("\\A[-+]?(?:[0-9]+(?:\\.[0-9]+)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?\\z"));
    return !text.isNull() && number.match(text).hasMatch();
}

QString StringHelper::padLeft(const QString &text, const QString &pad, uint width)
{
    QString out = text.isNull() ? QString(QLatin1String("")) : text;
    if (pad.isEmpty())
        return out;
    // Whole pads are added: "7" with pad "ab" and width 4 grows to "ab7" and then "abab7". An
    // empty pad has returned above, since it would never end this loop.
    while (uint(out.size()) < width)
        out.prepend(pad);
    return out;
}

QString StringHelper::padRight(const QString &text, const QString &pad, uint width)
{
    QString out = text.isNull() ? QString(QLatin1String("")) : text;
    if (pad.isEmpty())
        return out;
    while (uint(out.size()) < width)
        out.append(pad);
    return out;
}

QString StringHelper::properCase(const QString &text)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    QString out = text.toLower();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).isLetter()) {
            out[i] = out.at(i).toUpper();
            break;
        }
    }
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i) != u'i')
            continue;
        const bool alone
            = (i == 0 || !isWordChar(out.at(i - 1))) && (i + 1 == out.size() || !isWordChar(out.at(i + 1)));
        if (alone) {
            out[i] = u'I';
            break;
        }
    }
    return out;
}

QString StringHelper::quote(const QString &text)
{
    QString out = text;
    // Backslashes go first; later, the ones added by the other replacements would be doubled too.
    out.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\r', QLatin1String("\\r"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'"', QLatin1String("\\\""));
    return u'"' + out + u'"';
}

QString StringHelper::remove(const QString &text, const QString &part, bool caseSensitive)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    QString out = text;
    if (!part.isEmpty())
        out.remove(part, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return out;
}

QString StringHelper::removeExtraWhitespace(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text.simplified();
}

QString StringHelper::reverse(const QString &text)
{
    QString out = text.isNull() ? QString(QLatin1String("")) : text;
    std::reverse(out.begin(), out.end());
    // Keep characters outside the basic plane whole.
    for (qsizetype i = 0; i + 1 < out.size(); ++i) {
        // Plain reversal turns each surrogate pair into low before high; swapping restores it, and
        // the extra step passes over the mended pair.
        if (out.at(i).isLowSurrogate() && out.at(i + 1).isHighSurrogate()) {
            std::swap(out[i], out[i + 1]);
            ++i;
        }
    }
    return out;
}

QString StringHelper::reverseWords(const QString &text)
{
    QStringList w = words(text);
    std::reverse(w.begin(), w.end());
    return w.join(QString(QLatin1String("")));
}

double StringHelper::similarity(const QString &a, const QString &b)
{
    const qsizetype longer = std::max(a.size(), b.size());
    // Avoids dividing by zero. Otherwise the distance is at most the longer length, so the result
    // stays within 0 to 100: "cat" and "cut" give 1 of 3, about 66.7.
    if (longer == 0)
        return 100;
    return (1.0 - double(editDistance(a, b)) / double(longer)) * 100.0;
}

QString StringHelper::stripTags(const QString &text)
{
    // Needs at least one character inside, so "<>" stays. Anything else between the brackets goes,
    // line breaks included: "a < b > c" loses "< b >".
    static const QRegularExpression tag(QStringLiteral("</?[^>]+>"));
    if (text.isNull())
        return QString(QLatin1String(""));
    QString out = text;
    return out.remove(tag);
}

QString StringHelper::swapCase(const QString &text)
{
    QString out = text.isNull() ? QString(QLatin1String("")) : text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (isAsciiLetter(c)) {
            out[i] = c.isUpper() ? c.toLower() : c.toUpper();
            break;
        }
        // A digit or "_" ends the search unchanged, so "42abc" stays as it is while "- abc"
        // becomes "- Abc".
        if (isAsciiDigit(c) || c == u'_')
            break;
    }
    return out;
}

QString StringHelper::trim(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text.trimmed();
}

QString StringHelper::trimLeft(const QString &text)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

QString StringHelper::trimRight(const QString &text)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// Counts the steps from a non-word to a word character, so "don't" counts as two.
uint StringHelper::wordCount(const QString &text)
{
    uint n = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool w = isWordChar(c);
        if (w && !inWord)
            ++n;
        inWord = w;
    }
    return n;
}

QString StringHelper::truncate(const QString &text, uint length, const QString &suffix)
{
    if (text.isNull())
        return QString(QLatin1String(""));
    // Room for the suffix is set aside even if the text alone would fit the length. With length
    // 10, "The quick brown" has room 7, is cut to "The qui", backs off to "The " and gives
    // "The...". A suffix longer than the length is returned whole.
    const qsizetype room = std::max<qsizetype>(0, qsizetype(length) - suffix.size());
    if (text.size() <= room)
        return text;
    QString cut = text.left(room);
    if (!text.at(room).isSpace()) {
        // The cut fell inside a word: drop that word's start, or else the blanks before the cut.
        qsizetype n = cut.size();
        if (n > 0 && isWordChar(cut.at(n - 1))) {
            while (n > 0 && isWordChar(cut.at(n - 1)))
                --n;
        } else {
            while (n > 0 && cut.at(n - 1).isSpace())
                --n;
        }
        cut.truncate(n);
    }
    return trimRight(cut) + suffix;
}

QStringList StringHelper::splitIntoLines(const QString &text, int maximum)
{
    QStringList lines;
    QString line;
    for (const QString &word : words(text)) {
        if (line.isEmpty())
            line = word;
        else if (line.size() + word.size() + 1 < maximum)
            line += u' ' + word;
        else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString StringHelper::noAccent(const QString &text)
{
    const auto &table = foldings();
    QString out(QLatin1String(""));
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto it = table.constFind(c);
        const QString folded = it == table.cend() ? QString(c) : it.value();
        // The filter sees the folded characters, so "№5" gives "#5". An accent stored as a
        // separate combining mark is dropped, leaving its letter.
        for (const QChar f : folded)
            if (keptByNoAccent(f))
                out += f;
    }
    return out;
}

QString StringHelper::safeEncodeURIComponent(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out(QLatin1String(""));
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Unsigned, because a negative char would give a wrong index into the hex digits. "é" is
        // the bytes C3 A9 and becomes "%C3%A9".
        const auto b = static_cast<unsigned char>(ch);
        const QChar c = QChar(b);
        if (b < 0x80 && (isAsciiLetter(c) || isAsciiDigit(c))) {
            out += c;
        } else {
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QString StringHelper::safeDecodeURIComponent(const QString &text)
{
    const QString none(QLatin1String(""));
    if (text.isNull())
        return none;
    const auto hexValue = [](QChar c) -> int {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - '0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - 'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - 'A' + 10;
        return -1;
    };
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%') {
            const qsizetype start = i;
            while (i + 1 < text.size() && text.at(i + 1) != u'%')
                ++i;
            // A whole run is converted at once, so that both halves of a surrogate pair reach
            // toUtf8 together.
            bytes += QStringView(text).sliced(start, i - start + 1).toUtf8();
            continue;
        }
        if (i + 2 >= text.size())
            return none;
        const int hi = hexValue(text.at(i + 1)), lo = hexValue(text.at(i + 2));
        if (hi < 0 || lo < 0)
            return none;
        // "%41" gives 4 * 16 + 1 = 65, the letter A. Bytes are gathered first and decoded at the
        // end, since one character can span several escapes.
        bytes += char(hi * 16 + lo);
        i += 2;
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it for a next
    // call; ConvertInitialBom keeps a leading byte order mark in the text.
    QStringDecoder decoder(
        QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // The decoding runs when the result is turned into a QString, so hasError may only be asked
    // afterwards.
    const QString out = decoder.decode(bytes);
    return decoder.hasError() ? none : out;
}

} // namespace ledgerwick

/*
 * Pins the text functions of StringHelper through one shared table test. Each _data slot declares
 * the same three columns and adds rows of function name, loosely typed arguments and expected
 * result; Qt Test then runs the slot of the same name once per row, and that slot hands over to
 * check. check reaches the function through call, which looks the name up in a table of lambdas.
 * Round trips of the URI functions and the random string do not fit the table and have slots of
 * their own.
 */
#include "TestSupport.h"
#include "app/utils/StringHelper.h"

#include <functional>

using ledgerwick::StringHelper;

namespace {

using Args = QVariantList;
const QString Null; // a missing text

// QList::value gives an invalid QVariant for an index past the end, so a left-out argument and
// nullArg() both arrive as a null QString. An empty literal in a row arrives as a present but
// empty text.
QString s(const Args &a, int i)
{
    const QVariant v = a.value(i);
    return v.isValid() ? v.toString() : QString();
}

/** Calls a text function by name with loosely typed arguments, so cases fit one table. */
QVariant call(const QString &fn, const Args &a)
{
    // Built once, on the first call. Wrapping each result in a QVariant gives functions that
    // return texts, lists, flags and numbers one common signature. Numeric arguments are read with
    // a[i], so a row must supply them unless the lambda checks the size first.
    static const QHash<QString, std::function<QVariant(const Args &)>> table = {
        {"chunk", [](const Args &a) { return QVariant(StringHelper::chunk(s(a, 0), a[1].toUInt())); }},
        {"setCharAt", [](const Args &a) { return QVariant(StringHelper::setCharAt(s(a, 0), s(a, 1), a[2].toInt())); }},
        {"setStringAt",
            [](const Args &a) { return QVariant(StringHelper::setStringAt(s(a, 0), s(a, 1), a[2].toInt())); }},
        {"setStringAtStart", [](const Args &a) { return QVariant(StringHelper::setStringAtStart(s(a, 0), s(a, 1))); }},
        {"setStringAtEnd", [](const Args &a) { return QVariant(StringHelper::setStringAtEnd(s(a, 0), s(a, 1))); }},
        {"setStringAtMiddle",
            [](const Args &a) { return QVariant(StringHelper::setStringAtMiddle(s(a, 0), s(a, 1))); }},
        {"createBlankString",
            [](const Args &a) {
                // The shorter call is made when the row leaves the fill text out, so the
                // function's own default gets tested and not a copy of it kept here. block,
                // truncate and splitIntoLines are handled the same way.
                return QVariant(a.size() > 1 ? StringHelper::createBlankString(a[0].toInt(), s(a, 1))
                                             : StringHelper::createBlankString(a[0].toInt()));
            }},
        {"escapeString", [](const Args &a) { return QVariant(StringHelper::escapeString(s(a, 0))); }},
        {"afterFirst", [](const Args &a) { return QVariant(StringHelper::afterFirst(s(a, 0), s(a, 1))); }},
        {"afterLast", [](const Args &a) { return QVariant(StringHelper::afterLast(s(a, 0), s(a, 1))); }},
        {"beginsWith", [](const Args &a) { return QVariant(StringHelper::beginsWith(s(a, 0), s(a, 1))); }},
        {"beforeFirst", [](const Args &a) { return QVariant(StringHelper::beforeFirst(s(a, 0), s(a, 1))); }},
        {"beforeLast", [](const Args &a) { return QVariant(StringHelper::beforeLast(s(a, 0), s(a, 1))); }},
        {"between", [](const Args &a) { return QVariant(StringHelper::between(s(a, 0), s(a, 1), s(a, 2))); }},
        {"block",
            [](const Args &a) {
                return QVariant(a.size() > 2 ? StringHelper::block(s(a, 0), a[1].toUInt(), s(a, 2))
                                             : StringHelper::block(s(a, 0), a[1].toUInt()));
            }},
        {"capitalize", [](const Args &a) { return QVariant(StringHelper::capitalize(s(a, 0), a.value(1).toBool())); }},
        {"contains", [](const Args &a) { return QVariant(StringHelper::contains(s(a, 0), s(a, 1))); }},
        {"countOf",
            [](const Args &a) {
                // Here the test itself supplies true, meaning case matters, when a row has no
                // third argument. The function's own default is not exercised; remove works alike.
                return QVariant(StringHelper::countOf(s(a, 0), s(a, 1), a.size() > 2 ? a[2].toBool() : true));
            }},
        {"editDistance", [](const Args &a) { return QVariant(StringHelper::editDistance(s(a, 0), s(a, 1))); }},
        {"endsWith", [](const Args &a) { return QVariant(StringHelper::endsWith(s(a, 0), s(a, 1))); }},
        {"hasText", [](const Args &a) { return QVariant(StringHelper::hasText(s(a, 0))); }},
        {"isEmpty", [](const Args &a) { return QVariant(StringHelper::isEmpty(s(a, 0))); }},
        {"isNumeric", [](const Args &a) { return QVariant(StringHelper::isNumeric(s(a, 0))); }},
        {"padLeft", [](const Args &a) { return QVariant(StringHelper::padLeft(s(a, 0), s(a, 1), a[2].toUInt())); }},
        {"padRight", [](const Args &a) { return QVariant(StringHelper::padRight(s(a, 0), s(a, 1), a[2].toUInt())); }},
        {"properCase", [](const Args &a) { return QVariant(StringHelper::properCase(s(a, 0))); }},
        {"quote", [](const Args &a) { return QVariant(StringHelper::quote(s(a, 0))); }},
        {"remove",
            [](const Args &a) {
                return QVariant(StringHelper::remove(s(a, 0), s(a, 1), a.size() > 2 ? a[2].toBool() : true));
            }},
        {"removeExtraWhitespace", [](const Args &a) { return QVariant(StringHelper::removeExtraWhitespace(s(a, 0))); }},
        {"reverse", [](const Args &a) { return QVariant(StringHelper::reverse(s(a, 0))); }},
        {"reverseWords", [](const Args &a) { return QVariant(StringHelper::reverseWords(s(a, 0))); }},
        {"similarity", [](const Args &a) { return QVariant(StringHelper::similarity(s(a, 0), s(a, 1))); }},
        {"stripTags", [](const Args &a) { return QVariant(StringHelper::stripTags(s(a, 0))); }},
        {"swapCase", [](const Args &a) { return QVariant(StringHelper::swapCase(s(a, 0))); }},
        {"trim", [](const Args &a) { return QVariant(StringHelper::trim(s(a, 0))); }},
        {"trimLeft", [](const Args &a) { return QVariant(StringHelper::trimLeft(s(a, 0))); }},
        {"trimRight", [](const Args &a) { return QVariant(StringHelper::trimRight(s(a, 0))); }},
        {"wordCount", [](const Args &a) { return QVariant(StringHelper::wordCount(s(a, 0))); }},
        {"truncate",
            [](const Args &a) {
                return QVariant(a.size() > 2 ? StringHelper::truncate(s(a, 0), a[1].toUInt(), s(a, 2))
                                             : StringHelper::truncate(s(a, 0), a[1].toUInt()));
            }},
        {"splitIntoLines",
            [](const Args &a) {
                return QVariant(a.size() > 1 ? StringHelper::splitIntoLines(s(a, 0), a[1].toInt())
                                             : StringHelper::splitIntoLines(s(a, 0)));
            }},
        {"noAccent", [](const Args &a) { return QVariant(StringHelper::noAccent(s(a, 0))); }},
        {"safeEncodeURIComponent",
            [](const Args &a) { return QVariant(StringHelper::safeEncodeURIComponent(s(a, 0))); }},
        {"safeDecodeURIComponent",
            [](const Args &a) { return QVariant(StringHelper::safeDecodeURIComponent(s(a, 0))); }},
    };
    const auto it = table.find(fn);
    // An unknown name gives an invalid QVariant. The lambdas cannot return one, since even a null
    // QString makes a valid variant, so check can tell the two apart.
    return it == table.end() ? QVariant() : (*it)(a);
}

// Hides the global stream syntax and converts brace lists to the column types. The streaming order
// must match columns().
void row(const char *name, const QString &fn, const Args &args, const QVariant &expected)
{
    QTest::newRow(name) << fn << args << expected;
}

QVariant nullArg()
{
    return QVariant(); // read back as a null QString
}

} // namespace

class TestStringHelper : public QObject
{
    Q_OBJECT
private:
    // Must run first in each _data slot, since Qt Test needs the columns before a row is added.
    void columns()
    {
        QTest::addColumn<QString>("fn");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QVariant>("expected");
    }
    // Runs one row. The type of the expected value chooses the comparison, so an int literal
    // compares as int whatever integer type the function returns, and a double goes through
    // QCOMPARE's tolerant comparison.
    void check()
    {
        QFETCH(QString, fn);
        QFETCH(QVariantList, args);
        QFETCH(QVariant, expected);
        const QVariant got = call(fn, args);
        // Has to come before the comparisons: an invalid variant converts to "", 0 or false, so a
        // mistyped function name would pass in rows that expect one of these.
        QVERIFY2(got.isValid(), qPrintable("no such function " + fn));
        if (expected.metaType().id() == QMetaType::QStringList)
            QCOMPARE(got.toStringList(), expected.toStringList());
        else if (expected.metaType().id() == QMetaType::Bool)
            QCOMPARE(got.toBool(), expected.toBool());
        else if (expected.metaType().id() == QMetaType::Int)
            QCOMPARE(got.toInt(), expected.toInt());
        else if (expected.metaType().id() == QMetaType::Double)
            QCOMPARE(got.toDouble(), expected.toDouble());
        else
            QCOMPARE(got.toString(), expected.toString());
    }

private slots:
    void placing_data()
    {
        columns();
        // The part overwrites the tail: 42 replaces the last two of five zeros, which gives a
        // number padded to fixed width.
        row("end fills leading zeros", "setStringAtEnd", {"00000", "42"}, "00042");
        // A part longer than the text is returned whole, so no digits are cut off.
        row("end part longer", "setStringAtEnd", {"000", "12345"}, "12345");
        row("end part as long", "setStringAtEnd", {"abc", "xyz"}, "xyz");
        row("end empty part", "setStringAtEnd", {"abc", ""}, "abc");
        row("start", "setStringAtStart", {"abcdef", "XY"}, "XYcdef");
        // Index 2 keeps ab; XYZ overwrites c and runs two characters past the old end.
        row("at grows past end", "setStringAt", {"abc", "XYZ", 2}, "abXYZ");
        // An index past the end appends directly, without filling the gap from 3 to 7.
        row("at beyond end appends", "setStringAt", {"abc", "X", 7}, "abcX");
        row("at inside", "setStringAt", {"abcdef", "XY", 1}, "aXYdef");
        row("middle even", "setStringAtMiddle", {"abcdef", "XY"}, "abXYef");
        // The start is (5 - 2) / 2 = 1.5, cut to 1, so b and c are overwritten.
        row("middle odd cut to zero", "setStringAtMiddle", {"abcde", "XY"}, "aXYde");
        row("middle part longer", "setStringAtMiddle", {"ab", "WXYZ"}, "WXYZ");
        row("char at", "setCharAt", {"abc", "X", 1}, "aXc");
        // One character gives way to the whole part, so b survives and the text grows. setStringAt
        // would overwrite b as well.
        row("char at with longer part", "setCharAt", {"abc", "XY", 0}, "XYbc");
        // An index outside the text changes nothing here, whereas setStringAt appends.
        row("char at outside", "setCharAt", {"abc", "X", 5}, "abc");
        row("blank zero", "createBlankString", {0}, "");
        row("blank negative", "createBlankString", {-3}, "");
        row("blank spaces", "createBlankString", {3}, "   ");
        row("blank zeros", "createBlankString", {5, "0"}, "00000");
        row("pad left", "padLeft", {"7", "0", 3}, "007");
        // The pad is added whole until the width is reached: 7, then ab7 with 3 characters, then
        // abab7 with 5, one more than asked.
        row("pad left long pad passes width", "padLeft", {"7", "ab", 4}, "abab7");
        row("pad left wide enough", "padLeft", {"1234", "0", 3}, "1234");
        // An empty pad can never reach the width, so the text has to come back as it is instead of
        // being padded forever.
        row("pad left empty pad", "padLeft", {"7", "", 3}, "7");
        row("pad right", "padRight", {"ab", ".", 4}, "ab..");
    }
    void placing() { check(); }

    void searching_data()
    {
        columns();
        row("afterFirst", "afterFirst", {"a/b/c", "/"}, "b/c");
        // An absent delimiter gives an empty text, not the whole input; the other before and after
        // functions agree.
        row("afterFirst absent", "afterFirst", {"abc", "/"}, "");
        row("afterFirst missing", "afterFirst", {nullArg(), "/"}, "");
        row("afterLast", "afterLast", {"a/b/c", "/"}, "c");
        row("afterLast absent", "afterLast", {"abc", "/"}, "");
        row("beforeFirst", "beforeFirst", {"a/b/c", "/"}, "a");
        row("beforeFirst absent", "beforeFirst", {"abc", "/"}, "");
        row("beforeLast", "beforeLast", {"a/b/c", "/"}, "a/b");
        row("beforeLast missing", "beforeLast", {nullArg(), "/"}, "");
        row("between", "between", {"x[ab]y[cd]", "[", "]"}, "ab");
        // The one closing mark stands before the opening one, so nothing lies between them.
        row("between end before start", "between", {"]x[ab", "[", "]"}, "");
        row("between start absent", "between", {"abc]", "[", "]"}, "");
        row("between non-ASCII", "between", {"«Crème»", "«", "»"}, "Crème");
        row("beginsWith", "beginsWith", {"Brûlée", "Br"}, true);
        row("beginsWith case", "beginsWith", {"abc", "A"}, false);
        // A missing text begins with nothing, not even the empty prefix, though a present text
        // does end with an empty suffix two rows on.
        row("beginsWith missing", "beginsWith", {nullArg(), ""}, false);
        row("endsWith longer suffix", "endsWith", {"a", "ab"}, false);
        row("endsWith empty suffix", "endsWith", {"anything", ""}, true);
        row("endsWith", "endsWith", {"report.pdf", ".pdf"}, true);
        row("contains", "contains", {"abc", "b"}, true);
        row("contains missing", "contains", {nullArg(), "b"}, false);
        row("countOf", "countOf", {"a.b.c", "."}, 2);
        // aa fits at three places in aaaa, but the count goes on behind each match, which leaves
        // 2.
        row("countOf no overlap", "countOf", {"aaaa", "aa"}, 2);
        // The searched text is taken literally. Read as a regular expression, .* would match whole
        // runs and give another count.
        row("countOf literal marks", "countOf", {"a.*b.*", ".*"}, 2);
        row("countOf case ignored", "countOf", {"Ab ab AB", "ab", false}, 3);
        row("countOf case kept", "countOf", {"Ab ab AB", "ab"}, 1);
        row("countOf missing", "countOf", {nullArg(), "a"}, 0);
        row("remove", "remove", {"a-b-c", "-"}, "abc");
        // Ignoring case takes out both Ab and aB, and the letters around them keep their own case.
        row("remove case ignored", "remove", {"xAbyaBz", "ab", false}, "xyz");
        row("remove literal", "remove", {"a.b", "."}, "ab");
        row("remove missing", "remove", {nullArg(), "a"}, "");
    }
    void searching() { check(); }

    void testing_data()
    {
        columns();
        row("hasText blanks", "hasText", {" \t\n"}, false);
        row("hasText", "hasText", {"  a "}, true);
        row("hasText missing", "hasText", {nullArg()}, false);
        row("isEmpty missing", "isEmpty", {nullArg()}, true);
        row("isEmpty empty", "isEmpty", {""}, true);
        // A blank counts as content here, while hasText above wants something other than white
        // space.
        row("isEmpty blank", "isEmpty", {" "}, false);
        row("numeric integer", "isNumeric", {"42"}, true);
        row("numeric signed real", "isNumeric", {"-3.25"}, true);
        row("numeric leading point", "isNumeric", {".5"}, true);
        // The point needs a digit after it but none before it, so .5 passes and 5. does not.
        row("numeric trailing point", "isNumeric", {"5."}, false);
        row("numeric exponent", "isNumeric", {"+1.5E-3"}, true);
        row("numeric bare exponent", "isNumeric", {"1e"}, false);
        row("numeric two points", "isNumeric", {"1.2.3"}, false);
        row("numeric blank", "isNumeric", {" 1"}, false);
        row("numeric sign only", "isNumeric", {"-"}, false);
        row("numeric empty", "isNumeric", {""}, false);
        row("numeric missing", "isNumeric", {nullArg()}, false);
        // Unicode classes these as decimal digits, so a check with QChar::isDigit would let them
        // through; just 0 to 9 may count.
        row("numeric Arabic-Indic digits", "isNumeric", {"٤٢"}, false);
        // The comma and the exclamation mark end words, the underscore and the digit do not: one,
        // two_2, three.
        row("words", "wordCount", {"one, two_2 three!"}, 3);
        row("words non-ASCII", "wordCount", {"Crème brûlée"}, 2);
        row("words missing", "wordCount", {nullArg()}, 0);
        // Three edits: k becomes s, e becomes i, and g is added.
        row("distance", "editDistance", {"kitten", "sitting"}, 3);
        // A missing text counts as empty, so the distance is the three letters to insert.
        row("distance missing", "editDistance", {nullArg(), "abc"}, 3);
        row("distance accents", "editDistance", {"creme", "crème"}, 1);
        // Three edits over the longer length of 7 leave 4/7, about 57.14 percent.
        row("similarity", "similarity", {"kitten", "sitting"}, (1.0 - 3.0 / 7.0) * 100.0);
        // The longer length is 0 here and dividing by it would give NaN, so two empty texts need
        // an answer of their own: fully alike.
        row("similarity two empty", "similarity", {"", ""}, 100.0);
        row("similarity none alike", "similarity", {"abc", "xyz"}, 0.0);
    }
    void testing() { check(); }

    void shaping_data()
    {
        columns();
        // The leading blanks go as well, not just the case of the h.
        row("capitalize", "capitalize", {"  hello world"}, "Hello world");
        // With true as second argument each word is raised. A hyphen starts a new word, while the
        // d behind a digit does not count as a start.
        row("capitalize all", "capitalize", {"hello big-world 2day", true}, "Hello Big-World 2day");
        // A first letter outside ASCII keeps its case, and the l behind it is not taken for a word
        // start.
        row("capitalize non-ASCII first", "capitalize", {"élan vital", true}, "élan Vital");
        row("capitalize missing", "capitalize", {nullArg()}, "");
        row("properCase", "properCase", {"HELLO, i AM here"}, "Hello, I am here");
        // Just the first lone i is raised; the one after think stays small.
        row("properCase only first i", "properCase", {"so i think i can"}, "So I think i can");
        row("properCase i inside words kept", "properCase", {"it is big"}, "It is big");
        row("properCase missing", "properCase", {nullArg()}, "");
        // Despite the name, a single letter changes case: the W of World is left alone.
        row("swapCase first letter", "swapCase", {"hello World"}, "Hello World");
        row("swapCase upper", "swapCase", {"Hello"}, "hello");
        // The leading digit takes the place of the first letter and has no case to swap, so abc
        // stays. Dashes, in the next row, are passed over.
        row("swapCase digit first", "swapCase", {"1abc"}, "1abc");
        row("swapCase after marks", "swapCase", {"--x"}, "--X");
        row("quote", "quote", {"say \"hi\"\\\r\n"}, "\"say \\\"hi\\\"\\\\\\r\\n\"");
        // The quote and backslash are escaped but no outer quotes are added, which is what sets
        // this apart from quote.
        row("escape", "escapeString", {"\"\\\b\f\n\r\t"}, "\\\"\\\\\\b\\f\\n\\r\\t");
        row("escape control", "escapeString", {QString(QChar(0x01)) + QChar(0x1f)}, "\\u0001\\u001f");
        row("escape keeps others", "escapeString", {"é/€"}, "é/€");
        row("removeExtraWhitespace", "removeExtraWhitespace", {"  a \t b\n\nc  "}, "a b c");
        row("reverse", "reverse", {"abc"}, "cba");
        row("reverse non-ASCII", "reverse", {"naïve"}, "evïan");
        // The emoji is a surrogate pair in UTF-16, and reversing single QChars would swap its
        // halves into invalid text. The literals are split because a following b or a would be
        // read as part of the hex escape \x80.
        row("reverse keeps pairs", "reverse",
            {QString::fromUtf8("a\xF0\x9F\x98\x80"
                               "b")},
            QString::fromUtf8("b\xF0\x9F\x98\x80"
                              "a"));
        row("reverseWords joins without separator", "reverseWords", {" one two  three "}, "threetwoone");
        row("stripTags", "stripTags", {"<p>Hi <b>there</b></p>"}, "Hi there");
        // A mark pair with anything in between counts as a tag, so < b > goes and the blanks on
        // both sides stay. <> holds nothing and is kept.
        row("stripTags keeps lone marks", "stripTags", {"a < b > c <>"}, "a  c <>");
        row("stripTags missing", "stripTags", {nullArg()}, "");
        row("trim every white space", "trim", {QString(QChar(0x00A0)) + "\t x \u2003"}, "x");
        row("trimLeft", "trimLeft", {"  x  "}, "x  ");
        row("trimRight", "trimRight", {"  x  "}, "  x");
        row("trim missing", "trim", {nullArg()}, "");
    }
    void shaping() { check(); }

    void cutting_data()
    {
        columns();
        row("truncate fits", "truncate", {"short", 10}, "short");
        // The limit includes the suffix: 14 - 3 leaves "The quick b", which cuts into brown, so
        // the cut moves back to the blank before it.
        row("truncate backs off a word", "truncate", {"The quick brown fox", 14}, "The quick...");
        // Here 10 characters remain, "The quick " with its blank, and that blank is dropped before
        // the suffix.
        row("truncate at a blank", "truncate", {"The quick brown fox", 13}, "The quick...");
        row("truncate custom suffix", "truncate", {"abcdef ghij", 9, "…"}, "abcdef…");
        // With less room than the suffix needs, the suffix still comes out whole, so the result
        // can be longer than the limit.
        row("truncate room under suffix", "truncate", {"abcdef", 2}, "...");
        row("truncate missing", "truncate", {nullArg(), 5}, "");
        row("chunk", "chunk", {"abcdefg", 3}, QStringList {"abc", "def", "g"});
        // Pieces hold at most 3 characters. In the next row a line break ends a piece early and is
        // itself left out.
        row("chunk line break ends piece", "chunk", {"ab\ncdef", 3}, QStringList {"ab", "cde", "f"});
        row("chunk no empty pieces", "chunk", {"abc\n\nd", 3}, QStringList {"abc", "d"});
        row("chunk non-ASCII", "chunk", {"ñañaña", 2}, QStringList {"ña", "ña", "ña"});
        // With no delimiter anywhere the list is empty, so forty characters of text give no block
        // at all.
        row("block no delimiter", "block", {QString(40, u'x'), 10}, QStringList {});
        row("block missing", "block", {nullArg(), 10}, QStringList {});
        // The first ten characters are cut back to the last full stop among them. The next block
        // starts right behind it and keeps its leading blank.
        row("block sentences", "block", {"One. Two. Three.", 10}, QStringList {"One. Two.", " Three."});
        // No full stop follows "Ab.", so the rest of the text is not returned; "..." entries take
        // its place.
        row("block tail without delimiter", "block", {"Ab. cdefgh ij", 8}, QStringList {"Ab.", "...", "..."});
        row("block custom delimiter", "block", {"a;b;c", 2, ";"}, QStringList {"a;", "b;", "..."});
        // A word longer than the maximum is not split. It gets a line to itself, with no empty
        // line before it.
        row("lines long first word", "splitIntoLines", {"abcdefghijklmnopqrst ab cd"},
            QStringList {"abcdefghijklmnopqrst", "ab cd"});
        // Adding ddd to the first line would make 15 characters, which the default maximum
        // refuses.
        row("lines packing", "splitIntoLines", {"aaa bbb ccc ddd eee"}, QStringList {"aaa bbb ccc", "ddd eee"});
        // Both words with the blank are exactly 15 long, and a line must stay below the maximum.
        row("lines limit is strict", "splitIntoLines", {"aaaaaaa bbbbbbb", 15}, QStringList {"aaaaaaa", "bbbbbbb"});
        row("lines custom maximum", "splitIntoLines", {"a b c d", 4}, QStringList {"a b", "c d"});
        row("lines blanks only", "splitIntoLines", {"   "}, QStringList {});
        row("lines missing", "splitIntoLines", {nullArg()}, QStringList {});
    }
    void cutting() { check(); }

    void noAccent_data()
    {
        columns();
        row("creme brulee", "noAccent", {"Crème Brûlée"}, "Creme Brulee");
        // The sharp s has no replacement and vanishes; it does not become ss.
        row("sharp s dropped", "noAccent", {"Straße"}, "Strae");
        row("numero sign", "noAccent", {"№ 5"}, "# 5");
        // Line feed and carriage return survive, so the line structure is kept, but a tab joins
        // its neighbours.
        row("tab dropped, line feed kept", "noAccent", {"a\tb\nc\r\n"}, "ab\nc\r\n");
        row("ligatures", "noAccent", {"Æsop œuvre"}, "AEsop oeuvre");
        row("eth as o", "noAccent", {"ðÐ"}, "oO");
        row("inverted mark removed", "noAccent", {"¡Hola!"}, "Hola!");
        row("caron letters", "noAccent", {"ŠŽšž ÇçÑñ ÝŸýÿ"}, "SZsz CcNn YYyy");
        // Cyrillic and Greek letters are dropped, not transliterated, so just the blank and the
        // Latin rest remain.
        row("other scripts removed", "noAccent", {"Москва Ωmega"}, " mega");
        row("backquote and tilde removed", "noAccent", {"a`b~c"}, "abc");
        row("marks kept", "noAccent", {"@!#$%^&*()_+-=[]{};':\"\\|,.<>/?"}, "@!#$%^&*()_+-=[]{};':\"\\|,.<>/?");
        row("symbols removed", "noAccent", {"5€ ©"}, "5 ");
        // The first e is followed by a separate combining accent, U+0301, which is removed; the
        // last é is a single character and is replaced.
        row("decomposed accent", "noAccent", {QString::fromUtf8("e\xCC\x81t\xC3\xA9")}, "ete");
        row("empty", "noAccent", {""}, "");
    }
    void noAccent() { check(); }

    void uriComponent_data()
    {
        columns();
        row("path", "safeEncodeURIComponent", {"views/price book/item-1.qml"}, "views%2Fprice%20book%2Fitem%2D1%2Eqml");
        // JavaScript's encodeURIComponent leaves these marks bare. Here they are encoded too, so a
        // result holds nothing but ASCII letters, digits and percent escapes.
        row("unreserved marks encoded", "safeEncodeURIComponent", {"-_.!~*'()"}, "%2D%5F%2E%21%7E%2A%27%28%29");
        row("UTF-8 bytes", "safeEncodeURIComponent", {"é€"}, "%C3%A9%E2%82%AC");
        row("letters and digits kept", "safeEncodeURIComponent", {"Abc123"}, "Abc123");
        row("decode path", "safeDecodeURIComponent", {"views%2Fprice%20book%2Fitem%2D1%2Eqml"},
            "views/price book/item-1.qml");
        row("decode lower-case hex", "safeDecodeURIComponent", {"%c3%a9"}, "é");
        // A plus sign is not read as a blank, which matches the encoder writing %20.
        row("decode plain kept", "safeDecodeURIComponent", {"a+b"}, "a+b");
        row("decode lone percent", "safeDecodeURIComponent", {"%"}, "");
        // One malformed escape empties the whole result, so the good ab before it is lost too.
        row("decode short escape", "safeDecodeURIComponent", {"ab%4"}, "");
        row("decode bad hex", "safeDecodeURIComponent", {"%G1"}, "");
        // C3 opens a two-byte UTF-8 sequence that never continues; in the next row A9 continues
        // one that was never opened.
        row("decode broken UTF-8", "safeDecodeURIComponent", {"%C3"}, "");
        row("decode stray continuation", "safeDecodeURIComponent", {"%A9"}, "");
        row("decode missing", "safeDecodeURIComponent", {nullArg()}, "");
    }
    void uriComponent() { check(); }

    void uriComponentRoundTrip()
    {
        // The last text looks like an escape already. It must travel as %2541, or decoding would
        // turn it into A.
        const QString texts[] = {QStringLiteral("a/b c.d-e"), QStringLiteral("Crème Brûlée № 5"),
            QString::fromUtf8("\xF0\x9F\x98\x80 x"), QStringLiteral("%41")};
        for (const QString &t : texts)
            QCOMPARE(StringHelper::safeDecodeURIComponent(StringHelper::safeEncodeURIComponent(t)), t);
    }

    void randomString()
    {
        QCOMPARE(StringHelper::generateRandomString(0), QString());
        QCOMPARE(StringHelper::generateRandomString(-2), QString());
        const QString r = StringHelper::generateRandomString(2000);
        QCOMPARE(r.size(), 2000);
        // \A and \z tie the match to the whole text; a $ would also accept a line feed at the end.
        static const QRegularExpression allowed(QStringLiteral("\\A[a-z0-9]+\\z"));
        QVERIFY(allowed.match(r).hasMatch());
        QSet<QChar> seen(r.cbegin(), r.cend());
        // With even draws the chance that some character is missing is about 36 * (35/36)^2000,
        // near 1e-23, so randomness will not make this fail.
        QCOMPARE(seen.size(), 36); // 2000 draws reach every one of the 36 characters
    }
};

LW_TEST_MAIN(TestStringHelper)
#include "tst_stringhelper.moc"

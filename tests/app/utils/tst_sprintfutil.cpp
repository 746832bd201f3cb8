/*
 * Pins the printf-like formatting of SprintfUtil, including the places where it departs from C.
 * format_data fills a table of format, argument list and expected text, and format runs sprintf
 * once per row. typedArguments takes the other entry, format() with plain C++ arguments, and adds
 * NaN and infinity.
 */
#include "TestSupport.h"
#include "app/utils/SprintfUtil.h"

#include <cmath>

using ledgerwick::SprintfUtil;

class TestSprintfUtil : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        // The typed parameters let a row pass plain literals and brace lists, which newRow's
        // stream operator could not convert to the column types. The streaming order must stay
        // that of the addColumn calls.
        const auto row = [](const char *name, const QString &f, const QVariantList &a, const QString &e) {
            QTest::newRow(name) << f << a << e;
        };
        row("zero pad after sign", "%05d", {-42}, "-0042");
        row("plus and precision real", "%+.2f", {-0.5}, "-0.50");
        row("alternate hex", "%#x", {255}, "0xff");
        row("alternate upper hex", "%#X", {255}, "0XFF");
        row("left aligned text", "%-4s|", {"ab"}, "ab  |");
        row("text precision", "%.1s", {"xyz"}, "x");
        row("octal", "%o", {8}, "10");
        row("alternate octal", "%#o", {8}, "010");
        row("alternate octal zero", "%#o", {0}, "0");
        row("alternate hex zero", "%#x", {0}, "0");
        row("plus on positive", "%+d", {7}, "+7");
        row("plus on zero", "%+d", {0}, "+0");
        // C would print a blank before the 7; here the flag is accepted and adds nothing.
        row("blank flag changes nothing", "% d", {7}, "7");
        row("fraction cut towards zero", "%d", {-3.9}, "-3");
        // 4294967297 is 2^32 + 1, so the low 32 bits hold 1.
        row("wraps to 32 bits", "%d", {4294967297.0}, "1");
        row("unsigned of negative", "%u", {-1}, "4294967295");
        row("hex of negative", "%x", {-1}, "ffffffff");
        row("integer precision", "%.4d", {-7}, "-0007");
        // Precision 3 makes 005, then width 6 is filled with blanks because a precision turns the
        // 0 flag off.
        row("precision disables zero pad", "%06.3d", {5}, "   005");
        row("hex precision and prefix", "%#.4x", {10}, "0x000a");
        // Width 8 counts the 0x prefix, which leaves six places for 0000ff.
        row("zero pad after prefix", "%#08x", {255}, "0x0000ff");
        row("width right aligned", "%5d|", {42}, "   42|");
        row("left wins over zero", "%-05d|", {42}, "42   |");
        row("flags in any order", "%0-+5d|", {3}, "+3   |");
        row("real default precision", "%f", {3.14159265}, "3.141593");
        // 2.5 is an exact tie. Rounding half to even, as many C libraries do, would give 2.
        row("real rounds half up", "%.0f", {2.5}, "3");
        row("real alternate point", "%#.0f", {3}, "3.");
        // C would pad with zeros here. The precision turns the 0 flag off for reals too, so -1.50
        // gets three blanks to reach 8.
        row("real precision disables zero pad", "%08.2F", {-1.5}, "   -1.50");
        row("real zero pad without precision", "%010f", {1}, "001.000000");
        row("real from text", "%.1f", {"2.25"}, "2.3");
        row("char", "%c%c", {72, 0xE9}, "Hé");
        row("char width", "%3c|", {65}, "  A|");
        row("percent", "100%%", {}, "100%");
        row("percent ignores width", "%5%", {}, "%");
        row("percent takes no argument", "%% %d", {1}, "% 1");
        row("text of number", "%s/%s", {2.0, 0.1}, "2/0.1");
        row("text of bool", "%s", {true}, "true");
        row("text width non-ASCII", "%6s|", {"Crème"}, " Crème|");
        // Joined from parts because the missing %c argument gives a NUL character, at which a
        // plain C string literal would end.
        row("missing integer is 0", "%d-%x-%c|", {}, QStringLiteral("0-0-") + QChar(0) + u'|');
        row("missing text is undefined", "%s", {}, "undefined");
        row("missing real is NaN", "%f", {}, "NaN");
        row("null text", "%s", {QVariant::fromValue(nullptr)}, "null");
        row("text number as integer", "%d", {"12"}, "12");
        row("non-number text is 0", "%d", {"abc"}, "0");
        row("extra arguments ignored", "%d", {1, 2}, "1");
        row("plain text", "no specs here", {}, "no specs here");
        row("cut off at end copied", "50%", {}, "50%");
        row("cut off directive copied", "a %-5", {1}, "a %-5");
        // The l is not understood, so %ld stays as text and uses up no argument; %d then receives
        // 1, not 2.
        row("length modifier copied", "%ld|%d", {1, 2}, "%ld|1");
        row("repeated flag copied", "%--5d|%d", {1, 2}, "%--5d|1");
        row("uuid form", "%04X%04X-%04X", {0, 65534, 4096}, "0000FFFE-1000");
    }
    void format()
    {
        QFETCH(QString, format);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        QCOMPARE(SprintfUtil().sprintf(format, args), expected);
    }

    void typedArguments()
    {
        const SprintfUtil f;
        QCOMPARE(f.format(QStringLiteral("%s has %d items at %.2f"), QStringLiteral("Store 7"), 3, 9.5),
            QStringLiteral("Store 7 has 3 items at 9.50"));
        QCOMPARE(f.format(QStringLiteral("%f"), std::nan("")), QStringLiteral("NaN"));
        // The + flag must not put a second sign before a value that already has one.
        QCOMPARE(f.format(QStringLiteral("%+f"), -INFINITY), QStringLiteral("-Infinity"));
    }
};

LW_TEST_MAIN(TestSprintfUtil)
#include "tst_sprintfutil.moc"

/*
 * Checks the lookup from a state's full name to its two-letter code, first with single names that
 * must or must not match, then over the whole list. Letter case is ignored, but otherwise the name
 * has to match exactly, and a miss gives an empty text instead of an error. The list test gathers
 * the codes in a set to find doubles, which the single rows could not show.
 */
#include "TestSupport.h"
#include "app/utils/USStateAbbreviation.h"

using ledgerwick::USStateAbbreviation;

class TestUSStateAbbreviation : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("district") << "district of columbia"
                                  << "DC";
        QTest::newRow("mixed case") << "New York"
                                    << "NY";
        QTest::newRow("upper case") << "NEW YORK"
                                    << "NY";
        QTest::newRow("two words") << "west virginia"
                                   << "WV";
        QTest::newRow("new hampshire") << "New Hampshire"
                                       << "NH";
        // Only the fifty states and the District of Columbia are known, so a territory is a miss
        // like any other unknown name.
        QTest::newRow("territory") << "Puerto Rico"
                                   << "";
        // Blanks are neither trimmed nor collapsed; callers have to tidy the name first.
        QTest::newRow("trailing blank") << "texas "
                                        << "";
        QTest::newRow("two blanks") << "new  york"
                                    << "";
        // A code is not accepted as a name, so running a result through the lookup again loses it.
        QTest::newRow("code itself") << "NY"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("missing") << QString() << "";
    }
    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        // A null result would pass for "" here as well, since QCOMPARE treats the two as equal.
        QCOMPARE(USStateAbbreviation::getStateToAbbreviationName(name), code);
    }

    void fiftyOneDistinctCodes()
    {
        const QStringList names = {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
            "Delaware", "District of Columbia", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa",
            "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan", "Minnesota",
            "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire", "New Jersey", "New Mexico",
            "New York", "North Carolina", "North Dakota", "Ohio", "Oklahoma", "Oregon", "Pennsylvania", "Rhode Island",
            "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah", "Vermont", "Virginia", "Washington",
            "West Virginia", "Wisconsin", "Wyoming"};
        QSet<QString> codes;
        for (const QString &n : names) {
            const QString c = USStateAbbreviation::getStateToAbbreviationName(n);
            // A miss has size 0 and stops the test at that name, before the empty text could enter
            // the set.
            QCOMPARE(c.size(), 2);
            codes.insert(c);
        }
        QCOMPARE(codes.size(), 51);
        // The set cannot notice two states with each other's codes, so three names that are easily
        // mixed up are checked one by one.
        QCOMPARE(USStateAbbreviation::getStateToAbbreviationName("Massachusetts"), QStringLiteral("MA"));
        QCOMPARE(USStateAbbreviation::getStateToAbbreviationName("Mississippi"), QStringLiteral("MS"));
        QCOMPARE(USStateAbbreviation::getStateToAbbreviationName("Missouri"), QStringLiteral("MO"));
    }
};

LW_TEST_MAIN(TestUSStateAbbreviation)
#include "tst_usstateabbreviation.moc"

// A tank's calibration arithmetic: gallons to stick reading and back, the entry clamp, the gauge,
// and the save body over a whole reply.
#include "TestSupport.h"

#include "app/controller/fuel/TankModel.h"
#include "brenlo/json/Json.h"

#include <QCborArray>

using namespace ledgerwick;

namespace {

QCborMap tank(const char *json)
{
    return brenlo::Json::parse(QByteArray(json)).toMap();
}

// Rows as the back office sends them: gallons as texts, one as a number, one fraction missing.
const char *Table = R"({"tanknumber": "3", "capacity": "1000", "minlevel": "100", "maxlevel": "1500",
  "chart_data": {"volume": "33"},
  "volumes": [
    {"inches": "1", "numerator": "0", "denumerator": "2", "gallons": "18"},
    {"inches": "1", "numerator": "1", "denumerator": "2", "gallons": "33"},
    {"inches": "2", "numerator": "0", "denumerator": "2", "gallons": 51},
    {"inches": "2", "numerator": "1", "denumerator": "", "gallons": "71"},
    {"inches": "3", "numerator": "", "denumerator": "4", "gallons": "90"},
    {"inches": "3", "numerator": "1", "denumerator": "4", "gallons": "95"}
  ]})";

} // namespace

// The lookup and clamp tests run on Table, whose capacity of 1000 lies below its maxlevel of 1500.
// A new model is built for each data row, so no committed reading carries over.
class TestTankModel : public QObject
{
    Q_OBJECT

private slots:
    // A text row matches only the same text, so "33.0" misses "33"; a number row compares by
    // value, so "51.00" finds 51. A miss does not leave the reading alone but commits 0, 0, 0.
    void gallonsLookup_data()
    {
        QTest::addColumn<QString>("gallons");
        QTest::addColumn<QStringList>("stick");
        QTest::newRow("text row") << "33" << QStringList {"1", "1", "2"};
        QTest::newRow("text row, other spelling") << "33.0" << QStringList {"0", "0", "0"};
        QTest::newRow("number row, text entry") << "51" << QStringList {"2", "0", "2"};
        QTest::newRow("number row, decimal entry") << "51.00" << QStringList {"2", "0", "2"};
        // An empty denominator is committed as 0, whereas the empty numerator in the next row
        // stays empty. stickLookup() depends on that: it waits on an empty numerator but looks up
        // a 0.
        QTest::newRow("empty denominator") << "71" << QStringList {"2", "1", "0"};
        QTest::newRow("empty numerator") << "90" << QStringList {"3", "", "4"};
        QTest::newRow("no match") << "40" << QStringList {"0", "0", "0"};
        QTest::newRow("empty entry") << "" << QStringList {"0", "0", "0"};
    }
    void gallonsLookup()
    {
        QFETCH(QString, gallons);
        QFETCH(QStringList, stick);
        TankModel t(tank(Table));
        t.gallonsLookup(gallons);
        QCOMPARE((QStringList {t.committedInches(), t.committedNumerator(), t.committedDenominator()}), stick);
    }

    // With no rows at all the lookup commits nothing, not even the zeros of a miss: inches stay at
    // 4 and the numerator stays unset.
    void anEmptyTableLeavesTheReading()
    {
        TankModel t(tank(R"({"tanknumber": "1", "capacity": "10", "volumes": []})"));
        t.commitInches("4");
        t.gallonsLookup("7");
        QCOMPARE(t.committedInches(), QStringLiteral("4"));
        QCOMPARE(t.committedNumerator(), QString());
    }

    void stickLookup_data()
    {
        QTest::addColumn<QStringList>("committed");
        // A row expecting no match must give QString(), not "": the test asks isNull(), and an
        // empty text would count as an expected match.
        QTest::addColumn<QString>("gallons"); // null: no match
        QTest::newRow("full match") << QStringList {"1", "1", "2"} << "33";
        QTest::newRow("as numbers") << QStringList {"01", "1.0", "2"} << "33";
        // With numerator 0 the denominator does not matter: 3 and 0/8 takes the first row of 3
        // inches, 90 gallons, although that row is in quarters.
        QTest::newRow("numerator 0 takes the first row of the inches") << QStringList {"3", "0", "8"} << "90";
        QTest::newRow("number gallons") << QStringList {"2", "0", "2"} << "51";
        // The table's empty denominator counts as 0, so the reading that gallonsLookup() commits
        // for 71 leads back to 71.
        QTest::newRow("row with empty denominator") << QStringList {"2", "1", "0"} << "71";
        QTest::newRow("no row") << QStringList {"9", "1", "2"} << QString();
        QTest::newRow("fraction not in the table") << QStringList {"1", "3", "4"} << QString();
        QTest::newRow("empty inches waits") << QStringList {"", "1", "2"} << QString();
        QTest::newRow("empty numerator waits") << QStringList {"3", "", "4"} << QString();
    }
    void stickLookup()
    {
        QFETCH(QStringList, committed);
        QFETCH(QString, gallons);
        TankModel t(tank(Table));
        t.commitInches(committed[0]);
        t.commitNumerator(committed[1]);
        t.commitDenominator(committed[2]);
        const auto found = t.stickLookup();
        QCOMPARE(found.has_value(), !gallons.isNull());
        if (found)
            QCOMPARE(*found, gallons);
    }

    // Looking up 90 commits 3, empty, 4. If the empty numerator counted as 0, the first row of 3
    // inches would be returned at once. After the entry of 1 the reading is 3 and 1/4, which gives
    // 95.
    void anEmptyNumeratorFromTheTableWaitsForTheUser()
    {
        TankModel t(tank(Table));
        t.gallonsLookup("90");
        QVERIFY(!t.stickLookup());
        t.commitNumerator("1");
        QCOMPARE(t.stickLookup().value_or(QString()), QStringLiteral("95"));
        t.commitNumerator(""); // an empty field keeps its committed value
        QCOMPARE(t.committedNumerator(), QStringLiteral("1"));
    }

    // The leading whole number is held between 0 and the capacity of 1000; maxlevel plays no part.
    // Within that range the text is kept as typed, so 1000.7 passes with its fraction, while 2000x
    // becomes plain 1000.
    void clampEntry_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("inside") << "500"
                                << "500";
        QTest::newRow("over the capacity") << "1001"
                                           << "1000";
        QTest::newRow("fraction over the capacity") << "1000.7"
                                                    << "1000.7";
        QTest::newRow("negative") << "-5"
                                  << "0";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no leading number") << "abc"
                                           << "abc";
        QTest::newRow("leading number then text") << "2000x"
                                                  << "1000";
    }
    void clampEntry()
    {
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        QCOMPARE(TankModel(tank(Table)).clampEntry(entered), kept);
    }

    // The bar is not capped, but the markers start at 20 and stop at full. In the first row
    // 500/1000 × 400 = 200, 100/1000 × 390 + 20 = 59, and 1500 is cut to 1000, giving 390 + 20 =
    // 410. A volume of 1250 draws 1250/1000 × 400 = 500.
    void gauge_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("minMarker");
        QTest::addColumn<double>("maxMarker");
        // Row 440 wide: bar room 400, marker room 390.
        QTest::newRow("half full, max over capacity")
            << R"({"capacity": "1000", "minlevel": "100", "maxlevel": "1500", "chart_data": {"volume": "500"}})"
            << 200.0 << 59.0 << 410.0;
        QTest::newRow("over capacity draws past full")
            << R"({"capacity": 1000, "minlevel": 0, "maxlevel": 1000, "chart_data": {"volume": "1250"}})" << 500.0
            << 20.0 << 410.0;
        // With a capacity of 0, or none, there is nothing to divide by: the bar has no length and
        // both markers stay at 20.
        QTest::newRow("capacity 0")
            << R"({"capacity": "0", "minlevel": "10", "maxlevel": "90", "chart_data": {"volume": "5"}})" << 0.0 << 20.0
            << 20.0;
        QTest::newRow("no capacity") << R"({"minlevel": "10", "chart_data": {"volume": "5"}})" << 0.0 << 20.0 << 20.0;
        QTest::newRow("empty volume")
            << R"({"capacity": "1000", "minlevel": "", "maxlevel": "500", "chart_data": {"volume": ""}})" << 0.0 << 20.0
            << 215.0;
    }
    void gauge()
    {
        QFETCH(QString, json);
        QFETCH(double, level);
        QFETCH(double, minMarker);
        QFETCH(double, maxMarker);
        // The bytes from toUtf8() live until the end of this statement, and tank() copies them
        // before that.
        const TankModel t(tank(json.toUtf8().constData()));
        QCOMPARE(t.levelLength(440), level);
        QCOMPARE(t.minMarker(440), minMarker);
        QCOMPARE(t.maxMarker(440), maxMarker);
    }

    void saveBody_data()
    {
        QTest::addColumn<QString>("products");
        QTest::addColumn<QString>("body");
        // Tanks are saved under their tanknumber, not their key in the reply: "a" becomes "4".
        // Volumes match gallons by value here, so 33 finds "33.0", unlike in gallonsLookup(). 40.5
        // finds no row: the volume is still saved, but its stick reading is null.
        QTest::newRow("first product without tanks, matched and unmatched volumes")
            << R"([{"id": "1", "tanks": {}},
                  {"id": "2", "tanks": {"a": {"tanknumber": "4", "chart_data": {"volume": "33"},
                                              "volumes": [{"inches": "1", "numerator": "1", "denumerator": "2", "gallons": "33.0"}]},
                                        "b": {"tanknumber": 2, "chart_data": {"volume": "40.5"},
                                              "volumes": [{"inches": "1", "numerator": "1", "denumerator": "2", "gallons": "33"}]}}}])"
            << R"({"field_tank_sr":{"4":33,"2":40.5},"field_inches":{"4":{"integer":1,"numerator":1,"denumerator":2},)"
               R"("2":{"integer":null,"numerator":null,"denumerator":null}},)"
               R"("field_water":{"1":{"integer":null,"numerator":null,"denumerator":null}}})";
        // An empty volume is saved as null and must not be read as 0, or it would match the row
        // with 0 gallons.
        QTest::newRow("empty and wrong volumes")
            << R"([{"tanks": {"1": {"tanknumber": "1", "chart_data": {"volume": ""}, "volumes": [{"inches": "0", "numerator": "0", "denumerator": "2", "gallons": "0"}]},
                              "2": {"tanknumber": "2", "chart_data": {"volume": "n/a"}, "volumes": []}}}])"
            << R"({"field_tank_sr":{"1":null,"2":null},"field_inches":{"1":{"integer":null,"numerator":null,"denumerator":null},)"
               R"("2":{"integer":null,"numerator":null,"denumerator":null}},)"
               R"("field_water":{"1":{"integer":null,"numerator":null,"denumerator":null}}})";
        // Even without products field_water keeps its entry "1", with null parts.
        QTest::newRow("no products") << "[]"
                                     << R"({"field_tank_sr":{},"field_inches":{},)"
                                        R"("field_water":{"1":{"integer":null,"numerator":null,"denumerator":null}}})";
    }
    void saveBody()
    {
        QFETCH(QString, products);
        QFETCH(QString, body);
        const QCborArray p = brenlo::Json::parse(products.toUtf8()).toArray();
        // Compared as text, so key order and number form count too: the text volume "33" has to
        // come out as the number 33, and tank 4 before tank 2 as in the reply.
        QCOMPARE(QString::fromUtf8(brenlo::Json::stringify(TankModel::saveBody(p))), body);
    }
};

LW_TEST_MAIN(TestTankModel)
#include "tst_tankmodel.moc"

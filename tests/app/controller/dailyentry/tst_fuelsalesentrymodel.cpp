// The fuel sales rows: figures as the save body writes them, committed texts, the amount worked
// out to the cent, refused texts and the body of every row.
#include "TestSupport.h"

#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/controller/dailyentry/FuelSalesEntryModel.h"
#include "brenlo/json/Json.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace ledgerwick;

namespace {

// The two records differ on purpose. The first has its id and figures as texts and a null
// ssamount; the second has the id 4 and an ssvolume of 12 as JSON numbers and an empty volume. Row
// 0 can therefore have its amount worked out from volume and retail, while row 1 cannot. Changing
// a figure here shifts the expected texts in several tests below.
const QByteArray Reply = R"({"date":"2026-12-24","shifts":["1","2","3"],"sales":{"1":{"gasoline":[
 {"fuelproductid":"1","fuelProductName":"Regular 87","fuelProductType":"Gasoline","volume":"1200","retail":"3.159",
  "amount":"3790.80","ssvolume":"96","ssamount":null,"adjustment":null},
 {"fuelproductid":4,"fuelProductName":"Diesel","fuelProductType":"Diesel","volume":"","retail":"4.219",
  "amount":"100.5","ssvolume":12,"ssamount":"50.63","adjustment":"1"}]}}})";

using Commits = QList<QPair<int, QString>>;

// Gives the save body as JSON text, so a comparison also checks the order of the members and that
// every figure is a quoted text, which a comparison of single values would miss.
QString body(const FuelSalesEntryModel &m)
{
    return QString::fromUtf8(brenlo::Json::stringify(QCborValue(m.saveBody())));
}

} // namespace

// QtTest runs each private slot as a test. Where a slot with the same name and the suffix _data
// exists, it runs first, and the test body then runs once for each row it added.
class TestFuelSalesEntryModel : public QObject
{
    Q_OBJECT

private slots:
    void figureText_data()
    {
        QTest::addColumn<QCborValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text kept") << QCborValue(QStringLiteral("3.459")) << "3.459";
        QTest::newRow("text with zeros kept") << QCborValue(QStringLiteral("3790.80")) << "3790.80";
        // No double holds 3.459 exactly, so the text must be the shortest one that reads back as
        // the same value, without a tail of stray digits.
        QTest::newRow("shortest decimals") << QCborValue(3.459) << "3.459";
        QTest::newRow("whole number") << QCborValue(12.0) << "12";
        // General number formatting switches to an exponent for a value this large, so all 22
        // digits are expected written out.
        QTest::newRow("no exponent") << QCborValue(1e21) << "1000000000000000000000";
        QTest::newRow("small") << QCborValue(0.0001) << "0.0001";
        // A negative zero keeps its sign when formatted plainly and would come out as "-0".
        QTest::newRow("negative zero") << QCborValue(-0.0) << "0";
        QTest::newRow("integer") << QCborValue(qint64(5)) << "5";
        // JSON has no way to write NaN, so it becomes the same empty text as null.
        QTest::newRow("NaN never") << QCborValue(qQNaN()) << "";
        QTest::newRow("null") << QCborValue(nullptr) << "";
    }
    void figureText()
    {
        QFETCH(QCborValue, value);
        QFETCH(QString, text);
        QCOMPARE(FuelSalesEntryModel::figureText(value), text);
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("grouping removed") << "1,234.5" << true << 1234.5;
        QTest::newRow("negative") << "-3" << true << -3.0;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("NaN") << "NaN" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("words") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        const std::optional<double> n = FuelSalesEntryModel::readNumber(text);
        // The value is compared only when a number is expected, because an empty optional must not
        // be dereferenced.
        QCOMPARE(n.has_value(), number);
        if (number)
            QCOMPARE(*n, value);
    }

    // Unedited rows go as the reply gave them: texts unchanged, numbers as text, nulls as "".
    void readAndUneditedBody()
    {
        const std::optional<FuelSalesReply> reply = FuelSalesEntryModel::read(Reply);
        QVERIFY(reply);
        QCOMPARE(reply->date, QDate(2026, 12, 24));
        QCOMPARE(reply->shifts, QStringList({"1", "2", "3"}));
        FuelSalesEntryModel m;
        // The tester is attached before setRows so that it watches the model while the rows are
        // put in and reports broken model signals or indexes.
        QAbstractItemModelTester tester(&m);
        m.setRows(reply->records, QStringLiteral("101"), reply->date, QStringLiteral("1"));
        QCOMPARE(m.rowCount(), 2);
        // The shown figures are grouped and rounded to whole numbers, 3.159 to "3" and 3790.80 to
        // "3,791", and a null shows as "0". This rounding is for display only: the body below
        // still carries the full texts.
        QCOMPARE(m.data(m.index(0), FuelSalesEntryModel::ShownRole).toStringList(),
            QStringList({"1,200", "3", "3,791", "96", "0", "0"}));
        // Products are keyed by their id, and the id that came as the number 4 becomes the key
        // "4". The adjustment is read from the reply but does not go into the body.
        QCOMPARE(body(m),
            QStringLiteral(
                R"({"fuelsales":{"1":{"1":{"volume":"1200","retail":"3.159","amount":"3790.80","ssvolume":"96","ssamount":""},)"
                R"("4":{"volume":"","retail":"4.219","amount":"100.5","ssvolume":"12","ssamount":"50.63"}}}})"));
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no JSON") << QByteArray("<html>");
        // Apart from the text that is no JSON, each reply lacks just the one part its row names,
        // so a failure points to that check.
        QTest::newRow("no member 1") << QByteArray(R"({"date":"2026-12-24","shifts":[],"sales":{}})");
        QTest::newRow("no date") << QByteArray(R"({"shifts":[],"sales":{"1":{"gasoline":[]}}})");
        QTest::newRow("no shifts") << QByteArray(R"({"date":"2026-12-24","sales":{"1":{"gasoline":[]}}})");
    }
    void unreadable()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!FuelSalesEntryModel::read(body));
    }

    // Each commit changes its own figure only; the amount follows volume × retail to the cent.
    void commits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Commits>("commits");
        QTest::addColumn<QStringList>("figures"); // volume … ssamount of that row in the body
        QTest::addColumn<bool>("invalid");
        using C = Commits;
        // 1200 x 3.459 is 4150.8. A worked out amount is written without trailing zeros, unlike
        // the reply's own "3790.80".
        QTest::newRow("retail kept to the mill, amount to the cent")
            << 0 << C {{FuelSalesEntryModel::Retail, "3.459"}} << QStringList {"1200", "3.459", "4150.8", "96", ""}
            << false;
        QTest::newRow("typed amount replaced") << 0 << C {{FuelSalesEntryModel::Amount, "10"}}
                                               << QStringList {"1200", "3.159", "3790.8", "96", ""} << false;
        // 1001.5 x 3.159 is 3163.7385, which rounds to 3163.74.
        QTest::newRow("grouped volume, rounding to the cent")
            << 0 << C {{FuelSalesEntryModel::Volume, "1,001.5"}} << QStringList {"1001.5", "3.159", "3163.74", "96", ""}
            << false;
        // The exact product is 153.855. A double may hold such a half slightly too low, and plain
        // rounding could then give 153.85; the expected result is 153.86.
        QTest::newRow("half a cent up, 45 x 3.419")
            << 0 << C {{FuelSalesEntryModel::Volume, "45"}, {FuelSalesEntryModel::Retail, "3.419"}}
            << QStringList {"45", "3.419", "153.86", "96", ""} << false;
        QTest::newRow("half a cent up, 5 x 3.455")
            << 0 << C {{FuelSalesEntryModel::Volume, "5"}, {FuelSalesEntryModel::Retail, "3.455"}}
            << QStringList {"5", "3.455", "17.28", "96", ""} << false;
        // Without a volume there is nothing to multiply, so the amount the user typed is kept.
        QTest::newRow("empty volume: typed amount stays") << 1 << C {{FuelSalesEntryModel::Amount, "77.7"}}
                                                          << QStringList {"", "4.219", "77.7", "12", "50.63"} << false;
        QTest::newRow("other figures untouched") << 1 << C {{FuelSalesEntryModel::SsVolume, "13"}}
                                                 << QStringList {"", "4.219", "100.5", "13", "50.63"} << false;
        // The refused text leaves volume at 1200, yet the amount is expected as "3790.8" and not
        // as the reply's "3790.80": same value, different text.
        QTest::newRow("no number: marked, nothing changed")
            << 0 << C {{FuelSalesEntryModel::Volume, "12a"}} << QStringList {"1200", "3.159", "3790.8", "96", ""}
            << true;
        QTest::newRow("a later number clears the mark")
            << 0 << C {{FuelSalesEntryModel::Volume, "NaN"}, {FuelSalesEntryModel::Volume, "10"}}
            << QStringList {"10", "3.159", "31.59", "96", ""} << false;
    }
    void commits()
    {
        QFETCH(int, row);
        QFETCH(Commits, commits);
        QFETCH(QStringList, figures);
        QFETCH(bool, invalid);
        FuelSalesEntryModel m;
        const std::optional<FuelSalesReply> reply = FuelSalesEntryModel::read(Reply);
        m.setRows(reply->records, QStringLiteral("101"), reply->date, QString());
        QSignalSpy edited(&m, &FuelSalesEntryModel::edited);
        for (const auto &[field, text] : commits)
            m.commit(row, field, text);
        // Every commit emits edited once, a refused text included.
        QCOMPARE(edited.size(), commits.size());
        QCOMPARE(m.hasInvalid(), invalid);
        const QCborMap product = m.saveBody()
                                     .value(QStringLiteral("fuelsales"))
                                     .toMap()
                                     .value(QStringLiteral("1"))
                                     .toMap()
                                     .value(m.records().at(row).fuelproductid)
                                     .toMap();
        QStringList got;
        // The values are gathered without their keys, so the figures must stand in the body in the
        // order volume, retail, amount, ssvolume, ssamount. A value that is not a text would turn
        // up as an empty one.
        for (auto it = product.cbegin(); it != product.cend(); ++it)
            got << it.value().toString();
        QCOMPARE(got, figures);
    }

    // The first listed shift is chosen only without a chosen one, and needs its own load only
    // when the request went with another shift.
    void shiftChoice_data()
    {
        QTest::addColumn<QString>("defaultShift");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("shifts");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("load");
        QTest::newRow("fuel: first shift loads") << "0"
                                                 << "" << QStringList {"1", "2"} << "1" << true;
        QTest::newRow("store: shift 1 already shown") << "1"
                                                      << "" << QStringList {"1", "2"} << "1" << false;
        QTest::newRow("store: another first shift loads") << "1"
                                                          << "" << QStringList {"2", "3"} << "2" << true;
        QTest::newRow("chosen shift stays, listed or not") << "0"
                                                           << "3" << QStringList {"1", "2"} << "3" << false;
        // An empty list drops even a chosen shift, and requestShift then falls back to the default
        // "0".
        QTest::newRow("no shifts: none chosen") << "0"
                                                << "2" << QStringList {} << "" << false;
    }
    void shiftChoice()
    {
        QFETCH(QString, defaultShift);
        QFETCH(QString, chosen);
        QFETCH(QStringList, shifts);
        QFETCH(QString, after);
        QFETCH(bool, load);
        DailyEntrySelection s(defaultShift);
        if (!chosen.isEmpty())
            s.chooseShift(chosen);
        // applyShifts changes the selection as well as returning whether a load is needed, so it
        // has to run before the checks below.
        QCOMPARE(s.applyShifts(shifts), load);
        QCOMPARE(s.selectedShift(), after);
        QCOMPARE(s.requestShift(), after.isEmpty() ? defaultShift : after);
        // The callout marks nothing after a new list: an outside press loads nothing.
        QVERIFY(!s.closedOutside());
        // Choosing marks a load even if the shift is already selected, as in the row where the
        // list begins with "2".
        s.chooseShift(QStringLiteral("2"));
        QVERIFY(s.closedOutside());
        QCOMPARE(s.selectedShift(), QStringLiteral("2"));
        // A new date clears the chosen shift, so the next list of shifts can choose its first one
        // again.
        s.pickDate(QDate(2026, 12, 20));
        QCOMPARE(s.selectedShift(), QString());
        QCOMPARE(s.requestDate(), QStringLiteral("2026-12-20"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
LW_TEST_MAIN(TestFuelSalesEntryModel)
#include "tst_fuelsalesentrymodel.moc"

// The key-figure cards' cells per card and form factor, from records built from reply texts.
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/controller/locations/KPICells.h"
#include "app/valueObjects/FuelKPIVO.h"
#include "app/valueObjects/StoreKPIVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

using namespace ledgerwick;
using brenlo::ObjectMapper;

namespace {

// Plain texts where the gross margin is worked out, so it has a value to show.
const char *const StoreBase = R"j({
 "sales": {"today": 8433.44, "lastYear": 7808.25, "mtd": 180510.05, "mtdLY": 171484.55, "ytd": 2148069.61,
           "ytdLY": 2062146.83, "projection": "200000", "projectionLY": "190000"},
 "gpm": {"today": 32.38, "lastYear": 31.08, "mtd": "31.4", "mtdLY": "30.1", "ytd": "30.8", "ytdLY": "29.9", "projection": "31.2"},
 "profit": {"today": 2730.75, "lastYear": 2539.6, "mtd": "55,958.12", "mtdLY": "52,347.91", "ytd": "665,901.58",
            "ytdLY": "644,420.88", "projection": "62000", "projectionLY": "57000"},
 "inventory": {"today": 177102.24, "lastYear": 164452.08},
 "inventorySh": {"today": 3, "lastYear": -50, "mtd": "-230", "mtdLY": "59", "ytd": "-1,355", "ytdLY": "-750"}
})j";

// The projection fields are named in the plural here, unlike those of the store base. The
// projected profits and volumes are chosen to divide evenly: 45000 / 180000 and 40000 / 160000
// both give a pool margin of 0.25.
const char *const FuelBase = R"j({
 "poolMargin": {"today": 0.24, "lastYear": 0.221, "mtd": 0.268, "mtdLY": 0.241, "ytd": 0.259, "ytdLY": 0.247},
 "profit": {"today": 1300.08, "lastYear": 1170.07, "mtd": "37,745.66", "mtdLY": "33,942.92", "ytd": "430,441.32",
            "ytdLY": "400,061.70", "projections": 45000, "projectionsLY": 40000},
 "sales": {"today": 5417, "lastYear": 5254, "mtd": 140842, "mtdLY": 135208, "ytd": 1661935.6, "ytdLY": 1619683,
           "projections": 180000, "projectionsLY": 160000},
 "fuelRetail": {"LY": {"retail": "2.989"}, "current": {"retail": "3.159"}}
})j";

// The store block calls its projected profit "projection" while the fuel block says "projected".
// TotalStore and TotalGasoline differ on purpose from these two, so a row can tell which source a
// cell was read from.
const char *const ProjectionBase = R"j({
 "store": {"profit": {"today": 2730.75, "lastYear": 2539.6, "mtd": 55958.12, "mtdLY": 52347.91, "ytd": "665901.58",
           "ytdLY": 644420.88, "projection": 66719.29, "projectionLY": 62414.82}},
 "fuel": {"profit": {"today": 1300.08, "lastYear": 1170.07, "mtd": 33802.08, "mtdLY": 31201.92, "ytd": 429026.4,
          "ytdLY": 403024.8, "projected": 40302.48, "projectedLY": 37702.32}},
 "profitProjection": {"TotalStore": 66000, "TotalGasoline": 40000, "VIP": "1250.00", "Allowance": "640.00", "TotalProfit": 108911.77}
})j";

/** The base text with some members replaced: {"block": {"field": value}} merged one level deep; null for a block drops
 * it. */
QCborMap patched(const char *base, const char *patch)
{
    QCborMap m = brenlo::Json::parse(QByteArray(base)).toMap();
    const QCborMap p = brenlo::Json::parse(QByteArray(patch)).toMap();
    for (auto it = p.begin(); it != p.end(); ++it) {
        const QString block = it.key().toString();
        // A null for a whole block removes it, while a null further down is stored as a value. The
        // rows rely on this difference between a missing block and a null field.
        if (it.value().isNull()) {
            m.remove(block);
            continue;
        }
        QCborMap b = m.value(block).toMap();
        const QCborMap inner = it.value().toMap();
        for (auto f = inner.begin(); f != inner.end(); ++f) {
            // When both sides hold a map, the fields are merged one level further down. A patch of
            // fuelRetail's current retail thus leaves the LY entry alone, and a patch of the
            // store's profit for today keeps its other intervals.
            if (f.value().isMap() && b.value(f.key()).isMap()) {
                QCborMap deeper = b.value(f.key()).toMap();
                const QCborMap fields = f.value().toMap();
                for (auto g = fields.begin(); g != fields.end(); ++g) {
                    deeper.insert(g.key(), g.value());
                }
                b.insert(f.key(), deeper);
            } else {
                b.insert(f.key(), f.value());
            }
        }
        // value() and toMap() gave copies, so the changed block has to be written back. A block
        // that the base lacks starts as an empty map and is added here.
        m.insert(block, b);
    }
    return m;
}

template<class T> std::unique_ptr<T> record(const char *base, const char *patch)
{
    // The mapper returns a raw pointer, which the unique_ptr takes over, so each row works on its
    // own record and frees it at the end.
    return std::unique_ptr<T>(ObjectMapper::map<T>(QCborValue(patched(base, patch))));
}

// Expected text of a tablet cell: the value, then last year's figure on a second line, smaller and
// grey. The markup is present even when a part is empty, so two("", "59") is a different
// expectation from a wholly blank cell.
QString two(const QString &a, const QString &b)
{
    return a + QStringLiteral("\n<font color=\"#BBBBBB\" size=\"26\">") + b + QStringLiteral("</font>");
}

} // namespace

class TestKPICells : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first row, so the record types are registered before
    // record() maps any text to them.
    void initTestCase() { registerRecordTypes(); }

    // Qt Test calls this before storePhone() and runs that function once per row. The column types
    // must match the QFETCH types there: a bare literal is stored as a QString, so the patch has
    // to be wrapped in a QByteArray.
    void storePhone_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lastYear");
        QTest::newRow("sales on date") << QByteArray("{}") << "sales"
                                       << "on_date"
                                       << "8,433"
                                       << "7,808";
        QTest::newRow("sales projection") << QByteArray("{}") << "sales"
                                          << "projections"
                                          << "200,000"
                                          << "190,000";
        // On the phone a null last year leaves the sales cell blank; storeTablet_data() expects
        // "0" for the same patch.
        QTest::newRow("sales projection, null last year")
            << QByteArray(R"j({"sales": {"projectionLY": null}})j") << "sales"
            << "projections"
            << "200,000"
            << "";
        // The phone keeps the decimal of the text sent, 31.4, where the tablet rounds it to 31%.
        QTest::newRow("gpm month, null last year") << QByteArray(R"j({"gpm": {"mtdLY": null}})j") << "gpm"
                                                   << "mtd"
                                                   << "31.4%"
                                                   << "";
        QTest::newRow("gpm year, null last year") << QByteArray(R"j({"gpm": {"ytdLY": null}})j") << "gpm"
                                                  << "ytd"
                                                  << "30.8%"
                                                  << "";
        // The projected margin is worked out as profit over sales: 62000 / 200000 is 31% and 57000
        // / 190000 is 30%. The 31.2 sent in the gpm block is not what the phone shows, as the next
        // rows prove by changing only the sales.
        QTest::newRow("gpm of the projection") << QByteArray("{}") << "gpm"
                                               << "projections"
                                               << "31%"
                                               << "30%";
        // A sales projection of 0 leaves nothing to divide by, so this year's cell is blank. Last
        // year's is worked out separately and keeps its 30%.
        QTest::newRow("gpm, sales projection 0") << QByteArray(R"j({"sales": {"projection": "0"}})j") << "gpm"
                                                 << "projections"
                                                 << ""
                                                 << "30%";
        QTest::newRow("gpm, sales projection empty") << QByteArray(R"j({"sales": {"projection": ""}})j") << "gpm"
                                                     << "projections"
                                                     << ""
                                                     << "30%";
        QTest::newRow("gpm, sales projection null") << QByteArray(R"j({"sales": {"projection": null}})j") << "gpm"
                                                    << "projections"
                                                    << ""
                                                    << "30%";
        // A null profit counts as 0, and 0 / 200000 gives "0%". A null divisor, in the row above,
        // blanks the cell instead.
        QTest::newRow("gpm, profit projection null") << QByteArray(R"j({"profit": {"projection": null}})j") << "gpm"
                                                     << "projections"
                                                     << "0%"
                                                     << "30%";
        // A text with a thousands separator does not count as a number in this division, so the
        // margin is blank. That is why the base holds its projections as plain texts such as
        // "200000".
        QTest::newRow("gpm, grouped projection text")
            << QByteArray(R"j({"sales": {"projection": "200,000"}})j") << "gpm"
            << "projections"
            << ""
            << "30%";
        // Brackets mark a negative amount. Here the grouped text is understood: (1,234.56) is
        // rounded to whole dollars and the brackets go outside the dollar sign. A null profit
        // shows as "$0", unlike a null gpm, which is blank.
        QTest::newRow("profit month, bracketed")
            << QByteArray(R"j({"profit": {"mtd": "(1,234.56)", "mtdLY": null}})j") << "profit"
            << "mtd"
            << "($1,235)"
            << "$0";
        // The inventory block holds only today and lastYear, so these two figures are shown
        // whatever interval is asked for.
        QTest::newRow("inventory, any interval") << QByteArray("{}") << "inventory"
                                                 << "ytd"
                                                 << "$177,102"
                                                 << "$164,452";
        QTest::newRow("inventory, projection") << QByteArray("{}") << "inventory"
                                               << "projections"
                                               << "$177,102"
                                               << "$164,452";
        // Zero is shown as blank in this row of the card, and -50 as "(50)" without a dollar sign.
        QTest::newRow("over/short 0 is blank")
            << QByteArray(R"j({"inventorySh": {"today": 0}})j") << "inventory_over_short"
            << "on_date"
            << ""
            << "(50)";
        // The inventorySh block has no projection fields, so both cells are blank.
        QTest::newRow("over/short, projection") << QByteArray("{}") << "inventory_over_short"
                                                << "projections"
                                                << ""
                                                << "";
        QTest::newRow("no profit block") << QByteArray(R"j({"profit": null})j") << "profit"
                                         << "mtd"
                                         << ""
                                         << "";
        // Without a profit block the margin is blank for both years. This differs from a block
        // whose projection is null, which gives 0%.
        QTest::newRow("no profit block, gpm projection") << QByteArray(R"j({"profit": null})j") << "gpm"
                                                         << "projections"
                                                         << ""
                                                         << "";
        QTest::newRow("unknown interval") << QByteArray("{}") << "sales"
                                          << "week"
                                          << ""
                                          << "";
    }
    void storePhone()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, row);
        QFETCH(QString, interval);
        QFETCH(QString, value);
        QFETCH(QString, lastYear);
        const auto r = record<StoreKPIVO>(StoreBase, patch.constData());
        QCOMPARE(kpi::storePhone(r.get(), row, interval, false), value);
        QCOMPARE(kpi::storePhone(r.get(), row, interval, true), lastYear);
        // A missing record gives an empty text whatever row and interval are asked for, so this is
        // checked in each run with the row's own values.
        QCOMPARE(kpi::storePhone(nullptr, row, interval, false), QString());
    }

    void storeTablet_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("cell");
        QTest::newRow("sales on date") << QByteArray("{}") << "sales"
                                       << "on_date" << two("8,433", "7,808");
        // The value and last year's figure share one cell here, and a null last year is written as
        // "0" where the phone leaves it blank.
        QTest::newRow("sales projection, null last year")
            << QByteArray(R"j({"sales": {"projectionLY": null}})j") << "sales"
            << "projections" << two("200,000", "0");
        QTest::newRow("gpm month, null last year") << QByteArray(R"j({"gpm": {"mtdLY": null}})j") << "gpm"
                                                   << "mtd" << two("31%", "0%");
        // The 31.2 of the gpm block rounds to 31%. That block has no figure for last year's
        // projection, so the 30% has to come from 57000 / 190000.
        QTest::newRow("gpm projection as sent") << QByteArray("{}") << "gpm"
                                                << "projections" << two("31%", "30%");
        // Last year's sales of 0 blank only the second line; this year's margin stays at 31%.
        QTest::newRow("gpm projection, last year's blank")
            << QByteArray(R"j({"sales": {"projectionLY": "0"}})j") << "gpm"
            << "projections" << two("31%", "");
        QTest::newRow("profit year, bracketed")
            << QByteArray(R"j({"profit": {"ytd": "(1,234)", "ytdLY": null}})j") << "profit"
            << "ytd" << two("($1,234)", "$0");
        QTest::newRow("inventory projection") << QByteArray("{}") << "inventory"
                                              << "projections" << two("$177,102", "$164,452");
        // With no projection fields for over/short, the whole cell is empty, without the markup of
        // two().
        QTest::newRow("over/short projection") << QByteArray("{}") << "inventory_over_short"
                                               << "projections"
                                               << "";
        // A 0 blanks the first line only. Last year's 59 still has to be shown, so the markup
        // stays, in contrast to the row above.
        QTest::newRow("over/short month") << QByteArray(R"j({"inventorySh": {"mtd": "0"}})j") << "inventory_over_short"
                                          << "mtd" << two("", "59");
        QTest::newRow("no sales block") << QByteArray(R"j({"sales": null})j") << "sales"
                                        << "ytd"
                                        << "";
    }
    void storeTablet()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, row);
        QFETCH(QString, interval);
        QFETCH(QString, cell);
        const auto r = record<StoreKPIVO>(StoreBase, patch.constData());
        QCOMPARE(kpi::storeTablet(r.get(), row, interval), cell);
    }

    void fuel_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lastYear");
        QTest::addColumn<QString>("tablet");
        QTest::newRow("volume month") << QByteArray("{}") << "volume"
                                      << "mtd"
                                      << "140,842"
                                      << "135,208" << two("140,842", "135,208");
        QTest::newRow("price on date") << QByteArray("{}") << "price"
                                       << "on_date"
                                       << "$3.159"
                                       << "$2.989" << two("$3.159", "$2.989");
        // The retail block has one current and one LY price and no intervals. The phone shows them
        // for any interval, even an unknown one, while the tablet leaves the cell blank for these.
        QTest::newRow("price, year to date") << QByteArray("{}") << "price"
                                             << "ytd"
                                             << "$3.159"
                                             << "$2.989"
                                             << "";
        QTest::newRow("price, unknown interval") << QByteArray("{}") << "price"
                                                 << "week"
                                                 << "$3.159"
                                                 << "$2.989"
                                                 << "";
        // Without a current price the tablet drops the whole cell, though last year's is known;
        // the phone still shows last year's by itself.
        QTest::newRow("price, empty current")
            << QByteArray(R"j({"fuelRetail": {"current": {"retail": ""}}})j") << "price"
            << "on_date"
            << ""
            << "$2.989"
            << "";
        // The other way round, the tablet keeps the cell and writes the empty last year as "$0",
        // while the phone shows nothing for it.
        QTest::newRow("price, empty last year") << QByteArray(R"j({"fuelRetail": {"LY": {"retail": ""}}})j") << "price"
                                                << "on_date"
                                                << "$3.159"
                                                << "" << two("$3.159", "$0");
        QTest::newRow("price, no retail block") << QByteArray(R"j({"fuelRetail": null})j") << "price"
                                                << "on_date"
                                                << ""
                                                << ""
                                                << "";
        QTest::newRow("pool margin month") << QByteArray("{}") << "pool_margin"
                                           << "mtd"
                                           << "0.268"
                                           << "0.241" << two("0.268", "0.241");
        // The projected margin is profit over volume with three decimals: 45000 / 180000 and 40000
        // / 160000 both give 0.250. The poolMargin block itself has no projection.
        QTest::newRow("pool margin projection") << QByteArray("{}") << "pool_margin"
                                                << "projections"
                                                << "0.250"
                                                << "0.250" << two("0.250", "0.250");
        // 0 / 0 has no result, so the phone shows blanks. The tablet blanks its first line but
        // writes last year's as "0.000".
        QTest::newRow("pool margin, volumes and profits 0") << QByteArray(
            R"j({"sales": {"projections": 0, "projectionsLY": 0}, "profit": {"projections": 0, "projectionsLY": 0}})j")
                                                            << "pool_margin"
                                                            << "projections"
                                                            << ""
                                                            << "" << two("", "0.000");
        // Only the volumes are 0 here, so a profit of 45000 is divided by 0. The cells must be the
        // same as for 0 / 0 above.
        QTest::newRow("pool margin, volume 0 and a profit")
            << QByteArray(R"j({"sales": {"projections": 0, "projectionsLY": 0}})j") << "pool_margin"
            << "projections"
            << ""
            << "" << two("", "0.000");
        // A volume of 0 is an ordinary figure and is shown as "0", unlike the margins that would
        // divide by it.
        QTest::newRow("volume projection, last year 0")
            << QByteArray(R"j({"sales": {"projectionsLY": 0}})j") << "volume"
            << "projections"
            << "180,000"
            << "0" << two("180,000", "0");
        // The null becomes "$0", and (1,120.40) becomes a negative amount rounded to ($1,120),
        // alike on phone and tablet.
        QTest::newRow("profit month, null and bracketed")
            << QByteArray(R"j({"profit": {"mtd": null, "mtdLY": "(1,120.40)"}})j") << "profit"
            << "mtd"
            << "$0"
            << "($1,120)" << two("$0", "($1,120)");
        QTest::newRow("no pool margin block") << QByteArray(R"j({"poolMargin": null})j") << "pool_margin"
                                              << "mtd"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("unknown interval") << QByteArray("{}") << "volume"
                                          << "week"
                                          << ""
                                          << ""
                                          << "";
    }
    void fuel()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, row);
        QFETCH(QString, interval);
        QFETCH(QString, value);
        QFETCH(QString, lastYear);
        QFETCH(QString, tablet);
        const auto r = record<FuelKPIVO>(FuelBase, patch.constData());
        QCOMPARE(kpi::fuelPhone(r.get(), row, interval, false), value);
        QCOMPARE(kpi::fuelPhone(r.get(), row, interval, true), lastYear);
        QCOMPARE(kpi::fuelTablet(r.get(), row, interval), tablet);
        QCOMPARE(kpi::fuelTablet(nullptr, row, interval), QString());
    }

    void projection_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lastYear");
        QTest::addColumn<QString>("tablet");
        // The two form factors read different sources: the phone takes 66000 from
        // profitProjection, the tablet 66719.29 from the store's own profit. Last year's 62414.82
        // comes from the store block on both.
        QTest::newRow("store projection: phone TotalStore, tablet the store's")
            << QByteArray("{}") << "store"
            << "projections"
            << "$66,000"
            << "$62,415" << two("$66,719", "$62,415");
        QTest::newRow("fuel projection: phone TotalGasoline, tablet projected")
            << QByteArray("{}") << "fuel"
            << "projections"
            << "$40,000"
            << "$37,702" << two("$40,302", "$37,702");
        // These amounts have no counterpart for last year, so the tablet cell is the bare value
        // without a second line.
        QTest::newRow("vip, projection only") << QByteArray("{}") << "vip"
                                              << "projections"
                                              << "$1,250"
                                              << ""
                                              << "$1,250";
        QTest::newRow("vip, month") << QByteArray("{}") << "vip"
                                    << "mtd"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("allowance, projection only") << QByteArray("{}") << "allowance"
                                                    << "projections"
                                                    << "$640"
                                                    << ""
                                                    << "$640";
        // This year's total is taken as sent, 108911.77, not from the phone's 66000 + 40000. No
        // such total is sent for last year, so it is the sum of store and fuel: 62414.82 +
        // 37702.32 = 100117.14.
        QTest::newRow("total projection is TotalProfit") << QByteArray("{}") << "total_profit"
                                                         << "projections"
                                                         << "$108,912"
                                                         << "$100,117" << two("$108,912", "$100,117");
        // Outside the projection the parts are added first and rounded afterwards: 2730.75 +
        // 1300.08 = 4030.83 gives $4,031, and 2539.60 + 1170.07 = 3709.67 gives $3,710.
        QTest::newRow("total on date is the sum") << QByteArray("{}") << "total_profit"
                                                  << "on_date"
                                                  << "$4,031"
                                                  << "$3,710" << two("$4,031", "$3,710");
        QTest::newRow("store today null counts 0")
            << QByteArray(R"j({"store": {"profit": {"today": null}}})j") << "total_profit"
            << "on_date"
            << "$1,300"
            << "$3,710" << two("$1,300", "$3,710");
        // A field that is left out differs from a null one. Null adds 0 and leaves the fuel's
        // $1,300, while an absent figure makes the sum impossible and blanks it. Last year's
        // fields are untouched, so $3,710 remains.
        QTest::newRow("store today absent blanks the total")
            << QByteArray(R"j({"store": {"profit": {"today": "__absent__"}}})j") << "total_profit"
            << "on_date"
            << ""
            << "$3,710" << two("", "$3,710");
        // The same absent field is shown as "$0" in the store's own row, so the single cell and
        // the total treat it differently.
        QTest::newRow("store today absent, store cell zero")
            << QByteArray(R"j({"store": {"profit": {"today": "__absent__"}}})j") << "store"
            << "on_date"
            << "$0"
            << "$2,540" << two("$0", "$2,540");
        QTest::newRow("store year bracketed")
            << QByteArray(R"j({"store": {"profit": {"ytd": "(12,345.00)"}}})j") << "store"
            << "ytd"
            << "($12,345)"
            << "$644,421" << two("($12,345)", "$644,421");
        // The store's own cell can show a bracketed text, but the sum cannot use it as a number,
        // so the total is blank. Last year still adds up: 644420.88 + 403024.80 = 1047445.68.
        QTest::newRow("total year with a bracketed store text")
            << QByteArray(R"j({"store": {"profit": {"ytd": "(12,345.00)"}}})j") << "total_profit"
            << "ytd"
            << ""
            << "$1,047,446" << two("", "$1,047,446");
        // A plain text is added like a number: 665901.58 + 429026.40 = 1094927.98, shown as
        // $1,094,928.
        QTest::newRow("total year with a plain store text") << QByteArray("{}") << "total_profit"
                                                            << "ytd"
                                                            << "$1,094,928"
                                                            << "$1,047,446" << two("$1,094,928", "$1,047,446");
        // Here the text is on the fuel side. It must be added and not joined to the other figure:
        // 55958.12 + 33802.08 = 89760.20.
        QTest::newRow("numbers as texts")
            << QByteArray(R"j({"fuel": {"profit": {"mtd": "33802.08"}}})j") << "total_profit"
            << "mtd"
            << "$89,760"
            << "$83,550" << two("$89,760", "$83,550");
        QTest::newRow("no fuel block") << QByteArray(R"j({"fuel": null})j") << "fuel"
                                       << "mtd"
                                       << ""
                                       << ""
                                       << "";
        // With one block missing the total is blank; the store's profit alone is not passed off as
        // the total.
        QTest::newRow("no fuel block, total") << QByteArray(R"j({"fuel": null})j") << "total_profit"
                                              << "mtd"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("no projection block") << QByteArray(R"j({"profitProjection": null})j") << "vip"
                                             << "projections"
                                             << ""
                                             << ""
                                             << "";
        QTest::newRow("unknown interval") << QByteArray("{}") << "store"
                                          << "week"
                                          << ""
                                          << ""
                                          << "";
    }
    void projection()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, row);
        QFETCH(QString, interval);
        QFETCH(QString, value);
        QFETCH(QString, lastYear);
        QFETCH(QString, tablet);
        // "__absent__" marks a member the reply leaves out.
        QCborMap r = patched(ProjectionBase, patch.constData());
        // patched() can replace a nested field or set it to null but cannot remove one, so fields
        // carrying the marker are taken out here, after the merge.
        for (const char *block : {"store", "fuel"}) {
            QCborMap b = r.value(QLatin1String(block)).toMap();
            QCborMap p = b.value(QStringLiteral("profit")).toMap();
            // keys() returns a list of its own, so removing entries from the map does not disturb
            // the loop. A null field reads as an empty text, does not match the marker and stays.
            for (const QCborValue &k : p.keys())
                if (p.value(k).toString() == QLatin1String("__absent__"))
                    p.remove(k);
            // A block dropped by the patch must stay missing. Without this test, "no fuel block"
            // would get back a fuel block with an empty profit and would no longer cover its case.
            if (!b.isEmpty()) {
                b.insert(QStringLiteral("profit"), p);
                r.insert(QLatin1String(block), b);
            }
        }
        // These functions take the reply map itself, not a mapped record, which lets the rows tell
        // absent fields from null ones.
        QCOMPARE(kpi::projectionPhone(r, row, interval, false), value);
        QCOMPARE(kpi::projectionPhone(r, row, interval, true), lastYear);
        QCOMPARE(kpi::projectionTablet(r, row, interval), tablet);
        // An empty reply has neither blocks nor totals, so each row's cell must be empty, without
        // the markup.
        QCOMPARE(kpi::projectionTablet(QCborMap(), row, interval), QString());
    }
};

LW_TEST_MAIN(TestKPICells)
#include "tst_kpicells.moc"

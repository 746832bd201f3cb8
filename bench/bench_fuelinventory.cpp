// Tank readings: the time from an inventory reply of 12 tanks with 400 calibration rows each to
// its panels built, opened and drawn (every tank's gallons lookup included), and the longest stick
// lookup (a reading of a tank's last row, through its row as typed).
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/fuel/TankModel.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/fuel/FuelInventoryDataEntryView.h"
#include "app/views/fuel/FuelInventoryDataGroup.h"
#include "app/views/fuel/TankGroupSimple.h"
#include "brenlo/json/Json.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ledgerwick;

namespace {

// Three products with four tanks each make the 12 tanks that main later expects as rows.
constexpr int ProductCount = 3;
constexpr int TanksPerProductCount = 4;
constexpr int RowCount = 400;

// Builds the reply as text, so that reading it is part of what main measures.
QByteArray bigInventory()
{
    QCborArray products;
    // Counts on across the products, because it is declared outside their loop: the second product
    // starts with tank 5, and no two tanks share a number.
    int tankNumber = 1;
    for (int p = 0; p < ProductCount; ++p) {
        QCborMap tanks;
        for (int t = 0; t < TanksPerProductCount; ++t, ++tankNumber) {
            QCborArray rows;
            // Row r stands for r quarter inches and r x 25 gallons. Row 399, the last, is 99
            // inches and 3/4 with 9975 gallons, just below the capacity of 10000.
            for (int r = 0; r < RowCount; ++r)
                rows.append(QCborMap {{QStringLiteral("inches"), QString::number(r / 4)},
                    {QStringLiteral("numerator"), QString::number(r % 4)},
                    {QStringLiteral("denumerator"), QStringLiteral("4")},
                    {QStringLiteral("gallons"), QString::number(r * 25)}});
            const QString n = QString::number(tankNumber);
            // The tanks form a map keyed by their number as text, not an array.
            tanks.insert(n,
                QCborMap {{QStringLiteral("tanknumber"), n}, {QStringLiteral("capacity"), QStringLiteral("10000")},
                    {QStringLiteral("minlevel"), QStringLiteral("1000")},
                    {QStringLiteral("maxlevel"), QStringLiteral("9500")},
                    // The last row's gallons: each gallons lookup scans the whole table.
                    {QStringLiteral("chart_data"),
                        QCborMap {{QStringLiteral("volume"), QString::number((RowCount - 1) * 25)}}},
                    {QStringLiteral("volumes"), rows}});
        }
        products.append(QCborMap {{QStringLiteral("id"), QString::number(p + 1)},
            {QStringLiteral("name"), QStringLiteral("Grade %1").arg(p + 1)},
            {QStringLiteral("inventoryDate"), QStringLiteral("2026-12-26 22:15:00")},
            {QStringLiteral("lastInventoryRunOut"), QStringLiteral("2026-12-31 18:00:00")},
            {QStringLiteral("tanks"), tanks}});
    }
    return brenlo::Json::stringify(QCborMap {{QStringLiteral("products"), products}});
}

// Collects the items of type T by walking the visual tree from the root, the root included. A
// parent comes before its children, and the walk goes on below a match. The pointers are borrowed
// and hold only as long as the items exist, so main collects them anew after each reply.
template<class T> QList<T *> itemsOf(QQuickItem *root)
{
    QList<T *> out;
    // A std::function and not a plain auto lambda, because the walk calls itself by name.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (auto *t = qobject_cast<T *>(item))
            out.append(t);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

// Takes a copy, so sorting leaves the caller's samples in their order. An empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Has to come before the first window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::QmlTestWindow w(QSize(540, 960));
    // The location is selected before the view is created, with the same id, 101, that the
    // inventory is applied for.
    auto *loc = new LocationModel(w.context().model());
    loc->setId(QStringLiteral("101"));
    loc->setLocationVO(new LocationVO(loc));
    w.context().model()->setSelectedLocation(loc);
    auto *view = w.create<FuelInventoryDataEntryView>("LU.FuelInventoryDataEntryView { width: 540; height: 960 }");
    if (!view)
        return 1;
    // The switch answers true for any key, so nothing that asks it is turned off.
    view->setEditSwitch([](const QString &) { return true; });
    // Made once, so building the text is not part of the runs.
    const QString reply = QString::fromUtf8(bigInventory());

    std::vector<double> built, opened;
    int tanks = 0;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer clock;
        clock.start();
        // Applying the reply and then grabbing the window makes the figure cover both the building
        // and the first drawing of the panels.
        view->applyInventory(QStringLiteral("101"), reply);
        w.window().grabWindow();
        built.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.start();
        // The panels are looked up after the reply was applied, and the lookup counts in the time
        // of opening them.
        for (FuelInventoryDataGroup *p : itemsOf<FuelInventoryDataGroup>(view))
            p->toggle();
        w.window().grabWindow();
        // The clock was restarted after the first drawing, so that time is added back: 20 ms for
        // the closed panels and 30 ms for opening them would be stored as 50.
        opened.push_back(double(clock.nsecsElapsed()) / 1e6 + built.back());
        tanks = int(itemsOf<TankGroupSimple>(view).size());
        // Leftover events are handled here, after both clock readings.
        QCoreApplication::processEvents();
    }
    // Fewer or more than 12 rows would mean that the figures describe some other scene, so the
    // program ends with 1 and prints none.
    if (tanks != ProductCount * TanksPerProductCount) {
        std::fprintf(stderr, "%d tank rows shown\n", tanks);
        return 1;
    }

    // The stick lookup of a reading of the last row, on its own and as typed into a row.
    std::vector<double> lookups, typed;
    for (TankGroupSimple *row : itemsOf<TankGroupSimple>(view)) {
        // A separate model of the row's tank, so the lookups here leave the entries in the row's
        // own model alone.
        TankModel m(row->model().tank());
        // 399 / 4 is 99 and 399 % 4 is 3, so the reading is 99 3/4, that of the last calibration
        // row.
        m.commitInches(QString::number((RowCount - 1) / 4));
        m.commitNumerator(QString::number((RowCount - 1) % 4));
        m.commitDenominator(QStringLiteral("4"));
        QElapsedTimer clock;
        // Each of the 50 lookups is timed alone, so the longest single one shows; 12 tanks give
        // 600 samples.
        for (int i = 0; i < 50; ++i) {
            clock.start();
            const auto g = m.stickLookup();
            lookups.push_back(double(clock.nsecsElapsed()) / 1e6);
            // A reading taken from the table must give a result; without one the program ends with
            // 1.
            if (!g)
                return 1;
        }
        // Inches and numerator are entered before the clock starts. Only the denominator, which
        // completes the reading, is timed, so the figure is the cost of the last keystroke in the
        // row.
        row->stickInputLeft(TankGroupSimple::Inches, QString::number((RowCount - 1) / 4));
        row->stickInputLeft(TankGroupSimple::Numerator, QString::number((RowCount - 1) % 4));
        clock.start();
        row->stickInputChanged(TankGroupSimple::Denominator, QStringLiteral("4"));
        typed.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("tank readings: %d tanks of %d calibration rows\n", tanks, RowCount);
    std::printf("reply to closed panels drawn: median %.2f ms, longest %.2f ms (15 runs)\n", median(built),
        *std::max_element(built.begin(), built.end()));
    std::printf("reply to every panel open and drawn: median %.2f ms, longest %.2f ms\n", median(opened),
        *std::max_element(opened.begin(), opened.end()));
    std::printf("stick lookup of a last row: longest %.4f ms, median %.4f ms; typed into its row: longest %.3f ms\n",
        *std::max_element(lookups.begin(), lookups.end()), median(lookups),
        *std::max_element(typed.begin(), typed.end()));
    return 0;
}

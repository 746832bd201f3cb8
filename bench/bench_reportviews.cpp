// Per report view: the time from the push to the stored copy drawn, and to the fresh reply drawn,
// against the simulated back office over TLS; then a 200-wedge pie and its legend.
#include "ReportRig.h"

#include "app/controller/reports/PieReportModel.h"
#include "app/views/reports/CategoryInventoryLevelView.h"
#include "app/views/reports/InventoryAdjustmentHistoryView.h"
#include "app/views/reports/StoreProfitByCategoryView.h"
#include "app/views/reports/StoreSalesByTagView.h"
#include "app/views/reports/VIPReportView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace ledgerwick;

namespace {

constexpr int Rounds = 20;

// For 20 values this is index 10 of the sorted copy. The list of stored copies can be empty, and
// the result is then 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Handles the events that are due, in passes limited to 5 ms, and tests the condition between
// them. It gives up with false once more than ms milliseconds have passed.
bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    lwtest::ReportRig rig;
    // Holds functions that make a view instead of finished views, as each round needs a new one
    // and its construction belongs to the measured time.
    const std::vector<std::pair<const char *, std::function<ReportView *()>>> views = {
        {"VIPReportView", [] { return new VIPReportView; }},
        {"InventoryAdjustmentHistoryView", [] { return new InventoryAdjustmentHistoryView; }},
        {"StoreProfitByCategoryView", [] { return new StoreProfitByCategoryView; }},
        {"CategoryInventoryLevelView", [] { return new CategoryInventoryLevelView; }},
        {"StoreSalesByTagView", [] { return new StoreSalesByTagView; }},
    };
    std::printf("%-32s %16s %16s\n", "view", "stored drawn ms", "reply drawn ms");
    for (const auto &[name, make] : views) {
        std::vector<double> stored, reply;
        for (int i = 0; i < Rounds; ++i) {
            QElapsedTimer t;
            t.start();
            std::unique_ptr<ReportView> v(make());
            rig.show(v.get());
            // A valid refresh time right after the show means that a stored copy was there to
            // draw. Rounds without one add nothing, so this median can rest on fewer than 20
            // values.
            if (v->refreshed().isValid())
                stored.push_back(t.nsecsElapsed() / 1e6);
            // The timer runs on from the start, so the reply's time includes the stored copy's: 3
            // ms and then 12 ms more are reported as 15. A round that times out prints a message
            // but is still counted.
            if (!waitFor([&] { return v->pendingLoads() == 0; }))
                std::printf("%s: no reply\n", name);
            reply.push_back(t.nsecsElapsed() / 1e6);
            // Has to come before the end of the round, where the unique_ptr deletes the view.
            v->removing();
        }
        std::printf("%-32s %16.3f %16.3f\n", name, median(stored), median(reply));
    }

    PieReportModel pie(PieReportModel::Kind::SalesByTag);
    pie.setSortByAmount(true);
    QList<PieReportModel::Wedge> wedges;
    // Gives amounts from 100 to 1099 in mixed order: 100, 1019, 938 and so on. As 7919 and 1000
    // share no factor, the 200 amounts all differ and the sort has no ties.
    for (int i = 0; i < 200; ++i)
        wedges.append({QStringLiteral("Tag %1").arg(i), 100.0 + (i * 7919) % 1000, 0, {}});
    std::vector<double> times;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        // Each round hands over the same unsorted list. Slices and legend are fetched inside the
        // time as well, so the figure holds whichever of the three calls does the sorting.
        pie.setWedges(wedges);
        const QVariantList slices = pie.slices();
        const auto rows = pie.legendRows();
        times.push_back(t.nsecsElapsed() / 1e6);
        if (slices.size() != 200 || rows.size() != 200)
            std::printf("wrong wedge count\n");
    }
    std::printf("200-wedge pie, slices and legend rows: %.3f ms\n", median(times));
    return 0;
}

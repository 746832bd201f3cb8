// The three phone key-figure cards with their looks, alternating between two locations whose
// figures are cached: the time from a location change to the cards drawn from their cache entries
// (the next swapped frame), and the longest frame meanwhile (polish, sync and render of one frame).
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/locations/KPIGroup.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/EncryptedStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ledgerwick;

namespace {

// An even count gives each of the two locations 30 changes. Sorted, the 60 times put the median at
// index 30 and p90 at index 54.
constexpr int Rounds = 60;

// The text has no import lines, so create() has to supply the LU prefix. The widths follow the
// Column, which gets its own from setWidth() in main.
const char *const Page = R"j(
Column {
    spacing: 12
    LU.StoreKPIGroup { width: parent.width }
    LU.FuelKPIGroup { width: parent.width }
    LU.ProfitProjectionGroup { width: parent.width }
}
)j";

// Tests the condition before handling events, so one that already holds returns at once. AllEvents
// without WaitForMoreEvents does not sleep, so the loop spins and notices a change soon after the
// event that made it. The limit is checked only between passes, so a long handler can overrun it.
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

// Takes the vector by value, so sorting leaves the caller's order alone.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Without the min, p = 1 would index one past the end: 60 values give 60, held to 59.
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Removes six entries, three card names for each of two ids. The ids must match those selected in
// main, or the fill could start from entries of an earlier run.
void clearEntries()
{
    for (const char *name : {"storeKPI", "fuelKPI", "profitProjection"})
        for (const char *id : {"101", "103"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QString::fromLatin1(name), QString::fromLatin1(id)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Qt takes the graphics API only before the first window exists, so this stands ahead of
    // QmlTestWindow.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    // Set on a shared instance, hence resetOverrides() at the end.
    platform::DeviceServices::instance().setReachabilityOverride(true);
    lwtest::QmlTestWindow win(QSize(540, 1500));
    Model *model = win.context().model();
    model->setAccountUrl(sim.baseUrl());
    EncryptedLocalStorageHelper::setValue(
        QString::fromLatin1(Ledgerwickservice::AccessTokenKey), sim->issueToken(sim->demoEmail()));
    EncryptedLocalStorageHelper::setValue(
        QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
    clearEntries();

    auto *page = win.create<QQuickItem>(Page);
    if (!page)
        return 1;
    page->setWidth(540);
    // The search is recursive, but the list is taken once: cards created later would be neither
    // wired nor timed.
    const QList<KPIGroup *> cards = page->findChildren<KPIGroup *>();
    for (KPIGroup *card : cards)
        win.context().wire(card);
    // Makes a new model for each change, owned by the Model, with its value object owned by it in
    // turn. Both carry the id before the selection is set, so code reacting to the change finds
    // them complete.
    auto select = [&](const QString &id) {
        auto *loc = new LocationModel(model);
        loc->setId(id);
        auto *vo = new LocationVO(loc);
        vo->setId(id);
        loc->setLocationVO(vo);
        model->setSelectedLocation(loc);
    };
    // True when no card has a load outstanding. It is also true for an empty card list, so it does
    // not show that cards were found.
    auto idle
        = [&] { return std::all_of(cards.begin(), cards.end(), [](KPIGroup *k) { return k->pendingLoads() == 0; }); };
    // Fill the entries of both locations.
    for (const char *id : {"101", "103"}) {
        select(QString::fromLatin1(id));
        for (KPIGroup *card : cards)
            card->viewActivateHandler();
        // The first location's loads must end before the second is selected, or they could finish
        // under the wrong selection.
        if (!waitFor(idle)) {
            std::printf("the back office did not answer\n");
            return 1;
        }
    }

    QElapsedTimer clock;
    clock.start();
    // All times are nanoseconds on the one clock. Both handlers below write these and the rounds
    // read them.
    qint64 frameBegin = 0, lastSwap = 0, longestFrame = 0;
    int frames = 0;
    QQuickWindow *window = &win.window();
    // A direct connection takes the time at the signal itself; a queued one would add the wait for
    // the event loop.
    QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, &app, [&] { frameBegin = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            lastSwap = clock.nsecsElapsed();
            // Skips a swap that comes before the first recorded frame start, which would count the
            // time since the clock began.
            if (frameBegin > 0)
                longestFrame = std::max(longestFrame, lastSwap - frameBegin);
            ++frames;
        },
        Qt::DirectConnection);
    win.waitForFrame();
    // Drops the first frame, so that start-up drawing does not count as the longest.
    longestFrame = 0;

    std::vector<double> redrawn;
    int asked = 0;
    for (int i = 0; i < Rounds; ++i) {
        const int before = frames;
        const qint64 start = clock.nsecsElapsed();
        select(QString::fromLatin1(i % 2 ? "101" : "103"));
        for (KPIGroup *card : cards)
            card->viewActivateHandler();
        // Asks for a frame even if the cards changed nothing visible; otherwise the wait below
        // could run to its limit.
        window->update();
        if (!waitFor([&] { return frames > before; })) {
            std::printf("no frame was drawn\n");
            return 1;
        }
        redrawn.push_back(double(lastSwap - start) / 1e6);
        // Looked at right after the frame: a load still pending means a card did not get by on its
        // cache entry.
        asked += idle() ? 0 : 1;
    }
    std::printf("%-48s %10.3f\n", "location change to three cards drawn, median ms", percentile(redrawn, 0.5));
    std::printf("%-48s %10.3f\n", "location change to three cards drawn, p90 ms", percentile(redrawn, 0.9));
    std::printf("%-48s %10.3f\n", "slowest change, ms", *std::max_element(redrawn.begin(), redrawn.end()));
    std::printf("%-48s %10.3f\n", "longest frame meanwhile, ms", double(longestFrame) / 1e6);
    if (asked > 0)
        std::printf("%d changes asked the back office instead of the cache\n", asked);
    delete page;
    clearEntries();
    platform::DeviceServices::instance().resetOverrides();
    return 0;
}

// The locations card over a 2,000-location account: from making the card to its first drawn frame,
// one search keystroke, a metric switch with its totals, and the longest frame of a fast scroll
// through the rows. Prints milliseconds.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "routes/UserData.h"

#include "app/controller/locations/LocationsController.h"
#include "app/model/LocationModel.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/locations/LocationsListCard.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Reads the timer without stopping it; each measurement restarts it with start().
double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Must come before the first window is made, as Qt fixes the graphics API then.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    lwtest::QmlTestWindow w(QSize(360, 640));

    // The account's locations with their figures, as the list holds them once loaded.
    auto *locations = w.context().get<LocationsController>();
    QVariantList rows;
    // The records come straight from the simulator's generator, so no request is part of what is
    // timed.
    for (const QCborValue &record : sim::generatedLocations(sim.server(), QStringLiteral("1006"))) {
        auto *m = new LocationModel(locations);
        m->setId(record.toMap().value(QStringLiteral("id")).toString());
        // The value object belongs to its model, and the model to the controller, which outlives
        // the card's use of them.
        m->setLocationVO(brenlo::ObjectMapper::map<LocationVO>(record, true, m));
        // Set by hand because no load ran that would have marked the record as ready.
        m->status()->setStatus(DataStatus::READY);
        rows.append(QVariant::fromValue<QObject *>(m));
    }
    // Hands over all rows at once and before the card exists, so the opening time includes a full
    // list.
    locations->locations()->setSource(rows);

    QElapsedTimer t;
    // Starts ahead of create(), so loading the QML and building the card count along with the
    // drawing.
    t.start();
    auto *card = w.create<LocationsListCard>("LU.LocationsListCard { width: 360; height: 640; visible: true }");
    if (!card || !w.waitForFrame()) {
        std::fprintf(stderr, "the card did not show\n");
        return 1;
    }
    const double open = msSince(t);

    const QStringList keys {"B", "Br", "Bro", "Broa", "Broad", "Broadw", "Broadway", "Broadway #1"};
    std::vector<double> strokes;
    for (const QString &k : keys) {
        // Each stroke is timed up to its next frame, so the figure includes the wait for that
        // frame as well as the filtering.
        t.start();
        card->setSearchText(k);
        w.waitForFrame();
        strokes.push_back(msSince(t));
    }
    // Loads and draws outside the timers, so the first metric switch does not pay for it. Nothing
    // in between clears the search text, so the last key still applies to the switches and the
    // scroll.
    card->loadData();
    w.waitForFrame();

    std::vector<double> switches;
    for (const QString &metric : card->custom1Labels()) {
        t.start();
        card->chooseMetric(metric);
        w.waitForFrame();
        switches.push_back(msSince(t));
    }

    // Found by object name. Without it the scroll is skipped and its figures print as zero.
    QQuickItem *list = card->findChild<QQuickItem *>(QStringLiteral("dataGroup"));
    std::vector<double> frames;
    if (list) {
        const double step = 240;
        for (double y = 0;; y += step) {
            // Read again at each step, since a list view's content height is an estimate that
            // shifts as rows are built. With 1,500 px of content in a 600 px view the end is 900,
            // so y takes 0, 240, 480 and 720: four frames. Content shorter than the view gives
            // none.
            const double end = list->property("contentHeight").toDouble() - list->height();
            if (y > end)
                break;
            t.start();
            // The first row of a list view need not lie at 0; originY says where it does.
            list->setProperty("contentY", y + list->property("originY").toDouble());
            QCoreApplication::processEvents();
            // Draws at once and in full, so the time does not depend on the display's refresh.
            w.window().grabWindow();
            frames.push_back(msSince(t));
        }
    }
    // The empty case needs its own answer, as max_element would return end(), which must not be
    // read.
    auto longest = [](const std::vector<double> &v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    auto mean = [](const std::vector<double> &v) {
        double s = 0;
        for (double x : v)
            s += x;
        return v.empty() ? 0.0 : s / double(v.size());
    };
    std::printf("locations: %d rows\n", card->locationsListModel()->rowCount());
    std::printf("card open to first frame: %8.2f ms\n", open);
    std::printf("search keystroke:         %8.2f ms mean, %.2f ms longest (%zu keys)\n", mean(strokes),
        longest(strokes), strokes.size());
    std::printf("metric switch + totals:   %8.2f ms mean, %.2f ms longest (%zu metrics)\n", mean(switches),
        longest(switches), switches.size());
    std::printf("scrolling:                %zu frames, longest %.2f ms, mean %.2f ms\n", frames.size(), longest(frames),
        mean(frames));
    return 0;
}

// POS journal: the time from a reply's text to the list's rows for a page of 50, paging through
// 1,000 events of the simulated back office on the journal screen, and the longest frame while
// the screen scrolls through them (offscreen, software renderer).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/InfiniteListProvider.h"
#include "app/context/ApplicationContext.h"
#include "app/model/Model.h"
#include "app/views/krv/KRVJournalFilterModel.h"
#include "app/views/krv/POSJournalView.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/JournalRoutes.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Journal = QStringLiteral("/app.php/pjrarchive/reports/journal");
// Has to be a multiple of 50, as pages() makes whole pages: 1000 gives 20 of them, but 1010 would
// give 21 pages with 1050 rows, and the row count check after paging would fail.
constexpr int Events = 1000;

// Takes a copy, so the caller's measurements keep their order. An even count gives the upper
// middle value, index 150 of 300, and an empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/** Twenty pages of 50 events, one second apart, from the simulator's own rows. */
QList<QByteArray> pages(const QCborArray &events)
{
    QList<QByteArray> out;
    const QDateTime start(QDate(2026, 12, 15), QTime(6, 0));
    for (int p = 0; p * 50 < Events; ++p) {
        QCborArray rows;
        for (int i = 0; i < 50; ++i) {
            const int n = p * 50 + i;
            // The simulator's events are reused in turn when there are fewer than 1000, so its
            // list must not be empty. With 30 events, row 30 is event 0 again, and the id set
            // below keeps the two apart.
            QCborMap row = events.at(n % events.size()).toMap();
            row.insert(QStringLiteral("id"), QStringLiteral("bench-%1").arg(n));
            // Times step by 37 seconds and go on across page borders: row 0 is at 06:00:00, row 1
            // at 06:00:37 and row 999 is 36,963 seconds later, at 16:16:03 the same day.
            row.insert(
                QStringLiteral("datetime"), start.addSecs(n * 37).toString(sim::JournalRoutes::dateTimeFormat()));
            rows.append(row);
        }
        QCborMap envelope;
        envelope.insert(QStringLiteral("success"), true);
        envelope.insert(QStringLiteral("data"), rows);
        out.append(brenlo::Json::stringify(QCborValue(envelope)));
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    // The style and the graphics API have to be chosen before the first Qt Quick window and its
    // controls are made; later calls would not take effect.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The filter's clock is pinned to the same day that the simulator is given below, so the
    // result does not depend on the date of the run. The made events, on 15 December, lie six days
    // before it.
    ledgerwick::KRVJournalFilterModel::setClock([] { return QDateTime(QDate(2026, 12, 21), QTime(18, 0)); });

    lwtest::SimFixture sim;
    sim::JournalRoutes::setDay(sim.server(), QDate(2026, 12, 21));
    const QCborArray events = sim->data(QStringLiteral("journal")).toMap().value(QStringLiteral("events")).toArray();
    const QList<QByteArray> replies = pages(events);

    // Reply text to rows, one page of 50.
    std::vector<double> parse;
    // 300 rounds go through the 20 replies 15 times. The time covers parsing the JSON and building
    // the rows, in microseconds; the row count is checked after the time is taken.
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        const QCborValue reply = brenlo::Json::parse(replies.at(i % replies.size()));
        const QVariantList rows = ledgerwick::POSJournalView::readPage(reply.toMap().value(QStringLiteral("data")));
        parse.push_back(double(t.nsecsElapsed()) / 1e3);
        if (rows.size() != 50)
            return 1;
    }

    // The screen against the simulator: every page scripted, then the end.
    for (const QByteArray &body : replies)
        sim->script(Journal, sim::SimReply::raw(body, "application/json"));
    // A reply without rows follows the 20 full pages, so a request made after the last event gets
    // an empty list.
    sim->script(Journal, sim::SimReply::raw(R"({"success":true,"data":[]})", "application/json"));

    lwtest::QmlTestWindow w(QSize(540, 960));
    ledgerwick::ApplicationContext &ctx = w.context();
    // Endpoint, token and location have to be in place before the view is created, because it
    // sends its first request as it is made.
    ctx.service()->setEndpoint(sim.baseUrl());
    ctx.service()->setAuthType(QStringLiteral("bearer"));
    ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    auto *location = new ledgerwick::LocationModel(&ctx);
    location->setId(QStringLiteral("101"));
    ctx.model()->setSelectedLocation(location);

    QElapsedTimer paging;
    paging.start();
    // Made in the window, the view wires itself and asks for page 1.
    auto *view = w.create<ledgerwick::POSJournalView>("LU.POSJournalView { width: 540; height: 960 }");
    if (!view)
        return 1;
    ledgerwick::InfiniteListProvider *provider = view->infiniteListProvider();
    // Starts at 1 for the request that the view makes by itself; the loop below counts only those
    // it asks for.
    int asked = 1;
    const bool done = QTest::qWaitFor(
        [&] {
            // The condition of the wait also drives the paging. It is evaluated many times while a
            // page is under way, so without the loading and refreshing tests it would ask for
            // further pages on each check.
            if (!view->refreshing() && !provider->loading() && !provider->fullyLoaded()) {
                provider->loadNextPage();
                ++asked;
            }
            return provider->fullyLoaded() && !view->refreshing();
        },
        120000);
    const double pagingMs = double(paging.nsecsElapsed()) / 1e6;
    if (!done || provider->length() != Events) {
        std::fprintf(stderr, "the journal holds %d rows\n", provider->length());
        return 1;
    }

    QQuickItem *list = view->dataList();
    QQuickItem *rows = list ? list->property("dataGroup").value<QQuickItem *>() : nullptr;
    if (!rows)
        return 1;
    std::vector<double> frames;
    QElapsedTimer clock;
    // Scrolls in steps of 240 pixels. The end is read anew each time, as a list's content height
    // can change while rows are being made. If the content is shorter than the view, the end is
    // negative and no frame is drawn, hence the empty test when printing.
    for (double y = 0;; y += 240) {
        const double end = rows->property("contentHeight").toDouble() - rows->height();
        if (y > end)
            break;
        clock.start();
        // The top of the content is at originY, which need not be 0, so the offset is added to it.
        rows->setProperty("contentY", y + rows->property("originY").toDouble());
        QCoreApplication::processEvents();
        // Grabbing the window renders it before returning, which puts the drawing itself inside
        // the measured frame.
        w.window().grabWindow();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("journal reply to rows: 50 rows in %.1f us (median of %zu)\n", median(parse), parse.size());
    std::printf("journal paging: %d events in %d requests in %.0f ms (%.1f ms a page, TLS on 127.0.0.1)\n",
        provider->length(), asked, pagingMs, pagingMs / asked);
    std::printf("journal scrolling: %zu frames, longest %.2f ms, median %.2f ms\n", frames.size(),
        frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), median(frames));
    return 0;
}

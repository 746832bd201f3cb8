// Shift screens: the time to show 2,000 shifts in the full list from the simulated back office's
// reply, the longest frame while they scroll offscreen (software renderer), and the time to fill
// the shift report card with a report of 50 departments.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/shiftconfirmation/ShiftConfirmationPopUp.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/views/shifts/ShiftReportCard.h"
#include "app/views/shifts/ShiftReportsListView.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// These counts size the generated data, set the length the shift list must reach before its time
// is printed, and appear in the output.
constexpr int Shifts = 2000;
constexpr int Departments = 50;

// Builds the shift list reply: back-to-back shifts of 8 hours, the first from 06:00 on 1 January
// 2024. Shift i starts 8 * i hours later, so i = 4 runs from 14:00 to 22:00 on 2 January, with
// number "1004", id "500004" and "Shift" "2" (4 % 3 + 1).
QCborArray manyShifts()
{
    QCborArray out;
    const QDateTime first(QDate(2024, 1, 1), QTime(6, 0));
    for (int i = 0; i < Shifts; ++i) {
        const QDateTime from = first.addSecs(qint64(i) * 8 * 3600);
        out.append(QCborMap {{QStringLiteral("crShiftNumber"), QString::number(1000 + i)},
            {QStringLiteral("id"), QString::number(500000 + i)}, {QStringLiteral("status"), QStringLiteral("0")},
            {QStringLiteral("dateFrom"), from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("dateTo"), from.addSecs(8 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("Shift"), QString::number(i % 3 + 1)},
            {QStringLiteral("Date"), from.toString(QStringLiteral("yyyy-MM-dd"))}});
    }
    return out;
}

// Builds the report given to the card: the sales summary nested under "b", the departments as an
// array under "c". Numbers and numeric strings are mixed, so the fill has both to convert or show;
// department 10 has profit 130.5 as a number and amount "930.25" as text.
QCborMap bigReport()
{
    QCborArray departments;
    for (int i = 0; i < Departments; ++i)
        departments.append(QCborMap {{QStringLiteral("depName"), QStringLiteral("Department %1").arg(i)},
            {QStringLiteral("gpm"), 0.2 + i / 1000.0}, {QStringLiteral("profit"), 120.5 + i},
            {QStringLiteral("amount"), QString::number(900.25 + i * 3)}});
    QCborArray products;
    for (int i = 0; i < 4; ++i)
        products.append(QCborMap {{QStringLiteral("name"), QStringLiteral("Grade %1").arg(i)},
            {QStringLiteral("retail"), QStringLiteral("3.159")}, {QStringLiteral("volume"), QStringLiteral("1622")},
            {QStringLiteral("sales"), 5123.9}});
    QCborMap summary {{QStringLiteral("products"), products},
        {QStringLiteral("total"), QCborMap {{QStringLiteral("sales"), 9000.0}, {QStringLiteral("volume"), 2700}}},
        {QStringLiteral("netDptSales"), 3791.45}, {QStringLiteral("totalSales"), 13156.71}};
    return QCborMap {{QStringLiteral("b"), QCborMap {{QStringLiteral("salesSummary"), summary}}},
        {QStringLiteral("c"), departments}};
}

// Sorts its own copy, so the caller's samples keep their order, and picks one sample without
// interpolating. The index is p * size cut to a whole number: 20 samples at 0.5 give index 10, the
// 11th smallest. The cap at size - 1 keeps p = 1 inside the vector.
double percentile(std::vector<double> v, double p)
{
    // Must come before the cap below, where size() - 1 on an empty vector would wrap to a huge
    // unsigned value.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Qt Quick takes the graphics API only before the first window's scene graph starts, so this
    // stands ahead of the QmlTestWindow.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    sim->script(
        QStringLiteral("/app.php/api/cash-register/1.0/shift/list/101"), sim::SimReply::envelope(manyShifts()), -1);

    lwtest::QmlTestWindow w(QSize(540, 960));
    w.context().model()->setAccountUrl(sim.baseUrl());
    w.context().service()->setAuthType(QStringLiteral("bearer"));
    w.context().service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    auto *loc = new LocationModel(w.context().model());
    // The id is the last part of the path scripted above; with another id that scripted reply
    // would not match the location.
    loc->setId(QStringLiteral("101"));
    w.context().model()->setSelectedLocation(loc);
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // From the call to the rows on screen.
    QElapsedTimer show;
    // Started before the view is created, so loading the QML and building the view count in the
    // time shown.
    show.start();
    auto *view
        = w.create<ShiftReportsListView>("LU.ShiftReportsListView { width: 540; height: 960; viewData: \"Pending\" }");
    if (!view)
        return 1;
    bool ended = false;
    QObject::connect(view, &ShiftReportsListView::loadEnded, [&] { ended = true; });
    // The frame ticker is stepped by hand on each turn, next to the event loop that brings in the
    // reply. After 20 seconds the loop gives up without a word; the length check below is what
    // turns a missing reply into a failure.
    while (!ended && show.elapsed() < 20000) {
        ticker.step();
        QCoreApplication::processEvents();
    }
    // grabWindow renders the scene before it returns, so the clock is read with the rows drawn and
    // not merely loaded.
    w.window().grabWindow();
    const double showMs = double(show.nsecsElapsed()) / 1e6;
    // A short or empty list would give a flattering time, so the run fails instead of printing it.
    if (view->shifts()->length() != Shifts) {
        std::fprintf(stderr, "the list shows %d shifts\n", view->shifts()->length());
        return 1;
    }
    QQuickItem *rows = view->findChild<QQuickItem *>(QStringLiteral("list"));
    std::vector<double> frames;
    QElapsedTimer clock;
    // Each frame moves 240 pixels, a quarter of the view's height. The end is read again on every
    // pass because a list view's content height can change as rows are created. With a content
    // height of 2400 and a view of 960 the end is 1440, which gives 7 frames, from y = 0 to y =
    // 1440.
    for (double y = 0;; y += 240) {
        const double end = rows->property("contentHeight").toDouble() - rows->height();
        if (y > end)
            break;
        clock.start();
        // A list's content need not begin at 0, so y is counted from originY and stays a distance
        // from the top.
        rows->setProperty("contentY", y + rows->property("originY").toDouble());
        QCoreApplication::processEvents();
        w.window().grabWindow();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    double total = 0;
    for (double f : frames)
        total += f;
    std::printf("shift list: %d shifts shown %.1f ms after the call (reply over HTTPS on 127.0.0.1 included)\n",
        view->shifts()->length(), showMs);
    std::printf("scrolling: %zu frames, longest %.2f ms, p95 %.2f ms, mean %.2f ms\n", frames.size(),
        frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), percentile(frames, 0.95),
        frames.empty() ? 0.0 : total / double(frames.size()));
    // The list goes before the card is made, so that it takes no part in the card's drawing times
    // in the same window.
    delete view;

    // The card's filling alone, then with its rows laid out and drawn.
    // Shown before it has a shift, so it asks for nothing.
    auto *card = w.create<ShiftReportCard>("LU.ShiftReportCard { width: 540; height: 960 }");
    auto *shift = new ShiftVO(card);
    shift->setCrShiftNumber(QStringLiteral("7"));
    shift->setDateFrom(QStringLiteral("2024-03-05 06:00:00"));
    card->setShift(shift);
    const QCborMap report = bigReport();
    std::vector<double> fills, drawn;
    // The same report is filled in each time: the first turn meets a card not yet filled, the
    // other 19 replace what is there, and the median therefore describes a refill.
    for (int i = 0; i < 20; ++i) {
        clock.start();
        card->fill(report);
        fills.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The clock restarts here, so work that fill() leaves to the event loop, and the rendering
        // itself, count as drawing.
        clock.start();
        QCoreApplication::processEvents();
        w.window().grabWindow();
        drawn.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("report card: %d departments filled in %.2f ms (median of 20), drawn after in %.2f ms\n",
        card->departments()->length(), percentile(fills, 0.5), percentile(drawn, 0.5));
    return 0;
}

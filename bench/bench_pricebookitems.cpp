// Price-book item search: the time from a reply's text to the rows of a page of 15 (strict
// records and full codes), a search of the simulated back office to its first page on the list
// screen, and the item card's opening from a row to its first frame (offscreen, software renderer).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/InfiniteListProvider.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/model/Model.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/pricebook/PricebookCard.h"
#include "app/views/pricebook/PricebookItemsList.h"
#include "brenlo/json/Json.h"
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

namespace {

// Works on a copy and returns the element at size / 2, for 500 values the one at index 250, or 0
// when nothing was measured.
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
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    lwtest::SimFixture sim;
    const QCborArray items = sim->data(QStringLiteral("pricebook"))
                                 .toMap()
                                 .value(QStringLiteral("items"))
                                 .toMap()
                                 .value(QStringLiteral("1001"))
                                 .toArray();
    QCborArray page;
    // Collects the first 15 items that have a name and passes over the others. The simulator's
    // list must hold at least 15 named items, because the loop is bounded by the page's size and
    // not by the list's.
    for (int i = 0; page.size() < 15; ++i)
        if (!items.at(i).toMap().value(QStringLiteral("name")).toString().isEmpty())
            page.append(items.at(i));
    QCborMap envelope;
    envelope.insert(QStringLiteral("success"), true);
    envelope.insert(QStringLiteral("data"), page);
    const QByteArray reply = brenlo::Json::stringify(QCborValue(envelope));

    std::vector<double> rows;
    for (int i = 0; i < 500; ++i) {
        // A fresh owner for each round, made before the timer starts. It is destroyed at the end
        // of the round, after the time is taken, so the cleanup of what belongs to it is not
        // measured and rows do not pile up over 500 rounds.
        QObject owner;
        QElapsedTimer t;
        t.start();
        const QCborValue value = brenlo::Json::parse(reply);
        const QVariantList out
            = ledgerwick::PricebookItemsList::itemsOf(value.toMap().value(QStringLiteral("data")), &owner);
        rows.push_back(double(t.nsecsElapsed()) / 1e3);
        // Fewer rows than the 15 sent would mean that records were turned down, and the time would
        // then be for less work, so the program ends with an error.
        if (out.size() != 15)
            return 1;
    }

    lwtest::QmlTestWindow w(QSize(540, 960));
    ledgerwick::ApplicationContext &ctx = w.context();
    // The same set-up order as the requests need: endpoint and token first, then the location, and
    // only then the list and its searches.
    ctx.service()->setEndpoint(sim.baseUrl());
    ctx.service()->setAuthType(QStringLiteral("bearer"));
    ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    auto *location = new ledgerwick::LocationModel(&ctx);
    location->setId(QStringLiteral("101"));
    ctx.model()->setSelectedLocation(location);
    auto *list = w.create<ledgerwick::PricebookItemsList>("LU.PricebookItemsList { width: 540; height: 960 }");
    if (!list)
        return 1;
    // The list has to be wired before the first search, since the loop below speaks only to the
    // controller and then watches the list's own flags for the outcome.
    ctx.wire(list);
    auto *browser = ctx.get<ledgerwick::PricebookBrowseController>();
    std::vector<double> searches;
    // Even rounds search for "Cola Z" and odd ones for "Cola", so no search repeats the one just
    // before it. The last round, 19, leaves the results of "Cola" in the list for the card
    // openings.
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        browser->browse(i % 2 ? QStringLiteral("Cola") : QStringLiteral("Cola Z"));
        // Both flags have to be clear before the page counts as loaded. The event pass and the
        // grab after it add the drawing to the time, so the figure ends with the page on screen.
        const bool done = QTest::qWaitFor([&] { return !list->refreshing() && !list->searchBegin(); }, 15000);
        QCoreApplication::processEvents();
        w.window().grabWindow();
        searches.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!done)
            return 1;
    }
    // The item card: the first opening makes it, later ones only wire it and draw.
    auto *card = w.create<ledgerwick::PricebookCard>("LU.PricebookCard {}");
    if (!card)
        return 1;
    card->setVisible(true);
    std::vector<double> openings;
    double first = 0;
    // Round 0 is kept apart in first because it includes making the card, which leaves 20 values
    // for the median. The rows taken are 0 to 9 in turn, so the last search must have left at
    // least 10; each row is fetched before the timer starts.
    for (int i = 0; i < 21; ++i) {
        const QVariant row = list->infiniteListProvider()->getItemAt(i % 10);
        QElapsedTimer t;
        t.start();
        // Here browse gets a row instead of a search text, and the card is expected to be in its
        // item state after a single event pass; any other state ends the program.
        browser->browse(row);
        QCoreApplication::processEvents();
        w.window().grabWindow();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (card->currentState() != ledgerwick::PricebookCard::ITEM_CARD)
            return 1;
        if (i == 0)
            first = ms;
        else
            openings.push_back(ms);
        // Leaves the item card again, so that the next round is a real opening. This and its
        // events come after the time is taken.
        browser->restorePreviousState();
        QCoreApplication::processEvents();
    }
    std::printf("price-book reply to rows: 15 items in %.1f us (median of %zu)\n", median(rows), rows.size());
    std::printf("price-book item card opened and drawn: first %.1f ms (made), then %.1f ms (median of %zu)\n", first,
        median(openings), openings.size());
    std::printf("price-book search to its first page drawn: %.1f ms (median of %zu, TLS on 127.0.0.1)\n",
        median(searches), searches.size());
    return 0;
}

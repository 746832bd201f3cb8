// Journal event card: the time from init() with a 200-line event to its rows on screen (summary
// and item lines laid out and drawn, offscreen, software renderer), median of 20 openings; and
// an order line's lookup against the in-process simulator, median of 10: from the press to the
// receipt image sent, and from the reply's arrival to the image (records, match, compose and
// paint, on the frames of the running ticker).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/events/ImageEvent.h"
#include "app/model/Model.h"
#include "app/views/krv/JournalEventLineRenderer.h"
#include "app/views/krv/KRVJournalEventCard.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "routes/JournalRoutes.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/** The card's back office, noting when each reply arrives, before the card handles it. */
class StampingService : public QObject, public brenlo::IService
{
public:
    // Keeps a reference and takes no ownership, so the wrapped service has to outlive this object.
    // In main it is declared first and therefore destroyed last.
    explicit StampingService(brenlo::IService &inner) : m_inner(inner) { }
    brenlo::IServiceStatus *status() const override { return m_inner.status(); }
    QList<brenlo::IServiceRequest *> queue() const override { return m_inner.queue(); }
    bool inProgress(const QString &group) const override { return m_inner.inProgress(group); }
    // Requests are stamped on both ways in, pushed or created, so the card's choice between them
    // doesn't matter to the measurement.
    brenlo::IServiceRequest *pushRequest(brenlo::IServiceRequest *r) override { return stamp(m_inner.pushRequest(r)); }
    brenlo::IServiceRequest *createRequest() override { return stamp(m_inner.createRequest()); }
    void cancelAll() override { m_inner.cancelAll(); }
    void cancel(const QString &group) override { m_inner.cancel(group); }

    // Restarted by each completed request. When several complete one after another, it counts from
    // the latest of them.
    QElapsedTimer replied;

private:
    // Adds its callback before the request is handed back, and so ahead of those the caller adds
    // to it afterwards. A null request is passed on as it is. The callback holds this object's
    // address, so the service must still exist when a request completes.
    brenlo::IServiceRequest *stamp(brenlo::IServiceRequest *r)
    {
        if (r)
            r->onComplete([this](brenlo::IServiceRequest *) { replied.start(); });
        return r;
    }

    brenlo::IService &m_inner;
};

// Takes the vector by value, so sorting leaves the caller's samples in their order. For 20 values
// it returns index 10, the upper of the two middle ones, and for none it returns 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The totals agree: 1,021.44 plus 62.40 tax is 1,083.84, and 1,100.00 in cash less 16.16 change
// gives the same. The lines are mixed so that the rows differ in content, with orders, warnings
// and discounts at different intervals.
QCborMap event(int lines)
{
    QCborMap e;
    e.insert(QStringLiteral("event"), QStringLiteral("Sale"));
    e.insert(QStringLiteral("transaction_id"), QStringLiteral("100143"));
    e.insert(QStringLiteral("total_amount"), QStringLiteral("1,021.44"));
    e.insert(QStringLiteral("tax"), QStringLiteral("62.40"));
    e.insert(QStringLiteral("total"), QStringLiteral("1,083.84"));
    QCborMap cash, change;
    cash.insert(QStringLiteral("Cash"), QStringLiteral("1,100.00"));
    change.insert(QStringLiteral("Change"), QStringLiteral("-16.16"));
    // An array of maps with one key each, which keeps cash ahead of change. The keys of a single
    // map would not state that order as plainly.
    e.insert(QStringLiteral("tender"), QCborArray {cash, change});
    e.insert(QStringLiteral("datetime"), QStringLiteral("2026-12-15 14:29:53"));
    e.insert(QStringLiteral("business_date"), QStringLiteral("2026-12-15"));
    e.insert(QStringLiteral("employee"), QStringLiteral("Zoe Park"));
    QCborArray details;
    for (int i = 0; i < lines; ++i) {
        QCborMap l;
        l.insert(QStringLiteral("description"),
            i % 50 == 7 ? QStringLiteral("BL ORDER #%1").arg(1000 + i) : QStringLiteral("ITEM %1 12OZ").arg(i));
        l.insert(QStringLiteral("upc"), QStringLiteral("0284000908%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        l.insert(QStringLiteral("quantity"), 1 + i % 3);
        l.insert(QStringLiteral("each"), QStringLiteral("2.40"));
        l.insert(QStringLiteral("total"), QStringLiteral("$4.80"));
        if (i % 5 == 0) {
            QCborMap w;
            w.insert(QStringLiteral("A"), QStringLiteral("age_verification"));
            l.insert(QStringLiteral("warning"), QCborArray {w});
        }
        if (i % 7 == 0) {
            QCborMap d;
            d.insert(QStringLiteral("amount"), QStringLiteral("-0.50"));
            l.insert(QStringLiteral("discounts"), QCborArray {d});
        }
        details.append(l);
    }
    e.insert(QStringLiteral("detail_info"), details);
    return e;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    lwtest::QmlTestWindow w(QSize(540, 960));
    auto *card = w.create<ledgerwick::KRVJournalEventCard>("LU.KRVJournalEventCard { width: 540; height: 960 }");
    if (!card)
        return 1;
    // The event is built once and reused, so its construction stays out of the opening times.
    const QVariant row = QVariant::fromValue(event(200));
    std::vector<double> opens;
    for (int i = 0; i < 21; ++i) {
        // Done before the clock starts, since the previous round ended by closing the card.
        card->setVisible(true);
        QElapsedTimer t;
        t.start();
        card->init(row);
        w.window().grabWindow();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i > 0) // the first opening compiles the rows' components
            opens.push_back(ms);
        // Checked after the sample is taken, so the check adds nothing to it. A card without its
        // 200 lines ends the run without a result.
        if (card->detailsInfoList()->length() != 200)
            return 1;
        card->close(false);
    }
    std::printf(
        "journal event card: init to 200 drawn lines in %.1f ms (median of %zu)\n", median(opens), opens.size());

    // The order lookup: event 101-00143 of the simulated journal, its order among five of its number.
    lwtest::SimFixture sim;
    // The simulated journal is tied to this day. The event built below is dated from the same
    // variable, so changing the day moves both together.
    const QDate day(2026, 12, 21);
    sim::JournalRoutes::setDay(sim.server(), day);
    brenlo::Service service;
    service.setEndpoint(sim.baseUrl());
    service.setAuthType(QStringLiteral("bearer"));
    service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    ledgerwick::Model model(nullptr);
    auto *location = new ledgerwick::LocationModel(&model);
    location->setId(QStringLiteral("101"));
    model.setSelectedLocation(location);
    platform::MessageBus bus;
    // The card talks to this wrapper rather than to the service itself. It is declared after the
    // service and before the card, so destruction runs in the order card, wrapper, service.
    StampingService stamping(service);
    int images = 0;
    double replyToImage = 0;
    bus.subscribe<ledgerwick::ImageEvent>(
        &bus,
        [&](const ledgerwick::ImageEvent &e) {
            // Read first, before the image is examined, so that the check is not part of the time.
            // A null image leaves the counter alone, and the waiting loop below then doesn't take
            // it for a result.
            replyToImage = double(stamping.replied.nsecsElapsed()) / 1e6;
            images += e.imageData.value<QImage>().isNull() ? 0 : 1;
        },
        ledgerwick::ImageEvent::SHOW_IMAGE_FULLSCREEN);
    // Created directly and not through the test window, so the lookup times contain no window
    // drawing.
    ledgerwick::KRVJournalEventCard lookupCard;
    lookupCard.setServices(&stamping, &model, nullptr, nullptr, &bus);
    QCborMap order;
    order.insert(QStringLiteral("description"), QStringLiteral("BL ORDER #1234"));
    order.insert(QStringLiteral("total"), QStringLiteral("$1,234.50"));
    QCborMap e;
    e.insert(QStringLiteral("event"), QStringLiteral("Sale"));
    // Six days before the simulator's day, which gives "2026-12-15 14:29:53".
    e.insert(QStringLiteral("datetime"),
        QDateTime(day.addDays(-6), QTime(14, 29, 53)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    e.insert(QStringLiteral("detail_info"), QCborArray {order});
    // Must come before the line is taken from detailsInfoList(), which init() fills. The event has
    // a single detail, so the order is item 0.
    lookupCard.init(QVariant::fromValue(e));
    // Turns the list item into the line data that the click handler takes, as the row on screen
    // would.
    ledgerwick::JournalEventLineRenderer line;
    line.setRowData(lookupCard.detailsInfoList()->getItemAt(0));
    std::vector<double> lookups;
    std::vector<double> replies;
    for (int i = 0; i < 11; ++i) {
        // The counter is noted before the press, and a change in it marks the arrival of the
        // image. The subscriber has then already set replyToImage for this round.
        const int before = images;
        QElapsedTimer t;
        t.start();
        lookupCard.showItemButton_clickHandler({}, line.lineData());
        // Handles events in slices of up to 5 ms and looks at the counter after each. It doesn't
        // sleep while waiting, so the image is noticed soon after it arrives. After 10 seconds
        // without one the run fails.
        while (images == before && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (images == before)
            return 1;
        // The first of the eleven lookups is left out of both lists, which leaves ten samples in
        // each.
        if (i > 0) {
            lookups.push_back(double(t.nsecsElapsed()) / 1e6);
            replies.push_back(replyToImage);
        }
    }
    // This span starts at the press and the next one at the reply, so the difference between them
    // is roughly the cost of sending the request and waiting for its answer.
    std::printf("journal event card: order lookup, press to receipt image in %.1f ms (median of %zu)\n",
        median(lookups), lookups.size());
    std::printf("journal event card: order lookup, reply to receipt image in %.1f ms (median of %zu)\n",
        median(replies), replies.size());
    return 0;
}

// The journal event card: its summary rows (amounts, tenders in reply order, the dates' masks,
// a value of an unexpected form), the item lines' badges, each texts and tap messages, the clip
// hand-over on the frame ticker, the show-item control with and without the item right, the
// order lookup against the simulator (the request it received, the receipt of the order matching to
// the cent, not found, a failed lookup), and the card at phone and tablet size (PNGs under
// LW_SCREENSHOT_DIR).
#include "TestSupport.h"

#include "FakeMediaPlayers.h"
#include "QmlTestWindow.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/UMController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/ImageEvent.h"
#include "app/model/Model.h"
#include "app/navigation/ShellServices.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/api/ApiOrderVO.h"
#include "app/views/docflow/ImageEditorCard.h"
#include "app/views/krv/JournalEventLineRenderer.h"
#include "app/views/krv/KRVJournalEventCard.h"
#include "app/views/krv/KRVVideoGroup.h"
#include "app/views/krv/receiptPrinting/CustomerReceiptDocument.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/JournalRoutes.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>

#include <memory>

using namespace ledgerwick;

namespace {

// The lookup rig sets the simulator to this day and the lookup rows count back from it: 6 days
// back is 2026-12-15, 8 days back is 2026-12-13. journalEvent() does not use it; it asks the
// simulator for its own day.
const QDate Day(2026, 12, 21);
// Serves both to script the failing reply and to pick the lookups out of the received requests, so
// it has to equal the request path to the character.
const QString Lookup = QStringLiteral("/app.php/brenlo/orders/index/");

QCborMap json(const char *text)
{
    return brenlo::Json::parse(QByteArray(text)).toMap();
}

// Does nothing unless LW_SCREENSHOT_DIR is set, so a normal run writes no pictures. The results of
// mkpath and save are not looked at: a folder that cannot be written does not fail a test.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// Walks the item tree depth first, a parent before its children and siblings in child order, so
// at(1) of the clip rows is the second clip. QQuickItem::isVisible is the effective visibility, so
// items under a hidden parent are left out too. A null root gives an empty list, on which value(0)
// yields null for the caller to check.
QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name && root->isVisible())
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findAll(child, name);
    return out;
}

// Stands in for the price book: it keeps what it was asked to browse, in order, so a test can tell
// one request from none or from two.
class RecordingBrowser : public QObject, public IPricebookBrowser
{
public:
    void browse(const QVariant &data) override { asked.append(data.toString()); }
    QString getStatus() const override { return QStringLiteral("idle"); }
    QStringList asked;
};

// Waits for a frame first, so that the item's place is the one on screen, then clicks its centre
// in scene coordinates. A failed QVERIFY leaves this helper and not the calling test, so callers
// check the effect of the tap themselves.
void tap(lwtest::QmlTestWindow &w, QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY(w.waitForFrame());
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&w.window(), Qt::LeftButton, {}, at);
}

/** One event of the simulated journal as its reply row, found by its id and date-time. */
QCborMap journalEvent(lwtest::SimFixture &sim, const QString &id, int daysBack, const QTime &at)
{
    // The window asked for is ten calendar days ending on the simulator's day, so daysBack has to
    // lie between 0 and 9 for the event to fall inside it.
    const QDate day = sim::JournalRoutes::day(sim.server());
    const QString filter
        = QStringLiteral(R"([{"property":"dateFrom","value":"%1 00:00:00"},)"
                         R"({"property":"dateTo","value":"%2 23:59:59"}])")
              .arg(day.addDays(-9).toString(QStringLiteral("MM/dd/yyyy")), day.toString(QStringLiteral("MM/dd/yyyy")));
    QUrlQuery query;
    // The filter is JSON with quotes, braces, slashes and blanks, so it is percent-encoded before
    // it enters the query. The stations value below is written encoded already: %5B101%5D is
    // [101].
    query.addQueryItem(QStringLiteral("filter"), QString::fromLatin1(QUrl::toPercentEncoding(filter)));
    query.addQueryItem(QStringLiteral("stations"), QStringLiteral("%5B101%5D"));
    query.addQueryItem(QStringLiteral("lastParam"),
        QString::fromLatin1(QUrl::toPercentEncoding(
            QDateTime(day.addDays(-daysBack), at).toString(sim::JournalRoutes::dateTimeFormat()))));
    QUrl url(sim.baseUrl() + QStringLiteral("/app.php/pjrarchive/reports/journal"));
    url.setQuery(query);
    QNetworkRequest request(url);
    // This request bypasses brenlo::Service, so it has to carry its own bearer token.
    request.setRawHeader("Authorization", "Bearer " + sim->issueToken(sim->demoEmail()).toLatin1());
    // Declared before the reply so that the reply goes first on return. The manager is the reply's
    // parent; the other way round it would delete the reply and the unique_ptr would delete it
    // again.
    QNetworkAccessManager nam;
    std::unique_ptr<QNetworkReply> reply(nam.get(request));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    // The spy sees only what is emitted after its creation, so a reply already finished is asked
    // about first. After ten seconds without an answer the result is an empty map, which the
    // caller has to test for.
    if (!reply->isFinished() && !done.wait(10000))
        return {};
    const QCborArray rows = brenlo::Json::parse(reply->readAll()).toMap().value(QStringLiteral("data")).toArray();
    // The first row with the id wins. The date-time is not compared here; it takes part only
    // through lastParam in the request.
    for (const QCborValue &r : rows)
        if (r.toMap().value(QStringLiteral("id")).toString() == id)
            return r.toMap();
    return {};
}

/** The rows as "name=value", bold rows ending in "*". */
QStringList texts(const QVariantList &rows)
{
    // A row of name Cash, value 25.00 and bold true becomes "Cash=25.00*". A row without a value
    // keeps its equals sign, as in "Business Date=", so a blank row differs from an absent one.
    QStringList out;
    for (const QVariant &r : rows) {
        const QVariantMap m = r.toMap();
        out.append(m.value(QStringLiteral("name")).toString() + '=' + m.value(QStringLiteral("value")).toString()
            + (m.value(QStringLiteral("bold")).toBool() ? QStringLiteral("*") : QString()));
    }
    return out;
}

/** A journal event card on the simulator at location 101, its receipts and toasts recorded. */
struct LookupRig
{
    LookupRig()
    {
        // The day is set before anything is asked of the simulator, because the events opened
        // later are dated relative to it.
        sim::JournalRoutes::setDay(sim.server(), Day);
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        // The card takes the location for its lookup filter from the model's selection; lookup()
        // expects to find 101 there in the received request.
        auto *location = new LocationModel(&model);
        location->setId(QStringLiteral("101"));
        model.setSelectedLocation(location);
        // A receipt leaves the card as a full-screen image event on the bus. Collecting the images
        // lets the tests check both how many were sent and their pixels.
        bus.subscribe<ImageEvent>(
            &bus, [this](const ImageEvent &e) { shown.append(e.imageData.value<QImage>()); },
            ImageEvent::SHOW_IMAGE_FULLSCREEN);
        // The null is the price book browser: the lines opened by this rig carry no UPC and are
        // meant for the order lookup.
        card.setServices(&service, &model, nullptr, &dialogs, &bus);
    }

    /** Opens an event of one line at `at` and presses the line's show-item control. */
    void open(const QString &line, const QString &total, const QDateTime &at)
    {
        // The line has a description and a total and no UPC, so what the card does with it hangs
        // on the order text in the description.
        QCborMap l;
        l.insert(QStringLiteral("description"), line);
        l.insert(QStringLiteral("total"), total);
        QCborMap event;
        event.insert(QStringLiteral("event"), QStringLiteral("Sale"));
        event.insert(QStringLiteral("datetime"), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        event.insert(QStringLiteral("detail_info"), QCborArray {l});
        card.init(QVariant::fromValue(event));
        // The row passes through a renderer, as on screen, because the renderer adds the bWarning
        // mark of an order line to the data (lines() checks that) and the click handler gets its
        // data from there.
        JournalEventLineRenderer row;
        row.setRowData(card.detailsInfoList()->getItemAt(0));
        card.showItemButton_clickHandler({}, row.lineData());
    }

    /** Steps frames until the busy bar hides, then a few more for a receipt to be drawn. */
    bool waitForAnswer()
    {
        // The ticker is in manual mode, so frames pass only through step(). qWaitFor runs the
        // event loop between the steps, which lets the network answer come in. The result is false
        // if the card is still loading after 15 seconds.
        const bool ended = QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !card.isLoading();
            },
            15000);
        // At most ten more frames, ending with the first image. When a toast or nothing at all is
        // the answer, all ten run, which gives a wrongly drawn receipt time to show up. Deferred
        // deletions are delivered by hand because this loop does not return to the event loop.
        for (int i = 0; i < 10 && shown.isEmpty(); ++i) {
            platform::FrameTicker::instance().step();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return ended;
    }

    /** The lookups the simulator received. */
    QList<sim::SimRequest> lookups()
    {
        // Other requests to the simulator are passed over, so the size of the list is the number
        // of lookups that really arrived.
        QList<sim::SimRequest> out;
        for (const sim::SimRequest &r : sim->requests())
            if (r.path == Lookup)
                out.append(r);
        return out;
    }

    // The order of the members matters. They are destroyed from the last to the first, so the card
    // goes before the bus, dialogs, model and service it was given, and the simulator goes last.
    lwtest::SimFixture sim;
    brenlo::Service service;
    Model model {nullptr};
    lwtest::RecordingDialogs dialogs;
    platform::MessageBus bus;
    QList<QImage> shown;
    KRVJournalEventCard card;
};

} // namespace

// The static helpers of the card (summary rows, order number, total, filter, order match) are
// checked on plain values first. The later tests drive a whole card against the simulator, fake
// media players or a QML window, and rely on those helpers being right: lookup(), for one, uses
// orderNumberOf() to work out what it expects.
class TestKRVJournalEventCard : public QObject
{
    Q_OBJECT

private slots:
    // The expected rows and messages are English texts with US dates, such as "12/15/26 2:29:53
    // PM", so the locale must not depend on the machine.
    void initTestCase() { Localization::apply(QStringLiteral("en_US")); }
    // Qt Test calls this before each data row, not just once per function. Manual mode makes time
    // pass only through step() and advance(), which the half-second checks need. The UMController
    // reset drops rights loaded by an earlier row; without it the denial set up in showItem()
    // would carry over into the tests after it.
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        UMController::reset();
    }

    // The expected lists fix the order of the rows as well: amounts, tenders, the two dates,
    // people and till, then docked data. Amounts that are absent or empty give no row, while the
    // two date rows stay with an empty value.
    void summary_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QStringList>("rows");
        // The business date row as it looks when the event has no readable business date.
        const QString none = QStringLiteral("Business Date=");
        QTest::newRow("no amounts, no tender") << QByteArray(R"({"datetime":"2026-12-15 14:29:53"})")
                                               << QStringList {"Date / Time=12/15/26 2:29:53 PM", none};
        // The empty fee gives no row between tax and total. Five minutes past midnight must read
        // 12:05:09 AM, not 0:05:09.
        QTest::newRow("amounts and two tenders")
            << QByteArray(R"({"total_amount":"21.44","tax":"2.40","fee":"","total":"23.84",)"
                          R"("tender":[{"Cash":"25.00"},{"Change":"-1.16"}],"datetime":"2026-12-15 00:05:09"})")
            << QStringList {"Subtotal=21.44*", "Tax=2.40*", "Total=23.84*", "Cash=25.00*", "Change=-1.16*",
                   "Date / Time=12/15/26 12:05:09 AM", none};
        // One tender object with three keys gives three rows in the order of the reply. QCborMap
        // keeps that order; going through a QVariantMap would sort them to Alpha, Credit, Zeta and
        // fail here.
        QTest::newRow("tender keys out of alphabetical order")
            << QByteArray(R"({"tender":[{"Zeta":"1.00","Credit":"2.00","Alpha":"3.00"}]})")
            << QStringList {"Zeta=1.00*", "Credit=2.00*", "Alpha=3.00*", "Date / Time=", none};
        // A numeric 0 is an amount and gets its row, whereas an empty array counts as no value at
        // all and is skipped without ending the rows.
        QTest::newRow("an amount of 0") << QByteArray(R"({"fee":0,"tax":[]})")
                                        << QStringList {"Fee=0*", "Date / Time=", none};
        // Runs of dashes, blanks and colons count as one separator, so "2026--12-05   12:00 : 07"
        // still splits into six numbers. The hour 12 stays 12 and turns to PM.
        QTest::newRow("noon, runs of separators, business date")
            << QByteArray(R"({"datetime":"2026--12-05   12:00 : 07","business_date":"2026-12-04"})")
            << QStringList {"Date / Time=12/05/26 12:00:07 PM", "Business Date=12/04/26"};
        // Text that is no date leaves the value blank; the row itself stays.
        QTest::newRow("unreadable dates") << QByteArray(R"({"datetime":"yesterday","business_date":"not a day"})")
                                          << QStringList {"Date / Time=", none};
        // Only the first docked_data object gives rows, so "Ignored" is absent from the expected
        // list. The till id is a number in the event and comes out as the text 2.
        QTest::newRow("people and docked data")
            << QByteArray(R"({"employee":"Zoe Park","register_id":"POS 1","till_id":2,)"
                          R"("docked_data":[{"Shift":"2","Loyalty ID":"LW-1"},{"Ignored":"x"}]})")
            << QStringList {
                   "Date / Time=", none, "Cashier=Zoe Park", "Register=POS 1", "Till=2", "Shift=2", "Loyalty ID=LW-1"};
        // An object where an amount belongs ends the list at that point. The subtotal made before
        // it stays; the total, the cashier and even the date rows, which otherwise appear, are
        // gone.
        QTest::newRow("a value of another form stops the rows")
            << QByteArray(R"({"total_amount":"5.00","tax":{"state":"1.00"},"total":"6.00","employee":"Zoe"})")
            << QStringList {"Subtotal=5.00*"};
        // The same stop inside the tenders: the cash row before the bare string is kept, nothing
        // after it is added.
        QTest::newRow("a tender that is no object")
            << QByteArray(R"({"total":"6.00","tender":[{"Cash":"6.00"},"Change"],"employee":"Zoe"})")
            << QStringList {"Total=6.00*", "Cash=6.00*"};
    }
    void summary()
    {
        QFETCH(QByteArray, event);
        QFETCH(QStringList, rows);
        // The lists are compared as a whole, so a row out of place, a surplus row or a lost bold
        // mark fails as well as a wrong value.
        QCOMPARE(texts(KRVJournalEventCard::summaryRows(json(event.constData()))), rows);
    }

    // Badge names are the alert's letter in lower case with "Warning" added, in the order the
    // alerts are expected on the line. The message holds one text per badge, parted by line
    // breaks.
    void lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("each");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("showItem");
        // The UPC is what makes show-item visible here. The C alert also strikes the line through,
        // which lines() derives from the expected badges.
        QTest::newRow("A then C") << QByteArray(R"({"description":"MARLBORO","upc":"028200003843","each":"6.07",)"
                                                R"("warning":[{"A":"age"},{"C":"void_all_sale"}]})")
                                  << QStringList {"aWarning", "cWarning"} << "6.07"
                                  << "Age Verification\nCancel" << true;
        // Two keys in one warning object count as two alerts. Each discount is put in brackets on
        // a line of its own above the unit price. With neither a UPC nor an order text there is
        // nothing to show, so the control is hidden.
        QTest::newRow("every alert, discounts")
            << QByteArray(R"({"description":"Pepsi","each":"2.00","discounts":[{"amount":"-0.50"},{"amount":"-1.00"}],)"
                          "\"warning\":[{\"N\":1,\"R\":1},{\"V\":1,\"D\":1}]}")
            << QStringList {"nWarning", "rWarning", "vWarning", "dWarning"} << "(-0.50)\n(-1.00)\n2.00"
            << "No-Sale\nRefund\nVoid\nDiscount" << false;
        // No UPC and no warning in the event: the description alone brings the badge, the message
        // and the show-item control, whatever its case.
        QTest::newRow("an order line, any case") << QByteArray("{\"description\":\"bl Order #1234\",\"each\":\"0.00\"}")
                                                 << QStringList {"bWarning"} << "0.00"
                                                 << "Brenlo Order" << true;
        // The second spelling of an order line. Without an "each" value the text is empty, not
        // 0.00.
        QTest::newRow("the product name")
            << QByteArray(R"({"description":"Brenlo Order 56 total 9"})") << QStringList {"bWarning"} << ""
            << "Brenlo Order" << true;
        // An empty UPC and an empty warning list count the same as absent ones.
        QTest::newRow("plain") << QByteArray(R"({"description":"Coffee","upc":"","warning":[]})") << QStringList() << ""
                               << "" << false;
    }
    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, badges);
        QFETCH(QString, each);
        QFETCH(QString, message);
        QFETCH(bool, showItem);
        JournalEventLineRenderer row;
        row.setRowData(QVariant::fromValue(json(line.constData())));
        QCOMPARE(row.shownBadges(), badges);
        // Cancel is the one alert that strikes the line through; the row with N, R, V and D must
        // come out unstruck.
        QCOMPARE(row.lineThrough(), badges.contains(QStringLiteral("cWarning")));
        QCOMPARE(row.eachText(), each);
        QCOMPARE(row.tapMessage(), message);
        QCOMPARE(row.showItemVisible(), showItem);
        // The order mark is not in the event. The renderer writes it into the line's data, where
        // whoever receives that data can read it.
        QCOMPARE(row.line().value(QStringLiteral("bWarning")).isTrue(), badges.contains(QStringLiteral("bWarning")));
    }

    // These rows cover the number; the total has its own rows in orderTotal_data().
    void orderNumberAndTotal_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("number");
        QTest::newRow("BL ORDER #1234") << "BL ORDER #1234"
                                        << "1234";
        // The digits stop at the first character that is no digit, so the 9 of the total is
        // neither taken nor appended to 56.
        QTest::newRow("the first run") << "Brenlo Order 56 total 9"
                                       << "56";
        // An order carries its number as a number, so 0077 has to become 77 to match it.
        QTest::newRow("leading zeros") << "bl order 0077"
                                       << "77";
        // Without a digit the result is an empty string, not 0.
        QTest::newRow("no digit") << "BL ORDER"
                                  << "";
    }
    void orderNumberAndTotal()
    {
        QFETCH(QString, description);
        QFETCH(QString, number);
        QCOMPARE(KRVJournalEventCard::orderNumberOf(description), number);
    }

    // The text is read leniently: currency sign, brackets, blanks and thousands commas are dropped
    // and reading ends where the number ends.
    void orderTotal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("total");
        QTest::newRow("$12.34") << "$12.34" << 12.34;
        // Brackets do not make the amount negative here; the result is plus 12.34.
        QTest::newRow("($12.34)") << "($12.34)" << 12.34;
        QTest::newRow("thousands") << "$1,234.50" << 1234.5;
        QTest::newRow("blanks") << " $ 9.00 " << 9.0;
        QTest::newRow("trailing text") << "$5.25 paid" << 5.25;
        // An empty text gives NaN and not 0. That keeps a line without a total from matching an
        // order priced at 0.00, which sameOrder() checks.
        QTest::newRow("none") << "" << qQNaN();
        QTest::newRow("no number") << "$" << qQNaN();
    }
    void orderTotal()
    {
        QFETCH(QString, text);
        QFETCH(double, total);
        const double got = KRVJournalEventCard::orderTotalOf(text);
        // NaN is unequal even to itself under ==, so these rows ask for the kind of value instead
        // of comparing it.
        if (qIsNaN(total))
            QVERIFY(qIsNaN(got));
        else
            QCOMPARE(got, total);
    }

    // One day before 2026-03-01 09:05:07 is 2026-02-28 09:05:07, so the step crosses a month's end
    // and keeps the clock time. Comparing the serialized text fixes the order of the entries and
    // of their keys too.
    void orderFilter()
    {
        const QCborArray f = KRVJournalEventCard::orderFilter(
            QStringLiteral("101"), QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)), QStringLiteral("1234"));
        QCOMPARE(QString::fromUtf8(brenlo::Json::stringify(QCborValue(f), -1)),
            QStringLiteral(R"([{"property":"location_id","value":"101"},)"
                           R"({"property":"date","operator":"gt","value":"2026-02-28 09:05:07"},)"
                           R"({"property":"order_number","value":"1234"}])"));
    }

    // An order matches when its number is the same and its price equals the line's total to the
    // cent. An amount missing on either side, NaN, matches nothing.
    void sameOrder_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("same");
        QTest::newRow("to the cent") << 1234.5 << "$1,234.50" << true;
        QTest::newRow("a cent less") << 1234.49 << "$1,234.50" << false;
        QTest::newRow("a cent more") << 1234.51 << "$1,234.50" << false;
        QTest::newRow("in brackets") << 18.75 << "($18.75)" << true;
        // The price is a real 0.00 and the line's total is NaN: a free order must not be taken for
        // a line without a total.
        QTest::newRow("no total on the line") << 0.0 << "" << false;
        // The reverse case, a total of 0.00 against an order without a price.
        QTest::newRow("no price in the order") << qQNaN() << "$0.00" << false;
    }
    void sameOrder()
    {
        QFETCH(double, price);
        QFETCH(QString, total);
        QFETCH(bool, same);
        api::OrderVO order;
        order.setOrder_number(1234);
        order.setTotalprice(price);
        QCOMPARE(
            KRVJournalEventCard::sameOrder(order, QStringLiteral("1234"), KRVJournalEventCard::orderTotalOf(total)),
            same);
        // Here the price is passed as its own total, so the amounts agree where there is a price,
        // and the number 1235 alone has to turn the order down.
        QVERIFY(!KRVJournalEventCard::sameOrder(order, QStringLiteral("1235"), price));
    }

    // The time and daysBack date the event, counted from Day. receiptOf is the _id of an order in
    // the simulator's own data, which lookup() reads back to draw the expected receipt.
    void lookup_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("receiptOf"); // the order drawn; empty when a toast answers
        // A keyword on which lookup() branches ("not found", "failed", "cancelled"), not the text
        // shown to the user.
        QTest::addColumn<QString>("toast");
        // The answer holds more than one candidate for the number, so the price has to decide
        // which order is drawn.
        QTest::newRow("found beside a cent off") << "BL ORDER #1234"
                                                 << "$1,234.50" << 6 << "14:29:53"
                                                 << "bl-1234-c"
                                                 << "";
        // The filter begins 24 hours before the event, here at 2026-12-14 14:59:51, so an order
        // made 25 hours before it is outside. The bracketed total is read as 18.75.
        QTest::newRow("25 hours before") << "Online bl Order 77"
                                         << "($18.75)" << 6 << "14:59:51"
                                         << ""
                                         << "not found";
        // Differs from the first row only in the total, $1,234.52 in place of $1,234.50. The right
        // number at the right time must not be enough for a receipt.
        QTest::newRow("a cent off only") << "BL ORDER #1234"
                                         << "$1,234.52" << 6 << "14:29:53"
                                         << ""
                                         << "not found";
        QTest::newRow("none of that number") << "Brenlo Order 99"
                                             << "$9.00" << 8 << "06:11:23"
                                             << ""
                                             << "not found";
        // A server error has a toast text of its own, so the user can tell it from an order that
        // does not exist.
        QTest::newRow("a 500") << "Brenlo Order 56 total 9"
                               << "$9.00" << 8 << "06:11:23"
                               << ""
                               << "failed";
        // The same line as the first row, which would find its order if the request were left to
        // run.
        QTest::newRow("cancelled") << "BL ORDER #1234"
                                   << "$1,234.50" << 6 << "14:29:53"
                                   << ""
                                   << "cancelled";
    }
    // Opens the line, waits for the answer, checks the request the simulator received, and then
    // one of three endings: silence after a cancel, a single toast, or a single receipt equal to
    // the expected one.
    void lookup()
    {
        QFETCH(QString, line);
        QFETCH(QString, total);
        QFETCH(int, daysBack);
        QFETCH(QString, time);
        QFETCH(QString, receiptOf);
        QFETCH(QString, toast);
        LookupRig rig;
        // The reply has to be scripted before open(), because open() already sends the lookup.
        if (toast == QLatin1String("failed"))
            rig.sim->script(Lookup, sim::SimReply::error(500, QStringLiteral("Internal Server Error")));
        const QDateTime at(Day.addDays(-daysBack), QTime::fromString(time, QStringLiteral("HH:mm:ss")));
        rig.open(line, total, at);
        // The busy state is set within the click itself, before the event loop has run, and
        // waitForAnswer() relies on that: otherwise it would return at once.
        QVERIFY(rig.card.isLoading());
        // Cancelled before the event loop gets a turn, so the request does not even reach the
        // simulator.
        if (toast == QLatin1String("cancelled"))
            rig.service.cancelAll();
        QVERIFY(rig.waitForAnswer());

        const QList<sim::SimRequest> asked = rig.lookups();
        if (toast == QLatin1String("cancelled")) {
            // Nobody waits for the answer any more: no toast, no receipt.
            QVERIFY(asked.isEmpty());
            QVERIFY(rig.dialogs.toasts.isEmpty());
            QVERIFY(rig.shown.isEmpty());
            return;
        }
        // The request as received: a day back on the clock, this location and number.
        QCOMPARE(asked.size(), 1);
        // The request asks for at most five orders.
        QCOMPARE(asked.at(0).query.queryItemValue(QStringLiteral("limit")), QStringLiteral("5"));
        // FullyDecoded is needed because the default form may leave some characters
        // percent-encoded, and the JSON parser needs the plain text.
        const QCborArray filter = brenlo::Json::parse(
            asked.at(0).query.queryItemValue(QStringLiteral("filter"), QUrl::FullyDecoded).toUtf8())
                                      .toArray();
        // The entries are read by position below: location, date, order number, the order fixed by
        // orderFilter().
        QCOMPARE(filter.size(), 3);
        QCOMPARE(filter.at(0).toMap().value(QStringLiteral("value")).toString(), QStringLiteral("101"));
        // For the first row the event is at 2026-12-15 14:29:53, so the date sent has to be
        // 2026-12-14 14:29:53.
        QCOMPARE(filter.at(1).toMap().value(QStringLiteral("value")).toString(),
            at.addDays(-1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(
            filter.at(2).toMap().value(QStringLiteral("value")).toString(), KRVJournalEventCard::orderNumberOf(line));

        // Toast and receipt exclude each other: a failed or empty lookup gives one long toast and
        // no image.
        if (receiptOf.isEmpty()) {
            QVERIFY(rig.shown.isEmpty());
            QCOMPARE(rig.dialogs.toasts.size(), 1);
            QCOMPARE(rig.dialogs.toasts.at(0).duration, platform::IDialogs::Duration::Long);
            QCOMPARE(rig.dialogs.toasts.at(0).text,
                toast == QLatin1String("failed")
                    ? Localization::text("order_lookup_failed")
                    : Localization::text("BL_ORDER_NOT_FOUND_MESSAGE").arg(KRVJournalEventCard::orderNumberOf(line)));
            return;
        }
        QVERIFY(rig.dialogs.toasts.isEmpty());
        // The number and time bring several candidates within reach, but one receipt is shown.
        QCOMPARE(rig.shown.size(), 1);
        // The receipt of that very order, as the simulator dated it.
        QCborMap expected;
        for (const QCborValue &o :
            rig.sim.server().data(QStringLiteral("ordering")).toMap().value(QStringLiteral("orders")).toArray())
            if (o.toMap().value(QStringLiteral("_id")).toString() == receiptOf)
                expected = o.toMap();
        // Guards the data row itself: an _id that is not in the simulator's orders would otherwise
        // lead to a puzzling picture mismatch further down.
        QVERIFY(!expected.isEmpty());
        // The simulator's order holds its time as minutes relative to the event, not as a date.
        // With minutes at -30, an event at 14:29:53 would give an order dated 13:59:53. The
        // receipt needs the finished date.
        expected.insert(QStringLiteral("date"),
            at.addSecs(expected.value(QStringLiteral("minutes")).toInteger() * 60)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QString error;
        // The record has no parent, so the unique_ptr owns it. It is built from OrderVO's
        // meta-object, which is what permits the static_cast below.
        std::unique_ptr<QObject> record(brenlo::ObjectMapper::mapObject(
            brenlo::Json::stringify(QCborValue(expected)), &api::OrderVO::staticMetaObject, &error, nullptr));
        QVERIFY2(record, qPrintable(error));
        // The expected picture comes from the same document code as the card's, so the comparison
        // proves that the right order was chosen and says nothing about the receipt's layout.
        const QImage receipt = CustomerReceiptDocument::paint(
            CustomerReceiptDocument::compose(*static_cast<api::OrderVO *>(record.get())));
        // The sizes are compared first because they print both values on a mismatch; the pixel
        // comparison just says no.
        QCOMPARE(rig.shown.at(0).size(), receipt.size());
        QVERIFY(rig.shown.at(0) == receipt);
    }

    // The receipt of a found order in the image preview, as the shell hands it over.
    void receiptPreview_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    // Takes a real receipt from a lookup and puts it into the image preview in a window of phone
    // or tablet size.
    void receiptPreview()
    {
        QFETCH(bool, tablet);
        LookupRig rig;
        rig.open(QStringLiteral("BL ORDER #1234"), QStringLiteral("$1,234.50"),
            QDateTime(Day.addDays(-6), QTime(14, 29, 53)));
        QVERIFY(rig.waitForAnswer());
        QCOMPARE(rig.shown.size(), 1);
        const QImage receipt = rig.shown.at(0);

        // Makes a logged warning about an image provider fail the test. It is set before the
        // window is created, so loading the picture falls under it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("image provider")));
        lwtest::QmlTestWindow w(tablet ? QSize(1024, 720) : QSize(400, 720));
        auto *viewer = w.create<ImageEditorCard>("LU.ImageEditorCard {}");
        QVERIFY(viewer);
        viewer->setCardData(QVariant::fromValue(receipt));
        viewer->setVisible(true);
        QVERIFY(w.waitForFrame());
        viewer->populate();
        auto *view = viewer->findChild<QQuickItem *>(QStringLiteral("pictureView"));
        QVERIFY(view);
        // Polled, because the picture need not be ready directly after populate().
        QTRY_COMPARE(view->property("status").toInt(), 1); // Image.Ready
        // The picture is loaded at full size and scaled only when painted, so no detail of the
        // receipt is lost on the way.
        QCOMPARE(view->property("sourceSize").toSize(), receipt.size());
        // The whole receipt shows at its own proportions inside the view.
        const double shownWidth = view->property("paintedWidth").toDouble();
        const double shownHeight = view->property("paintedHeight").toDouble();
        // The painted size is a fraction, so half a pixel over the view is allowed for rounding. A
        // zero width is excluded too, as the division below needs a real size.
        QVERIFY(shownWidth > 0 && shownWidth <= view->width() + 0.5);
        QVERIFY(shownHeight > 0 && shownHeight <= view->height() + 0.5);
        // Compares width over height: a receipt of 400 by 800 has 0.5, so between 0.49 and 0.51
        // counts as undistorted.
        QVERIFY(qAbs(shownWidth / shownHeight - double(receipt.width()) / receipt.height()) < 0.01);
        QVERIFY(w.waitForFrame());
        save(w.window(), QStringLiteral("journal-event-receipt-") + (tablet ? "tablet" : "phone"));
    }

    // closeAfterMs is the time at which the card is closed while the clip is still waiting, with
    // -1 for not closing it. handed is how many clips the panel is to receive after the event
    // opens.
    void clips_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<int>("closeAfterMs");
        QTest::addColumn<int>("handed");
        QTest::newRow("two clips") << QByteArray(
            "{\"video\":[{\"num\":1,\"paths\":[\"http://cams.test/1/a.ts\",\"http://cams.test/1/b.ts\"]},"
            "{\"num\":2,\"paths\":[\"http://cams.test/2.ts\"]}]}")
                                   << -1 << 1;
        QTest::newRow("no video") << QByteArray(R"({"event":"Sale"})") << -1 << 0;
        // A video value of another form is treated like no video, not as an error.
        QTest::newRow("video not a list") << QByteArray(R"({"video":"a"})") << -1 << 0;
        // At 400 ms the clip is still waiting for its half second, so closing has to call the
        // hand-over off.
        QTest::newRow("closed before half a second")
            << QByteArray("{\"video\":[{\"num\":1,\"paths\":[\"http://cams.test/1/a.ts\"]}]}") << 400 << 0;
    }
    // Follows one card through its clips on the manual clock: the running clip stops, the new one
    // arrives after 500 ms, its files play in turn, another clip is chosen, the card closes.
    void clips()
    {
        QFETCH(QByteArray, event);
        QFETCH(int, closeAfterMs);
        QFETCH(int, handed);
        platform::FrameTicker &ticker = platform::FrameTicker::instance();
        KRVJournalEventCard card;
        lwtest::FakeMediaPlayers players(nullptr);
        KRVVideoGroup video;
        video.setServices(&players, nullptr, nullptr);
        card.setVideoGroup(&video);
        QList<qint64> handedAt; // when the panel got a clip
        // The signal also comes when the panel is emptied. Those changes are left out, so the list
        // holds hand-overs alone.
        connect(&video, &KRVVideoGroup::cameraDataChanged, &video, [&] {
            if (video.hasItem())
                handedAt.append(ticker.now());
        });
        // Something already plays in the panel: a clip change stops it at once.
        video.setCameraData(QVariantMap {{"num", 9}, {"paths", QStringList {"http://cams.test/9.ts"}}});
        QPointer<lwtest::FakeMediaPlayer> earlier = players.current();
        QVERIFY(earlier && earlier->playing);
        // Forgets the clip put in by hand above, so the counts below start at zero with the card's
        // own clips.
        handedAt.clear();
        players.made.clear();

        card.setVisible(true);
        const qint64 start = ticker.now();
        card.init(QVariant::fromValue(json(event.constData())));
        const int clips = card.camerasList()->length();
        // Opening an event selects its first clip; -1 stands for no clip to select.
        QCOMPARE(card.selectedClipIndex(), clips > 0 ? 0 : -1);
        QCOMPARE(earlier->closed, clips > 0); // stopped at once
        // Without clips in the new event the panel is left alone and goes on with what it had.
        QCOMPARE(video.hasItem(), clips == 0);
        if (closeAfterMs >= 0) {
            ticker.advance(closeAfterMs);
            card.close(false);
            // Closing drops the clip list as well as the panel's item, so nothing is left for the
            // pending delay to hand over.
            QCOMPARE(card.camerasList()->length(), 0);
            QVERIFY(!video.hasItem());
        }
        // Brings the total since init() to 499 ms in either case: 499 when the card stays open, 99
        // after the 400 of the closed one. One millisecond short of the delay, nothing may have
        // been handed over.
        ticker.advance(499 - std::max(closeAfterMs, 0));
        QCOMPARE(handedAt.size(), 0);
        QCOMPARE(players.made.size(), 0);
        // Now at 501 ms, just past the delay. The further second shows that a clip is not handed
        // over again and that a closed card stays silent.
        ticker.advance(2);
        ticker.advance(1000);
        QCOMPARE(handedAt.size(), handed);
        QCOMPARE(players.made.size(), handed);
        if (handed) {
            QCOMPARE(video.cameraData().toMap().value(QStringLiteral("num")).toInt(), 1);
            // Measured on the ticker's own clock, so the delay is exact and does not depend on the
            // speed of the machine.
            QVERIFY(handedAt.at(0) - start >= 500);
            // The panel plays the clip's files one after the other.
            lwtest::FakeMediaPlayer *first = players.current();
            QVERIFY(first && first->playing);
            QCOMPARE(first->loads, QList<QUrl> {QUrl(QStringLiteral("http://cams.test/1/a.ts"))});
            // The fake plays nothing by itself; this reports the end of the file, upon which the
            // panel loads the next path into the same player.
            first->finishFile();
            QCOMPARE(first->loads.last(), QUrl(QStringLiteral("http://cams.test/1/b.ts")));
            // Another clip: stopped again at once, and that clip half a second later.
            card.setSelectedClipIndex(1);
            // During the half second between two clips the panel has neither an item nor a player,
            // so the old picture does not linger.
            QVERIFY(first->closed);
            QVERIFY(!video.hasItem());
            QVERIFY(!players.current());
            // The delay counts afresh from the new selection: 499 ms after it there is still just
            // the first hand-over, 501 ms after it there are two.
            ticker.advance(499);
            QCOMPARE(handedAt.size(), 1);
            ticker.advance(2);
            QCOMPARE(handedAt.size(), 2);
            QCOMPARE(video.cameraData().toMap().value(QStringLiteral("num")).toInt(), 2);
            QCOMPARE(players.current()->loads, QList<QUrl> {QUrl(QStringLiteral("http://cams.test/2.ts"))});
            // Hiding the card stops the clip and forgets it.
            lwtest::FakeMediaPlayer *second = players.current();
            card.close(false);
            QVERIFY(second->closed);
            QVERIFY(!video.hasItem());
        }
    }

    void clipChangedTwiceWithinTheDelay()
    {
        // Only the clip selected when the half second ends is handed over, once.
        platform::FrameTicker &ticker = platform::FrameTicker::instance();
        KRVJournalEventCard card;
        lwtest::FakeMediaPlayers players(nullptr);
        KRVVideoGroup video;
        video.setServices(&players, nullptr, nullptr);
        card.setVideoGroup(&video);
        card.setVisible(true);
        card.init(QVariant::fromValue(json("{\"video\":[{\"num\":1,\"paths\":[\"http://cams.test/1.ts\"]},"
                                           "{\"num\":2,\"paths\":[\"http://cams.test/2.ts\"]}]}")));
        ticker.advance(300);
        card.setSelectedClipIndex(1);
        ticker.advance(300); // the first choice's half second is over, the second's is not
        QVERIFY(players.made.isEmpty());
        // The first clip was due at 500 ms. Choosing the second at 300 ms moves the time to 800,
        // and this step reaches 801. A delay not restarted would have made a player by the 600 ms
        // checked above.
        ticker.advance(201);
        QCOMPARE(players.made.size(), 1);
        QCOMPARE(players.current()->loads, QList<QUrl> {QUrl(QStringLiteral("http://cams.test/2.ts"))});
    }

    // The allowed row loads no rights list at all, and the item is expected to open: the control
    // is barred by a loaded denial, not by the absence of rights.
    void showItem_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("browsed");
        QTest::newRow("with the right") << true << QStringList {"028200003843"};
        QTest::newRow("without it") << false << QStringList();
    }
    void showItem()
    {
        QFETCH(bool, allowed);
        QFETCH(QStringList, browsed);
        lwtest::SimFixture sim;
        // Comes before the press, since the right in force at that moment decides.
        if (!allowed)
            denyItemRight(sim);
        KRVJournalEventCard card;
        RecordingBrowser browser;
        brenlo::Service service;
        // Neither a model nor dialogs nor a bus is given: a line with a UPC goes straight to the
        // browser and needs no order lookup.
        card.setServices(&service, nullptr, &browser, nullptr, nullptr);
        card.init(QVariant::fromValue(
            json(R"({"event":"Sale","detail_info":[{"description":"MARLBORO","upc":"028200003843"}]})")));
        JournalEventLineRenderer row;
        row.setRowData(card.detailsInfoList()->getItemAt(0));
        card.showItemButton_clickHandler({}, row.lineData());
        // The UPC arrives as text with its leading zero; as a number it would lose it and name
        // another item.
        QCOMPARE(browser.asked, browsed);
    }

    // Wired from the app's context, show-item reaches the price book's browse controller.
    void showItemOnTheAppContext()
    {
        // Declared before the card, so the card is gone before the context whose services it uses.
        ApplicationContext context(nullptr);
        KRVJournalEventCard card;
        context.wire(&card);
        card.init(QVariant::fromValue(
            json(R"({"event":"Sale","detail_info":[{"description":"MARLBORO","upc":"028200003843"}]})")));
        JournalEventLineRenderer row;
        row.setRowData(card.detailsInfoList()->getItemAt(0));
        card.showItemButton_clickHandler({}, row.lineData());
        auto *browser = context.get<PricebookBrowseController>();
        QVERIFY(browser);
        // The real controller has no list of requests, so its status and the data it holds show
        // that the tap got through.
        QCOMPARE(browser->getStatus(), PricebookBrowseController::BROWSING);
        QCOMPARE(browser->getData().toString(), QStringLiteral("028200003843"));
    }

    void screens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    // Shows one full event (two clips, three item lines, five amounts) in a window of either size
    // and counts what is visible.
    void screens()
    {
        QFETCH(bool, tablet);
        lwtest::QmlTestWindow w(tablet ? QSize(1024, 720) : QSize(400, 720));
        auto *card = w.create<KRVJournalEventCard>("LU.KRVJournalEventCard {}");
        QVERIFY(card);
        // The card is given the window's size by hand, which is what makes the phone and tablet
        // layouts differ.
        card->setSize(w.window().size());
        card->setVisible(true);
        card->init(QVariant::fromValue(json(
            R"({"event":"Sale","transaction_id":"100143","total_amount":"21.44",)"
            R"("tax":"2.40","total":"23.84","tender":[{"Cash":"25.00"},{"Change":"-1.16"}],)"
            R"("datetime":"2026-12-15 14:29:53","business_date":"2026-12-15",)"
            R"("employee":"Zoe Park","register_id":"POS 1","till_id":"2",)"
            R"("video":[{"num":1,"name":"Register 1","paths":["a"]},{"num":2,"paths":["b"]}],)"
            R"("detail_info":[{"description":"DORITOS NACHO 2.75OZ","upc":"028400090858","quantity":1,)"
            R"("each":"2.40","total":"$2.40","warning":[{"A":"age"}]},)"
            R"({"description":"DORITOS NACHO 2.75OZ","upc":"028400090858","quantity":2,"each":"10.72",)"
            R"("total":"$21.44","discounts":[{"amount":"-0.50"}],"warning":[{"V":1},{"C":1}]},)"
            "{\"description\":\"BL ORDER #1234\",\"quantity\":1,\"each\":\"1,234.50\",\"total\":\"$1,234.50\"}]}")));
        // The title is made of the event's name and its transaction id.
        QCOMPARE(card->titleText(), QStringLiteral("Sale #100143"));
        // Grabbing renders the window, so the rows are there to be counted; the picture itself is
        // thrown away.
        w.window().grabWindow();
        QCOMPARE(findAll(card, QStringLiteral("clipRow")).size(), 2);
        QCOMPARE(findAll(card, QStringLiteral("descriptionLabel")).size(), 3);
        // Subtotal, tax, total, cash, change, the two dates, cashier, register and till make ten.
        // The event has no fee, so there is no row for one.
        QCOMPARE(findAll(card, QStringLiteral("fieldName")).size(), 10);
        QCOMPARE(findAll(card, QStringLiteral("bWarning")).size(), 1);
        // Two lines have it for their UPC, the third for its order text, which is also the one
        // line with the bWarning badge.
        QCOMPARE(findAll(card, QStringLiteral("showItemButton")).size(), 3);
        // A field name cut off with dots would still be counted above, so truncation is checked
        // apart and the failure prints the name.
        for (QQuickItem *l : findAll(card, QStringLiteral("fieldName")))
            QVERIFY2(!l->property("isTruncated").toBool(), qPrintable(l->property("text").toString()));
        QTest::qWait(50);
        save(w.window(), QStringLiteral("journal-event-") + (tablet ? "tablet" : "phone"));
        // The item lines, scrolled to the end.
        QQuickItem *scroller = findAll(card, QStringLiteral("eventScroller")).value(0);
        QVERIFY(scroller);
        // The furthest scroll position is the content's height less the view's: 1500 in a view of
        // 600 gives 900. The lower bound of 0 covers content that fits without scrolling.
        scroller->setProperty(
            "contentY", std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
        save(w.window(), QStringLiteral("journal-event-lines-") + (tablet ? "tablet" : "phone"));
        card->close(false);
    }

    // As a new user would: an event of the simulated journal opens with its first clip playing,
    // the second clip is chosen with a tap and plays from the address the back office sent.
    void aNewUsersWalk_data() { screens_data(); }
    void aNewUsersWalk()
    {
        QFETCH(bool, tablet);
        const QString form = tablet ? QStringLiteral("tablet") : QStringLiteral("phone");
        platform::FrameTicker &ticker = platform::FrameTicker::instance();
        lwtest::SimFixture sim;
        // Started before the event is fetched, because the clip addresses in the event are
        // expected to carry the port it returns.
        const quint16 port = sim->startCameras(0);
        QVERIFY(port != 0);
        const QCborMap event = journalEvent(sim, QStringLiteral("101-00143"), 6, QTime(14, 29, 53));
        QVERIFY(!event.isEmpty());
        const QString clips = QStringLiteral("http://127.0.0.1:%1/clips/").arg(port);

        lwtest::QmlTestWindow w(tablet ? QSize(1024, 720) : QSize(400, 720));
        auto *card = w.create<KRVJournalEventCard>("LU.KRVJournalEventCard {}");
        QVERIFY(card);
        card->setSize(w.window().size());
        // The panel is the one built by the card's QML. It gets the fake players before init(), so
        // no real player is asked to open a clip.
        KRVVideoGroup *video = card->videoGroup();
        QVERIFY(video);
        lwtest::FakeMediaPlayers players(nullptr);
        video->setServices(&players, nullptr, nullptr);
        card->setVisible(true);
        card->init(QVariant::fromValue(event));
        // One millisecond past the half-second delay; before that there is no player to look at.
        ticker.advance(501);
        QVERIFY(players.current());
        QCOMPARE(players.current()->loads, QList<QUrl> {QUrl(clips + QStringLiteral("101-00143/1.ts"))});
        players.current()->finishFile();
        QCOMPARE(players.current()->loads.last(), QUrl(clips + QStringLiteral("101-00143/2.ts")));

        const QList<QQuickItem *> chips = findAll(card, QStringLiteral("clipRow"));
        QCOMPARE(chips.size(), 2);
        // A real mouse click in the scene, so a chip covered by another item would not be selected
        // and the index below would stay 0.
        tap(w, chips.at(1));
        QCOMPARE(card->selectedClipIndex(), 1);
        QVERIFY(!players.current()); // stopped at once
        ticker.advance(501);
        QVERIFY(players.current());
        QCOMPARE(players.current()->loads, QList<QUrl> {QUrl(clips + QStringLiteral("101-00143-2/3.ts"))});
        QVERIFY(w.waitForFrame());

        // The panel, its controls and the clip chips are on screen, side by side, not cut off.
        const QRectF window(QPointF(0, 0), QSizeF(w.window().size()));
        QList<QQuickItem *> parts = chips;
        for (const char *name : {"playButton", "pauseButton", "restartButton", "openOutsideButton"})
            parts += findAll(card, QString::fromLatin1(name));
        // Two chips and four controls. findAll() skips hidden items, so a control that is missing
        // or not visible shows up in this count.
        QCOMPARE(parts.size(), 6);
        // Rectangles are taken in scene coordinates, as the parts have different parents.
        // QRectF::intersects asks for a shared area, so neighbours that merely touch pass.
        for (QQuickItem *part : parts) {
            const QRectF r = part->mapRectToScene(part->boundingRect());
            QVERIFY2(window.contains(r), qPrintable(part->objectName()));
            for (QQuickItem *other : parts)
                if (other != part)
                    QVERIFY(!r.intersects(other->mapRectToScene(other->boundingRect())));
        }
        // The summary rows start below the video and the clips, or beside them.
        QQuickItem *media = findAll(card, QStringLiteral("clipsGroup")).value(0);
        QVERIFY(media);
        const QRectF mediaRect = media->mapRectToScene(media->boundingRect());
        const QList<QQuickItem *> fields = findAll(card, QStringLiteral("fieldName"));
        QVERIFY(!fields.isEmpty());
        // Checked against the whole media group and not its single parts, so a row in a gap
        // between the video and the chips fails too.
        for (QQuickItem *f : fields)
            QVERIFY2(!mediaRect.intersects(f->mapRectToScene(f->boundingRect())),
                qPrintable(f->property("text").toString()));
        save(w.window(), QStringLiteral("journal-event-clip-") + form);
        // Scrolled to the lines, the rows still never lie under the video.
        QQuickItem *scroller = findAll(card, QStringLiteral("eventScroller")).value(0);
        QVERIFY(scroller);
        scroller->setProperty(
            "contentY", std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
        QVERIFY(w.waitForFrame());
        // Measured again after scrolling, since the group may have moved with the content.
        const QRectF scrolled = media->mapRectToScene(media->boundingRect());
        for (QQuickItem *f : fields) {
            const QRectF r = f->mapRectToScene(f->boundingRect());
            // A row scrolled out of the window may share coordinates with the media group without
            // being seen, so just the rows still on screen have to keep clear of it.
            QVERIFY2(!r.intersects(window) || !scrolled.intersects(r), qPrintable(f->property("text").toString()));
        }
        card->close(false);
        // The last player may have been deleted by the close or still exist in the closed state;
        // both mean that nothing plays on.
        QVERIFY(players.made.last().isNull() || players.made.last()->closed);
        QVERIFY(!video->hasItem());
    }

private:
    /** Loads a rights list that denies the station-level item setup. */
    void denyItemRight(lwtest::SimFixture &sim)
    {
        // One component entry is enough for the denial. The permissions list is sent empty.
        QCborMap denied;
        denied.insert(QStringLiteral("path"), QStringLiteral("/htdocs/PriceBook/ItemSetup/StationItemSetup.php"));
        denied.insert(QStringLiteral("allowed"), false);
        QCborMap rights;
        rights.insert(QStringLiteral("permissions"), QCborArray());
        rights.insert(QStringLiteral("components"), QCborArray {denied});
        // Scripted before load(), which sends the request this reply answers.
        sim->script(QStringLiteral("/app.php/api/users/rightslist.json"), sim::SimReply::envelope(rights));
        brenlo::Service service;
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        UserProfileController profile(nullptr);
        profile.currentUser()->setAccount_id(QStringLiteral("1001"));
        // The controller is local and gone on return, yet the denial it loaded still holds for the
        // card in showItem(); init() clears it before the next row.
        UMController um(&service, &profile);
        QSignalSpy loaded(&um, &UMController::loaded);
        um.load();
        // The answer needs both the event loop, run by qWaitFor, and frames, which pass by hand in
        // manual mode.
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !loaded.isEmpty();
            },
            15000));
        // Makes sure the rights were taken in; otherwise the expected silence in showItem() would
        // be tested against no denial at all.
        QCOMPARE(loaded.at(0).at(0).toInt(), 1);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it,
// at the end, for its slots to be found.
LW_TEST_MAIN(TestKRVJournalEventCard)
#include "tst_krvjournaleventcard.moc"

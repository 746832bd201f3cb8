// The receive-purchases screen and the two invoice rows against the simulated EDI host: the busy
// bar and the time of the last load, the error text of a failed load, the time re-read every 10 s,
// the summary's refresh, a new invoice with and without the receiving right, the row colours and
// vendor names, and buttons that act on the press without reaching the list.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "app/views/invoices/InvoiceItemItemRenderer.h"
#include "app/views/invoices/InvoiceItemRenderer.h"
#include "app/views/invoices/ReceivePurschasesView.h"
#include "app/views/locations/LocationMenuView.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// Server path that the tests count requests on and script failures for.
const QString Soap = QStringLiteral("/soap/InventoryService.php");

// Depth-first search through the visual tree rather than QObject children, because delegates made
// by a ListView hang under its content item. The root itself is not tested. Returns null when
// nothing matches, so callers that are unsure check the result first.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        // A child is compared before its subtree is entered, so of two items with the same
        // objectName on one branch the outer one wins.
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

// Collects every item of type T below root, in the order of childItems() with a parent ahead of
// its descendants. That order is what first() relies on in the tests.
template<class T> QList<T *> itemsUnder(QQuickItem *root)
{
    QList<T *> out;
    for (QQuickItem *child : root->childItems()) {
        if (auto *t = qobject_cast<T *>(child))
            out << t;
        // The search goes on below a match too, so nested items of the same type are all found.
        out << itemsUnder<T>(child);
    }
    return out;
}

} // namespace

// Each test gets a new window and application context from init(), while the simulated server
// lives for the whole run. Time is driven by hand through the ticker, and bus traffic is recorded
// in messages and cards for the tests to compare.
class TestReceivePurchases : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Owns the window and the context behind it. The accessors below go through it, so they work
    // only between init() and cleanup().
    std::unique_ptr<lwtest::QmlTestWindow> w;
    // A process-wide singleton. init() switches it to manual stepping and cleanup() must switch it
    // back.
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    // Busy bar traffic in order of arrival: "show", "show fog" or "hide".
    QStringList messages;
    QList<CardNavigationEvent> cards;

    Model *model() { return w->context().model(); }
    brenlo::Service *service() { return w->context().service(); }
    platform::MessageBus &bus() { return w->context().bus(); }
    InvoicesController *invoices() { return w->context().get<InvoicesController>(); }

    // Waits in real time for replies while stepping the manual ticker on every poll. Without the
    // step, work that waits for a frame would never run and the condition could not come true.
    // Returns false if the time runs out, 10 s by default, so callers wrap it in QVERIFY.
    bool settle(const std::function<bool()> &done, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            ms);
    }
    // Needs both conditions: an empty queue alone would also hold before any request was made, and
    // a valid load time alone says nothing about other requests still running.
    bool loaded()
    {
        return settle([&] {
            return invoices()->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                && service()->queue().isEmpty();
        });
    }
    // Makes a location with just an id the selected one. The controllers react to the change by
    // loading that location's pending invoices, as loaded() in init() and the location test depend
    // on.
    void select(const QString &id)
    {
        auto *loc = new LocationModel(model());
        loc->setId(id);
        model()->setSelectedLocation(loc);
    }
    // Fills in the window size for %W and %H wherever they occur, so the same QML fits the phone
    // and the tablet size. The parameter is taken by value because replace() edits in place.
    QByteArray sized(QByteArray qml) const
    {
        return qml.replace("%W", QByteArray::number(w->window().width()))
            .replace("%H", QByteArray::number(w->window().height()));
    }
    // Creates the QML object and makes sure it is wired to the context exactly once: an object
    // that is already wired is left as it is. A null result is passed on to the caller.
    template<class T> T *make(const QByteArray &qml)
    {
        auto *o = w->create<T>(sized(qml));
        if (o && !w->context().isWired(o))
            w->context().wire(o);
        return o;
    }
    // Does nothing unless the folder is set, so normal runs neither wait nor write files. The
    // suffix keeps phone and tablet pictures of the same name apart.
    void shot(const char *name)
    {
        // Screenshots for a look at the screens: LW_SHOTS=folder.
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        if (dir.isEmpty())
            return;
        // Lets pending frame work run and gives the scene graph real time to draw before the
        // window is grabbed.
        ticker.step(2);
        QTest::qWait(50);
        const QString suffix = qEnvironmentVariableIsSet("LW_TABLET") ? "-tablet" : "-phone";
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + suffix + ".png"));
    }

private slots:
    void initTestCase()
    {
        // The server has to be up first, because the SOAP namespace set next is derived from its
        // base URL.
        sim = std::make_unique<lwtest::SimFixture>();
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim->baseUrl()));
    }
    // The namespace is static state that would otherwise outlive this test class.
    void cleanupTestCase() { SoapDocTemplates::setServiceNamespace(QString()); }
    // Brings server, ticker and rights back to a known state, then builds a signed-in context with
    // location 103 loaded. Tests therefore start with five pending invoices and an empty request
    // log.
    void init()
    {
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        // The ticker is made manual before the window exists, so timers started by the context or
        // a screen follow the test's clock from the start.
        ticker.reset();
        ticker.setManual(true);
        // Rights are kept statically, so a denial left by one test would change what newInvoice()
        // does in the next.
        UMController::reset();
        // The server is shared by all tests: scripted replies, logged requests and delays from an
        // earlier one must not carry over.
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim->server().setDelay(0);
        const QSize size = qEnvironmentVariableIsSet("LW_TABLET") ? QSize(1280, 800) : QSize(540, 960);
        w = std::make_unique<lwtest::QmlTestWindow>(size);
        model()->setAccountUrl(sim->baseUrl());
        w->context().get<ServiceConfig>()->setEdi_api_url(sim->baseUrl());
        service()->setAuthType(QStringLiteral("bearer"));
        service()->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        messages.clear();
        cards.clear();
        // Subscribed before the first load, so messages also covers anything sent while the
        // context starts up.
        bus().subscribe<ShowBusyIndicatorMessage>(this, [this](const ShowBusyIndicatorMessage &m) {
            messages << (m.fog ? QStringLiteral("show fog") : QStringLiteral("show"));
        });
        bus().subscribe<HideBusyIndicatorMessage>(
            this, [this](const HideBusyIndicatorMessage &) { messages << QStringLiteral("hide"); });
        bus().subscribe<CardNavigationEvent>(this, [this](const CardNavigationEvent &e) { cards << e; });
        select(QStringLiteral("103"));
        QVERIFY(loaded());
        // The load just made is dropped from the log, so the request counts in the tests cover
        // only what they trigger themselves.
        sim->server().clearRequests();
    }
    void cleanup()
    {
        // The bus belongs to the context, so the subscriptions are removed and the requests
        // cancelled before w.reset() destroys it.
        bus().unsubscribeAll(this);
        service()->cancelAll();
        w.reset();
        ticker.setManual(false);
        UMController::reset();
    }

    void busyAndTime()
    {
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        QVERIFY(view);
        QCOMPARE(view->statusText(), QString());
        view->setViewData(Localization::text("receive_purchases"));
        QCOMPARE(view->statusText(), QStringLiteral("Receive Purchases"));
        QCOMPARE(view->backButtonTitle(), QStringLiteral("Summary"));
        // Before getRefreshed() is called the stored time is still unset, although the controller
        // already has one from the load in init().
        QVERIFY(!view->refreshed().isValid());
        // Opening loads nothing; it shows what the controller holds.
        QCOMPARE(sim->server().requestsTo(Soap).size(), 0);
        QCOMPARE(view->pendingInvoices()->length(), 5);
        QCOMPARE(messages, QStringList()); // nothing of its own loads: another screen's busy bar stays
        QVERIFY(view->getRefreshed().isValid());
        QVERIFY(view->refreshedText().startsWith("Updated "));

        // A refresh of the shell reloads while the view shows: busy, no time, an empty list.
        sim->server().setDelay(200);
        // The 200 ms delay keeps the reply out long enough to see the busy state. Clearing the
        // messages leaves only those of this reload.
        messages.clear();
        bus().dispatch(RefreshDataMessage());
        // One step is enough for the screen to turn busy, so the checks below run while the
        // request is still waiting for its reply.
        ticker.step();
        QVERIFY(view->busy());
        QVERIFY(messages.contains("show"));
        QVERIFY(!view->getRefreshed().isValid());
        QCOMPARE(view->refreshedText(), QString());
        QCOMPARE(view->pendingInvoices()->length(), 0);
        QVERIFY(settle([&] { return !view->busy(); }));
        sim->server().setDelay(0);
        QCOMPARE(messages.last(), QStringLiteral("hide"));
        QVERIFY(!messages.contains("show fog"));
        QVERIFY(view->getRefreshed().isValid());
        QCOMPARE(view->pendingInvoices()->length(), 5);
        // Exactly one request for the refresh: two would mean that the screen and the controller
        // both reloaded.
        QCOMPARE(sim->server().requestsTo(Soap).size(), 1);
        QVERIFY(!view->loadFailed());

        // Rows show the invoices with their vendor's colour table.
        QVERIFY(settle([&] { return itemsUnder<InvoiceItemRenderer>(view).size() >= 3; }));
        const auto rows = itemsUnder<InvoiceItemRenderer>(view);
        QCOMPARE(rows.first()->idText(), QStringLiteral("EDI-10301"));
        // 10301 is an EDI invoice, so it takes the EDI colour from the table in
        // typeColours_data().
        QCOMPARE(rows.first()->typeColor(), QColor(0x6A69FA));
        QVERIFY(rows.first()->amountText().contains("412.5"));
    }

    // The screen hides only the busy bar it showed: its wiring, other groups' requests and its
    // unwiring leave another screen's bar alone; its own load shows the bar and hides it once.
    void hidesOnlyItsOwnBusyBar_data()
    {
        // ownLoad starts a load of the pending list while the screen is wired; unwiredDuringIt
        // takes the screen away before the reply arrives. The expected list holds the messages
        // after repeated shows are merged.
        QTest::addColumn<bool>("ownLoad");
        QTest::addColumn<bool>("unwiredDuringIt");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no load of its own") << false << false << QStringList();
        QTest::newRow("its own load") << true << false << QStringList {"show", "hide"};
        QTest::newRow("unwired during its own load") << true << true << QStringList {"show", "hide"};
    }
    void hidesOnlyItsOwnBusyBar()
    {
        QFETCH(bool, ownLoad);
        QFETCH(bool, unwiredDuringIt);
        QFETCH(QStringList, expected);
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        // Requests of another group: an invoice's lines, as the invoice card loads them.
        invoices()->loadInvoiceDetails(invoices()->pendingList().first());
        // The lines must have finished loading before the screen's own load begins, so a bar shown
        // by mistake for them would appear in the first case.
        QVERIFY(settle([&] { return service()->queue().isEmpty(); }));
        if (ownLoad) {
            sim->server().setDelay(200);
            invoices()->loadPendingInvoices();
            // Waits until the screen is really busy. Otherwise the third case could unwire it
            // before it had shown the bar, and there would be nothing to hide.
            QVERIFY(settle([&] { return view->busy(); }));
            if (!unwiredDuringIt)
                QVERIFY(settle([&] { return !view->busy() && service()->queue().isEmpty(); }));
        }
        // In the third case the reply is still outstanding here, so the "hide" has to come from
        // the unwiring itself.
        w->context().unwire(view);
        // Lets the late reply arrive before counting, so a second "hide" caused by it would be
        // noticed.
        QVERIFY(settle([&] { return service()->queue().isEmpty(); }));
        sim->server().setDelay(0);
        // Each status change while busy shows the bar again: those repeats count as one.
        QStringList got;
        // Only a "show" directly after a "show" is dropped: show, show, hide becomes show, hide.
        // Two hides in a row both stay and fail the comparison, which is how hiding more than once
        // is caught.
        for (const QString &m : std::as_const(messages))
            if (m != QLatin1String("show") || got.isEmpty() || got.last() != m)
                got << m;
        QCOMPARE(got, expected);
    }

    // A row names its invoice's vendor once the location's vendors are known (also after the row
    // was made); a vendor outside the location's list shows none.
    void rowsNameTheirVendor()
    {
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        QVERIFY(settle([&] { return itemsUnder<InvoiceItemRenderer>(view).size() == 5; }));
        // Looks the row up anew on each call instead of keeping a pointer, since the list may
        // rebuild its delegates when data changes.
        auto row = [&](const QString &id) -> InvoiceItemRenderer * {
            for (InvoiceItemRenderer *r : itemsUnder<InvoiceItemRenderer>(view))
                if (r->idText() == id)
                    return r;
            return nullptr;
        };
        QVERIFY(row("EDI-10301"));
        QCOMPARE(row("EDI-10301")->vendorText(), QString()); // no vendors before a sign-in

        // Signs in by hand with a token issued by the simulated server, since this test has no
        // login step and the vendor request needs one.
        auto *auth = w->context().get<AuthController>();
        auto *token = new AuthToken(auth->authData());
        token->setAccess_token(sim->server().issueToken(sim->server().demoEmail()));
        auth->authData()->setToken(token);
        VendorsController *vendors = view->vendorsController();
        QVERIFY(vendors);
        vendors->loadVendors();
        QVERIFY(settle([&] { return vendors->requestsInFlight() == 0; }));
        // The row was made before the vendors arrived, so it must update its text by itself.
        QCOMPARE(row("EDI-10301")->vendorText(), QStringLiteral("Keystone Beverage"));
        // The id contains & and angle brackets, so finding the row also shows that they reach
        // idText() as plain characters.
        QCOMPARE(row("A&B <10302>")->vendorText(), QString()); // 504 is not one of location 103's vendors
        shot("receive-purchases");
        auth->authData()->setToken(new AuthToken(auth->authData()));
    }

    // The location summary's refresh reloads the list as well, and the screen follows a change of
    // location while it shows.
    void summaryRefreshAndLocationChange()
    {
        // Both the screen and the summary are wired here, yet the refresh must cost a single
        // request for the list.
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        LocationMenuView summary;
        w->context().wire(&summary);
        summary.loadData();
        QVERIFY(loaded());
        QCOMPARE(sim->server().requestsTo(Soap).size(), 1);
        QCOMPARE(view->pendingInvoices()->length(), 5);
        // The summary is a local object, so it has to leave the context before it goes out of
        // scope.
        w->context().unwire(&summary);

        select(QStringLiteral("101"));
        // Waiting for busy first matters: a check for "not busy with a valid time" alone could
        // pass at once on the state left by location 103.
        QVERIFY(settle([&] { return view->busy(); }));
        QVERIFY(settle([&] { return !view->busy() && view->getRefreshed().isValid(); }));
        // Four invoices for location 101 against five for 103, so a list left over from the old
        // location fails here.
        QCOMPARE(view->pendingInvoices()->length(), 4);
        QCOMPARE(
            qobject_cast<InvoiceModel *>(view->pendingInvoices()->getItemAt(0).value<QObject *>())->invoiceVO()->id(),
            QStringLiteral("EDI-10101"));
    }

    void failedLoadShowsTheErrorText()
    {
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        // The scripted error answers one request. The second load further down gets the server's
        // normal reply.
        sim->server().script(Soap, sim::SimReply::error(500, "down"));
        invoices()->loadPendingInvoices();
        // A failed load ends with a valid time as well, so the time alone does not tell success
        // from failure; loadFailed() does.
        QVERIFY(settle([&] { return view->getRefreshed().isValid() && !view->busy(); }));
        QVERIFY(view->loadFailed());
        QQuickItem *label = named(view, "emptyLabel");
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Could not load the pending invoices."));
        QVERIFY(!named(view, "pendingInvoicesList")->isVisible());
        QVERIFY(!named(view, "refreshedLabel")->isVisible());
        shot("receive-purchases-error");

        // A later success must clear the failure: the error label goes and the list comes back.
        invoices()->loadPendingInvoices();
        QVERIFY(settle([&] { return view->getRefreshed().isValid() && !view->busy(); }));
        QVERIFY(!view->loadFailed());
        QVERIFY(!label->isVisible());
        QVERIFY(named(view, "pendingInvoicesList")->isVisible());
    }

    void timeReReadEvery10Seconds()
    {
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        QSignalSpy update(view, &ReceivePurschasesView::refreshedUpdate);
        // The clock is moved by hand. 9900 ms stays just short of the interval, 200 more makes
        // 10100 and fires once, and another 10000 makes 20100 and fires the second time.
        ticker.advance(9900);
        QCOMPARE(update.size(), 0);
        ticker.advance(200);
        QCOMPARE(update.size(), 1);
        ticker.advance(10000);
        QCOMPARE(update.size(), 2);
        // Unwired, the timer is gone.
        w->context().unwire(view);
        // Three more intervals pass; a timer that was still running would raise the count to 5.
        ticker.advance(30000);
        QCOMPARE(update.size(), 2);
    }

    void openAndNewInvoice()
    {
        auto *view = make<ReceivePurschasesView>("LU.ReceivePurschasesView { width: %W; height: %H }");
        // Rows count from zero, so this is the second invoice of the list.
        view->pressRow(1);
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards[0].type, CardNavigationEvent::NAVIGATE_INVOICE);
        QCOMPARE(qobject_cast<InvoiceModel *>(cards[0].data.value<QObject *>())->invoiceVO()->id(),
            QStringLiteral("A&B <10302>"));

        // With the right (no rights list denies it): a new invoice.
        view->newInvoice();
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[1].type, CardNavigationEvent::NAVIGATE_INVOICE);
        // Invalid data is what marks a new invoice. The same event type carries the model when an
        // existing one is opened.
        QVERIFY(!cards[1].data.isValid());

        // After a failed rights load every right is denied: the permission request instead.
        UserProfileController profile(nullptr);
        // The profile is declared first so that it outlives the controller that points to it. The
        // result of the load reaches the screen through static rights state, which cleanup()
        // resets.
        UMController rights(service(), &profile);
        QSignalSpy rightsLoaded(&rights, &UMController::loaded);
        rights.load();
        // loaded is emitted after a failure too, so the test can wait for it here.
        QVERIFY(settle([&] { return !rightsLoaded.isEmpty(); }));
        view->newInvoice();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards[2].type, CardNavigationEvent::PERMISSION_REQUEST);
        QCOMPARE(cards[2].data.toStringList(), QStringList {"Data Entry > Related Components > Inventory.Receiving"});
        // Opening a listed invoice needs no right.
        view->pressRow(0);
        // The denial applies only to creating invoices; the row still navigates.
        QCOMPARE(cards.size(), 4);
        QCOMPARE(cards[3].type, CardNavigationEvent::NAVIGATE_INVOICE);
    }

    void typeColours_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QColor>("color");
        QTest::newRow("EDI") << "EDI" << QColor(0x6A69FA);
        QTest::newRow("DPS") << "DPS" << QColor(0xFF991F);
        QTest::newRow("PDA") << "PDA" << QColor(0x4AB236);
        QTest::newRow("CM") << "CM" << QColor(0x6EB7FD);
        QTest::newRow("MANUAL") << "MANUAL" << QColor(0xFB6D86);
        // A code without an entry of its own falls back to the same colour as an invoice with no
        // type.
        QTest::newRow("another code") << "RTN" << QColor(0x336699);
        QTest::newRow("none") << QString() << QColor(0x336699);
    }
    void typeColours()
    {
        QFETCH(QString, type);
        QFETCH(QColor, color);
        // Only the width is given, so the height checked below is the row's own.
        auto *row = make<InvoiceItemRenderer>("LU.InvoiceItemRenderer { width: %W }");
        InvoiceModel invoice;
        invoice.invoiceVO()->setType(type);
        invoice.invoiceVO()->setId("X-1");
        // Passed as a QObject pointer, the form in which list items arrive, so the row has to cast
        // it back to an invoice.
        row->setRowData(QVariant::fromValue(static_cast<QObject *>(&invoice)));
        QCOMPARE(row->typeColor(), color);
        QCOMPARE(row->typeText(), type);
        // The height scales with the row's dp factor: 88 at a factor of 1, 176 at 2.
        QCOMPARE(row->height(), 88.0 * row->property("dp").toDouble());
        // Later edits of the header reach the row; other data shows an empty row.
        invoice.invoiceVO()->setId("X-2");
        QCOMPARE(row->idText(), QStringLiteral("X-2"));
        // A value that is no invoice must clear the text and the colour left by the previous one,
        // as happens when a row is reused.
        row->setRowData(QVariant::fromValue(QStringLiteral("no invoice")));
        QCOMPARE(row->idText(), QString());
        QCOMPARE(row->typeColor(), QColor(0x336699));
    }

    void lineButtons_data()
    {
        // Each case names the button to press, the delete right, and the actions the host should
        // receive. Without the right the press must yield no action and still not count as a tap
        // on the row.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("allowDelete");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("edit") << "editButton" << false << QStringList {"editItem"};
        QTest::newRow("remove") << "removeButton" << true << QStringList {"removeItem"};
        QTest::newRow("remove without the right") << "removeButton" << false << QStringList();
    }
    void lineButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, allowDelete);
        QFETCH(QStringList, actions);
        // The host stands in for the invoice card: it records the action of each itemAction event
        // and counts clicks that get past the buttons. The MouseArea lies at z -1, below the row's
        // own content, so it sees only presses that nothing above it accepts. The array is
        // replaced with concat() because pushing into it would not signal a change.
        auto *host = make<QQuickItem>(R"(
            Item {
                id: host
                width: %W; height: %H
                property var actions: []
                property int taps: 0
                signal itemAction(B.itemActionEvent event)
                onItemAction: event => host.actions = host.actions.concat([event.action])
                ListView {
                    objectName: "lines"
                    anchors.fill: parent
                    currentIndex: -1
                    model: 1
                    delegate: LU.InvoiceItemItemRenderer {
                        width: ListView.view.width
                        MouseArea { z: -1; anchors.fill: parent; onClicked: { host.taps++; ListView.view.currentIndex = 0 } }
                    }
                }
            })");
        QVERIFY(host);
        QVERIFY(settle([&] { return !itemsUnder<InvoiceItemItemRenderer>(host).isEmpty(); }));
        InvoiceItemItemRenderer *row = itemsUnder<InvoiceItemItemRenderer>(host).first();
        InvoiceItemModel line;
        line.itemVO()->setUpc("070847811169");
        line.itemVO()->setName("Milk & Cream <1 qt>");
        line.itemVO()->setCost(1.6);
        // A negative quantity must keep its sign in the text.
        line.itemVO()->setCaseQuantity(-2);
        row->setRowData(QVariant::fromValue(static_cast<QObject *>(&line)));
        row->setAllowDelete(allowDelete);
        QCOMPARE(row->nameText(), QStringLiteral("Milk & Cream <1 qt>"));
        QCOMPARE(row->qtyText(), QStringLiteral("-2"));
        // The row follows later edits of the line without being given its data again.
        line.itemVO()->setCaseQuantity(3);
        QCOMPARE(row->qtyText(), QStringLiteral("3"));

        QQuickItem *b = named(row, button);
        QVERIFY(b);
        // The centre of the button in scene coordinates, which are also the window coordinates
        // that mouseClick() expects.
        const QPoint at = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        // A real click through the window rather than a direct call, since the test is about which
        // item takes the press.
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, at);
        ticker.step();
        QStringList got;
        for (const QVariant &a : host->property("actions").toList())
            got << a.toString();
        QCOMPARE(got, actions);
        // Zero taps in all three cases: even a remove press that is refused stops at the row.
        QCOMPARE(host->property("taps").toInt(), 0);
        QCOMPARE(named(host, "lines")->property("currentIndex").toInt(), -1);
    }
};

// Supplies the program's entry point. The moc file included after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
LW_TEST_MAIN(TestReceivePurchases)
#include "tst_receivepurchases.moc"

// The invoice card against the simulated back office: a new invoice's header (vendor, date,
// method of payment), its save with the duplicate check and every outcome, a pending invoice's
// lines reloaded at each opening, removal by right, accept and reject asked first, a card hidden
// while its operation runs, a double press, scans through the price book, and the user without
// the receiving right refused by the back office.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "app/views/invoices/EditInvoiceCard.h"
#include "app/views/invoices/EditInvoiceItemCard.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// The two paths by which requests are counted and replies scripted: checks, uploads and the
// pending list use Soap, accept and reject use Report.
const QString Soap = QStringLiteral("/soap/InventoryService.php");
const QString Report = QStringLiteral("/reports/Store/Invoice/InvoiceEDIReport.php");
// Given to the card as its clock, so default dates and the texts made from them are the same on
// every run.
const QDateTime Now(QDate(2026, 12, 21), QTime(9, 15));

/** A price book that hands out pending selections and settles them when the test says. */
class FakePicker : public QObject, public IItemPicker
{
public:
    QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &context) override
    {
        // Notes what was asked and hands back an unsettled value, so a test can look at the card
        // while the pick is open and then call applyResult or reject. Each new call replaces
        // pending, so earlier values can no longer be settled from here.
        asked.append(data.toString());
        contexts.append(context.toMap());
        pending = QSharedPointer<brenlo::AsyncValue>::create();
        return pending;
    }
    QStringList asked;
    QList<QVariantMap> contexts;
    QSharedPointer<brenlo::AsyncValue> pending;
};

// Wraps a result in the envelope the SOAP client expects. Both arguments go in unescaped and must
// be valid XML as they stand. Data functions run after initTestCase, so the namespace used here is
// already the one set for the test server.
sim::SimReply soapReply(const QString &operation, const QString &result)
{
    const QString text = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                         "\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\""
        + SoapDocTemplates::serviceNamespace() + "\"><SOAP-ENV:Body><ns1:" + operation + "><ns1:Result>" + result
        + "</ns1:Result></ns1:" + operation + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return sim::SimReply::raw(text.toUtf8(), "text/xml; charset=utf-8");
}

// Searches the visual tree depth first and returns the first match, or null. It follows childItems
// and not QObject ownership, because the two trees can differ for items made in QML.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

/** The callout panel on show (each callout has one; the closed ones are hidden). */
QQuickItem *shownPanel(QQuickItem *root)
{
    // Several callouts share the object name, so visibility decides. isVisible is also false for
    // an item whose ancestor is hidden, which rules out panels inside a closed callout.
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == QLatin1String("panel") && child->isVisible())
            return child;
        if (QQuickItem *found = shownPanel(child))
            return found;
    }
    return nullptr;
}

// Scene coordinates let items with different parents be compared, such as a callout's panel with a
// button of the card.
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestEditInvoiceCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Built anew by init() and destroyed by cleanup(), and with it the context that holds the
    // model, the service and the controllers. Pointers taken from it must not be kept from one
    // test to the next.
    std::unique_ptr<lwtest::QmlTestWindow> w;
    // One ticker serves the whole process. init() makes it manual, so from then on animations move
    // only when a test calls step() or advance(), and cleanup() gives it back.
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    lwtest::RecordingDialogs dialogs;
    FakePicker picker;
    QList<CardNavigationEvent> cards;
    QStringList scanRequests;
    EditInvoiceCard *card = nullptr;

    Model *model() { return w->context().model(); }
    brenlo::Service *service() { return w->context().service(); }
    InvoicesController *invoices() { return w->context().get<InvoicesController>(); }

    // Steps the ticker before each check. It stands still in manual mode, so work that waits for a
    // frame would otherwise never finish. qWaitFor handles events in between, which lets network
    // replies arrive.
    bool settle(const std::function<bool()> &done, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            ms);
    }
    // Asks for both an empty queue and an idle card, because one press can cover several requests
    // in a row, such as check, upload and reload. It needs the card, so init() waits with a
    // condition of its own.
    bool idle()
    {
        return settle([&] { return service()->queue().isEmpty() && !card->busy(); });
    }
    // Takes a token straight from the server instead of going through a sign-in screen. The
    // location is set last, so a load set off by the change already carries the new user's token.
    void signIn(const QString &email, const QString &locationId)
    {
        const QString token = sim->server().issueToken(email);
        service()->setAuthType(QStringLiteral("bearer"));
        service()->setAuthorizationToken(token);
        AuthData *auth = w->context().authController()->authData();
        auto *t = new AuthToken(auth);
        t->setAccess_token(token);
        auth->setToken(t);
        auto *loc = new LocationModel(model());
        loc->setId(locationId);
        model()->setSelectedLocation(loc);
    }
    /** Loads this user's rights class-wide, as a sign-in does. */
    void rightsOf(const QString &email)
    {
        // A service of its own, with its own token, keeps the window's sign-in untouched. The
        // rights outlive these locals because they are held class-wide, and init() and cleanup()
        // reset them.
        brenlo::Service rights;
        rights.setEndpoint(sim->baseUrl());
        rights.setAuthType(QStringLiteral("bearer"));
        rights.setAuthorizationToken(sim->server().issueToken(email));
        UserProfileController profile(nullptr);
        // The profile needs the account id, and tests know a user by email, so it is looked up in
        // the server's accounts. An unknown email leaves the id unset.
        for (const QCborValue &a : sim->server().data(QStringLiteral("accounts")).toArray())
            if (a.toMap().value(QStringLiteral("email")).toString() == email)
                profile.currentUser()->setAccount_id(a.toMap().value(QStringLiteral("account_id")).toString());
        UMController um(&rights, &profile);
        QSignalSpy loaded(&um, &UMController::loaded);
        um.load();
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        QCOMPARE(loaded.at(0).at(0).toInt(), 1);
    }
    // Reads the present services, changes two of them and sets the whole again, so the rest stays
    // as wired. Without native dialogs the card puts its questions through signals such as
    // confirmationRequested and datePopUpRequested.
    void useDialogs(bool native)
    {
        EditInvoiceCard::Services s = card->services();
        s.dialogs = native ? &dialogs : nullptr;
        s.picker = &picker;
        card->setServices(s);
    }
    // Every operation goes to the same path, so each is recognised by its name in the request body
    // and listed in order of arrival. A request that names none of the four is left out, so a
    // further operation has to be added to the list to be seen.
    QStringList soapOperations()
    {
        QStringList out;
        for (const sim::SimRequest &r : sim->server().requestsTo(Soap))
            for (const char *op : {"ExistsPendingInvoice", "UploadInvoiceExt", "getInvoice", "getPending"})
                if (r.body.contains(op))
                    out << QString::fromLatin1(op);
        return out;
    }
    // Texts only; tests that care about colour or duration read the recorded toasts themselves.
    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : dialogs.toasts)
            out << t.text;
        return out;
    }
    // Looked up anew by id because each reload of the list builds new InvoiceModel objects. Null
    // means no longer pending, which tests use as the sign that a decision was taken.
    InvoiceModel *pending(const QString &id)
    {
        for (InvoiceModel *m : invoices()->pendingList())
            if (m->invoiceVO()->id() == id)
                return m;
        return nullptr;
    }
    // The line is a child of the invoice and is freed with it. It starts with two cases of six
    // units; the editor tests count on these numbers when they check that nothing was changed.
    InvoiceItemModel *addLine(InvoiceModel *invoice, const QString &upc, double cost)
    {
        auto *l = new InvoiceItemModel(invoice);
        l->itemVO()->setUpc(upc);
        l->itemVO()->setVin(QStringLiteral(""));
        l->itemVO()->setCost(cost);
        l->itemVO()->setCaseQuantity(2);
        l->itemVO()->setUnitInCase(6);
        invoice->setLines(invoice->lines() << l);
        return l;
    }
    // A new invoice with a vendor, a number and today's date, ready to save.
    void newInvoice(const QString &number, const QDateTime &date = Now)
    {
        // The order matters: choosing a different vendor drops the lines, so the vendor is set
        // before the line is added.
        card->showInvoice(nullptr);
        card->chooseVendor(QVariantMap {{"id", "501"}, {"name", "Keystone Beverage"}});
        card->commitNumber(number);
        card->setChosenDate(date);
        addLine(card->invoiceModel(), QStringLiteral("018200007866"), 10.42);
    }
    // Clicks the middle of the item through the window instead of calling a handler, so an item
    // covered by another fails the test. A failed QVERIFY2 leaves just this helper: the test is
    // marked as failed, but its remaining steps still run.
    void tap(QQuickItem *root, const QString &name)
    {
        QQuickItem *b = named(root, name);
        QVERIFY2(b && b->isVisible(), qPrintable(name));
        const QPoint at = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, at);
        ticker.step();
    }
    // Keys typed into a field that keeps the focus afterwards.
    void type(QQuickItem *root, const QString &name, const QString &text)
    {
        QQuickItem *field = named(root, name);
        QVERIFY2(field, qPrintable(name));
        // Key events and active focus need an active window, which the platform grants with some
        // delay.
        w->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&w->window()));
        tap(root, name);
        ticker.step(2);
        // The focus sits on an item inside the named field, hence the question about ancestry and
        // not a comparison with the field itself.
        QVERIFY(w->window().activeFocusItem() && field->isAncestorOf(w->window().activeFocusItem()));
        // With the old text selected the first key replaces it; otherwise the new characters would
        // be added to what the field already shows.
        QMetaObject::invokeMethod(field, "selectAll");
        // Keys are sent one by one through toLatin1, so the text must stay within Latin-1.
        for (const QChar c : text)
            QTest::keyClick(&w->window(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
    }
    // Sized to the window like the card, so clicks are worked out the same way in the phone and
    // the tablet size.
    EditInvoiceItemCard *makeEditor()
    {
        return w->create<EditInvoiceItemCard>(QByteArray("LU.EditInvoiceItemCard { width: ")
            + QByteArray::number(w->window().width()) + "; height: " + QByteArray::number(w->window().height()) + " }");
    }
    void shot(const char *name)
    {
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        if (dir.isEmpty())
            return;
        ticker.step(2);
        // Brings running animations to their end; the short real wait that follows lets the window
        // draw the result before it is grabbed.
        ticker.advance(1000);
        QTest::qWait(50);
        // Keeps the pictures of a phone run and a tablet run apart when both go to one folder.
        const QString suffix = qEnvironmentVariableIsSet("LW_TABLET") ? "-tablet" : "-phone";
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + suffix + ".png"));
    }

private slots:
    void initTestCase()
    {
        // One server serves all tests of the class. The SOAP namespace is derived from its
        // address, so it can be set only once the server is up.
        sim = std::make_unique<lwtest::SimFixture>();
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim->baseUrl()));
    }
    void cleanupTestCase() { SoapDocTemplates::setServiceNamespace(QString()); }
    void init()
    {
        // The tests compare English texts and dates such as "12/21/2026" literally, so the
        // language is fixed first.
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        ticker.reset();
        ticker.setManual(true);
        UMController::reset();
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim->server().setDelay(0);
        // Every test starts from the fixed pending lists: no uploads, no decisions of earlier ones.
        for (const char *kept : {"lwReceivedInvoices", "lwPendingUploads", "lwInvoiceDecisions", "lwUploadedInvoices"})
            sim->server().setProperty(kept, QVariant());
        dialogs = {};
        picker.asked.clear();
        picker.contexts.clear();
        picker.pending.reset();
        cards.clear();
        scanRequests.clear();
        // With LW_TABLET set the same tests run against the wide window.
        const QSize size = qEnvironmentVariableIsSet("LW_TABLET") ? QSize(1280, 800) : QSize(540, 960);
        w = std::make_unique<lwtest::QmlTestWindow>(size);
        // The addresses must be in place before signIn(), since loads may begin as soon as there
        // is a location.
        model()->setAccountUrl(sim->baseUrl());
        w->context().get<ServiceConfig>()->setEdi_api_url(sim->baseUrl());
        signIn(sim->server().demoEmail(), QStringLiteral("103"));
        w->context().bus().subscribe<CardNavigationEvent>(this, [this](const CardNavigationEvent &e) { cards << e; });
        w->context().bus().subscribe<ScanBarcodeEvent>(
            this, [this](const ScanBarcodeEvent &e) { scanRequests << e.type; });
        // The first load of the pending list has to be over before the card is made. Otherwise its
        // request could arrive after the recorder is cleared below and upset the counts.
        QVERIFY(settle([&] {
            return invoices()->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                && service()->queue().isEmpty();
        }));
        card = w->create<EditInvoiceCard>(QByteArray("LU.EditInvoiceCard { width: ")
            + QByteArray::number(w->window().width()) + "; height: " + QByteArray::number(w->window().height()) + " }");
        QVERIFY(card);
        QVERIFY(w->context().isWired(card));
        card->setClock([] { return Now; });
        // Replaces the dialogs and the price book by the recording ones; the card's other services
        // stay those of the window's context.
        useDialogs(true);
        // Last step, so that the requests a test counts are its own.
        sim->server().clearRequests();
    }
    void cleanup()
    {
        // The order matters: handlers go first and running requests are cancelled while the
        // window's bus and service still exist, then the card pointer is cleared, and then the
        // window goes.
        w->context().bus().unsubscribeAll(this);
        service()->cancelAll();
        card = nullptr;
        w.reset();
        ticker.setManual(false);
        UMController::reset();
    }

    void newInvoiceHeader()
    {
        // A null invoice makes the card start one of its own, paid in cash and dated by the card's
        // clock.
        card->showInvoice(nullptr);
        QVERIFY(card->isVisible());
        QVERIFY(card->isNew());
        QVERIFY(card->numberEditable());
        QVERIFY(!card->canDecide());
        QCOMPARE(card->mopText(), QStringLiteral("Cash"));
        QCOMPARE(card->invoiceModel()->invoiceVO()->date(), Now);
        QCOMPARE(card->dateText(), QStringLiteral("12/21/2026"));
        // Cash and the date are preset, but vendor and number are still missing.
        QVERIFY(!card->requiredFormFieldsFilled());
        // The merchandise vendors of the location.
        QVERIFY(settle([&] { return !card->vendorChoices().isEmpty(); }));
        QCOMPARE(card->vendorChoices().first().toMap().value("name").toString(), QStringLiteral("Airport Provisions"));

        // Another vendor drops the lines already added.
        card->chooseVendor(card->vendorChoices().at(1));
        QCOMPARE(card->vendorText(), QStringLiteral("Keystone Beverage"));
        addLine(card->invoiceModel(), QStringLiteral("018200007866"), 10.42);
        // The line was added under Keystone Beverage, so going back to the first vendor must leave
        // an invoice without lines.
        card->chooseVendor(card->vendorChoices().at(0));
        QCOMPARE(card->invoiceModel()->lines().size(), 0);
        QCOMPARE(card->invoiceModel()->invoiceVO()->vendor_id(), QStringLiteral("505"));

        // The date dialog opens on the invoice's own day, with its texts.
        card->setChosenDate(QDateTime(QDate(2026, 12, 7), QTime(9, 15)));
        card->pressDate();
        QCOMPARE(dialogs.pickedFrom.size(), 1);
        QCOMPARE(dialogs.pickedFrom.first().date(), QDate(2026, 12, 7));
        QCOMPARE(dialogs.dateDialogs.first().title, QStringLiteral("Select Date"));
        QCOMPARE(dialogs.dateDialogs.first().today, QStringLiteral("Today"));
        // The recording dialogs keep the card's callback, and calling it plays the user's choice.
        // A valid date is taken over, an invalid one stands for a dismissed dialog.
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
        QCOMPARE(card->invoiceModel()->invoiceVO()->date().date(), QDate(2026, 12, 19));
        dialogs.pendingDate(QDateTime()); // dismissed: no change
        QCOMPARE(card->invoiceModel()->invoiceVO()->date().date(), QDate(2026, 12, 19));

        // The method of payment from the four names; a dismissed list keeps it.
        card->pressMop();
        QCOMPARE(dialogs.optionLists.last(), (QStringList {"Cash", "Credit", "Check", "Money order"}));
        // The answer is an index into the four names, so 2 gives Check. A dismissed list answers
        // -1, which must not be used as an index.
        dialogs.pendingOption(2);
        QCOMPARE(card->mopText(), QStringLiteral("Check"));
        card->pressMop();
        dialogs.pendingOption(-1);
        QCOMPARE(card->mopText(), QStringLiteral("Check"));

        card->commitNumber(QStringLiteral("N-77"));
        card->commitCheckNumber(QStringLiteral("1204"));
        QVERIFY(card->requiredFormFieldsFilled());
        QCOMPARE(card->invoiceModel()->checkNumber(), QStringLiteral("1204"));
        shot("invoice-new");

        // Without native dialogs the in-app pop-up takes the date, preset to the invoice's.
        useDialogs(false);
        QSignalSpy popUp(card, &EditInvoiceCard::datePopUpRequested);
        card->pressDate();
        QCOMPARE(popUp.size(), 1);
        QCOMPARE(popUp.at(0).at(0).toDateTime().date(), QDate(2026, 12, 19));
        card->pressMop(); // nothing opens
        // Still the two lists asked for while the native dialogs were in place.
        QCOMPARE(dialogs.optionLists.size(), 2);
    }

    void saveNewInvoice_data()
    {
        QTest::addColumn<QString>("number");
        // Replies for the SOAP path, used up in order, one per request. Requests beyond them get
        // the simulated server's own answer, which is why two scripts are enough for a row with
        // three operations.
        QTest::addColumn<QVariantList>("scripts");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<bool>("stillNew");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("alert");
        // A scripted "no similar invoice" for the check, so the second script in a row meets the
        // upload and not the check.
        const QVariant exists = QVariant::fromValue(soapReply("ExistsPendingInvoiceResponse", "false"));
        QTest::newRow("no similar invoice: uploaded")
            << "N-100" << QVariantList() << QStringList {"ExistsPendingInvoice", "UploadInvoiceExt", "getPending"}
            << false << ""
            << "";
        // The number is that of an invoice already pending at this location, so the check finds it
        // and the upload is not sent.
        QTest::newRow("a similar invoice: the note, nothing sent")
            << "EDI-10301" << QVariantList() << QStringList {"ExistsPendingInvoice"} << true << ""
            << "Similar invoice found";
        // The order shown here is check first, form second: an empty number still costs one
        // request, and the form is refused before the upload.
        QTest::newRow("no number: checked, then refused")
            << "" << QVariantList() << QStringList {"ExistsPendingInvoice"} << true << "Form is uncompleted"
            << "";
        QTest::newRow("the check failed: nothing uploaded")
            << "N-101" << QVariantList {QVariant::fromValue(sim::SimReply::error(500, "down"))}
            << QStringList {"ExistsPendingInvoice"} << true << "Could not check for a similar invoice. Try again."
            << "";
        // The upload is answered under another operation's name, so no positive result is found in
        // it. The pending list is reloaded all the same, but the invoice stays new and can be
        // saved again.
        QTest::newRow("a false result: still new")
            << "N-102" << QVariantList {exists, QVariant::fromValue(soapReply("SomethingElse", "true"))}
            << QStringList {"ExistsPendingInvoice", "UploadInvoiceExt", "getPending"} << true
            << "The back office did not take the invoice."
            << "";
        // Unlike the row above, the request itself fails here: no reload follows and the text is a
        // different one.
        QTest::newRow("a failed upload: the save error")
            << "N-103" << QVariantList {exists, QVariant::fromValue(sim::SimReply::error(404, "gone"))}
            << QStringList {"ExistsPendingInvoice", "UploadInvoiceExt"} << true << "An error occurred while saving."
            << "";
    }
    void saveNewInvoice()
    {
        QFETCH(QString, number);
        QFETCH(QVariantList, scripts);
        QFETCH(QStringList, operations);
        QFETCH(bool, stillNew);
        QFETCH(QString, toast);
        QFETCH(QString, alert);
        for (const QVariant &s : scripts)
            sim->server().script(Soap, s.value<sim::SimReply>());
        newInvoice(number, QDateTime(QDate(2026, 12, 25), QTime(8, 0)));
        card->pressSave();
        // The card is busy as soon as the press returns, before a reply can have come. idle()
        // depends on this, as it would otherwise return before the save had begun.
        QVERIFY(card->busy());
        QVERIFY(card->isLoading());
        QVERIFY(idle());
        QCOMPARE(soapOperations(), operations);
        QCOMPARE(card->isNew(), stillNew);
        // Both follow from whether the invoice is new: once the back office holds it, the number
        // is locked and accept and reject become available.
        QCOMPARE(card->numberEditable(), stillNew);
        QCOMPARE(card->canDecide(), !stillNew);
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList {toast});
        if (!toast.isEmpty())
            QCOMPARE(dialogs.toasts.first().color, QColor(0xFF0000));
        QCOMPARE(dialogs.alerts.size(), alert.isEmpty() ? 0 : 1);
        // Alerts are recorded as title, bar, text. Comparing with the bar included keeps a longer
        // title from passing.
        if (!alert.isEmpty())
            QVERIFY(dialogs.alerts.first().startsWith(alert + "|"));
        QVERIFY(card->isVisible());
        // What was entered stays.
        QCOMPARE(card->idText(), number);
        QCOMPARE(card->invoiceModel()->lines().size(), 1);
        if (!stillNew) {
            // Later saves skip the check.
            sim->server().clearRequests();
            card->pressSave();
            QVERIFY(idle());
            QCOMPARE(soapOperations(), (QStringList {"UploadInvoiceExt", "getPending"}));
        }
    }

    void similarInvoiceNoteInApp()
    {
        // Without native dialogs the note is raised as a signal whose arguments are the kind of
        // question, the title, at index 1, and the button texts, at index 3.
        useDialogs(false);
        QSignalSpy asked(card, &EditInvoiceCard::confirmationRequested);
        newInvoice(QStringLiteral("EDI-10301"), QDateTime(QDate(2026, 12, 25), QTime(8, 0)));
        card->pressSave();
        QVERIFY(idle());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), int(EditInvoiceCard::SimilarInvoice));
        QCOMPARE(asked.at(0).at(1).toString(), QStringLiteral("Similar invoice found"));
        // A single button: this is a note and offers no way to save in spite of it. Answering it
        // sends nothing, as the operations below show.
        QCOMPARE(asked.at(0).at(3).toStringList(), QStringList {"Close"});
        card->answerConfirmation(EditInvoiceCard::SimilarInvoice, 0);
        QCOMPARE(soapOperations(), QStringList {"ExistsPendingInvoice"});
        QVERIFY(card->isNew());
    }

    void doublePressSavesOnce()
    {
        newInvoice(QStringLiteral("N-200"));
        card->pressSave();
        // The second press comes while the first still waits for its check. It must be ignored, or
        // each operation would appear twice below.
        card->pressSave();
        QVERIFY(idle());
        QCOMPARE(soapOperations(), (QStringList {"ExistsPendingInvoice", "UploadInvoiceExt", "getPending"}));
        // While a save runs, accept and reject send nothing either.
        sim->server().clearRequests();
        card->pressSave();
        card->pressAccept();
        card->pressReject();
        // Neither button gets as far as its question while the save runs, so there is no alert
        // that could be confirmed later.
        QVERIFY(dialogs.alerts.isEmpty());
        QVERIFY(idle());
        QCOMPARE(sim->server().requestsTo(Report).size(), 0);
    }

    void pendingInvoiceLinesReloadEachOpening()
    {
        InvoiceModel *invoice = pending(QStringLiteral("EDI-10301"));
        QVERIFY(invoice);
        card->showInvoice(invoice);
        QVERIFY(!card->isNew());
        QVERIFY(!card->numberEditable());
        QVERIFY(card->canDecide());
        // Opening the card asks for the lines. The wait covers the list and the queue, so the
        // count taken next is final.
        QVERIFY(settle([&] { return !invoice->lines().isEmpty() && service()->queue().isEmpty(); }));
        const int lines = invoice->lines().size();
        QCOMPARE(invoice->lines().first()->itemVO()->cost(), 3.14);
        QCOMPARE(card->otherChargesText(), QStringLiteral("$19.75"));
        QVERIFY(!card->totalCostText().isEmpty());
        // Header taps do nothing on an invoice the back office holds.
        card->pressDate();
        card->pressMop();
        card->commitNumber(QStringLiteral("changed"));
        QVERIFY(dialogs.pickedFrom.isEmpty() && dialogs.optionLists.isEmpty());
        QCOMPARE(card->idText(), QStringLiteral("EDI-10301"));
        shot("invoice-pending");

        // A tap on a line and the row's edit action open the line editor with the invoice.
        card->pressLine(0);
        InvoiceItemModel *first = invoice->lines().first();
        emit card->itemAction(brenlo::ItemActionEvent(
            "itemAction", QVariant::fromValue<QObject *>(first), EditInvoiceCard::EDIT_ITEM, true));
        // One request from the tap on the line and one from the row's edit action; both must carry
        // the same line and invoice.
        QCOMPARE(cards.size(), 2);
        for (const CardNavigationEvent &e : cards) {
            QCOMPARE(e.type, CardNavigationEvent::NAVIGATE_INVOICE_ITEM_EDIT);
            // The objects travel as QObject pointers inside variants, so they must be read back as
            // exactly that type.
            QCOMPARE(e.data.toMap().value("item").value<QObject *>(), first);
            QCOMPARE(e.data.toMap().value("invoice").value<QObject *>(), invoice);
        }

        // Edited but not saved, closed and opened again: the lines as the service holds them.
        first->itemVO()->setCaseQuantity(99);
        card->pressClose();
        // Closing is animated, so the card counts as hidden once the ticker has run past the end.
        ticker.advance(1000);
        QVERIFY(!card->isVisible());
        card->showInvoice(invoice);
        // The number of lines is right even before the reload; it is the empty queue that tells
        // that the fresh lines are in.
        QVERIFY(settle([&] { return invoice->lines().size() == lines && service()->queue().isEmpty(); }));
        // The five cases held by the service have replaced the 99 that were never saved.
        QCOMPARE(invoice->lines().first()->itemVO()->caseQuantity(), 5.0);
    }

    void removeLines_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("with \"25\"") << sim->server().demoEmail() << true;
        QTest::newRow("without \"25\"") << "clerk@mapleridge.test" << false;
    }
    void removeLines()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        // Rights are loaded before the card opens on the invoice, so it shows the lines with this
        // user's rights in force.
        rightsOf(user);
        InvoiceModel *invoice = pending(QStringLiteral("EDI-10301"));
        card->showInvoice(invoice);
        QVERIFY(settle([&] { return !invoice->lines().isEmpty() && service()->queue().isEmpty(); }));
        QCOMPARE(card->allowDeleteItems(), allowed);
        const int before = invoice->lines().size();
        // The removal is sent for both users, as if the row had offered it. The card itself has to
        // refuse it without the right, and then the count stays the same.
        emit card->itemAction(brenlo::ItemActionEvent("itemAction",
            QVariant::fromValue<QObject *>(invoice->lines().first()), EditInvoiceCard::REMOVE_ITEM, true));
        QCOMPARE(invoice->lines().size(), allowed ? before - 1 : before);
    }

    void acceptAndReject_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("native");
        // The index of the button pressed: 0 confirms, 1 is Cancel, -1 is a question dismissed
        // without a button.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QVariant>("script");
        // Sent and closed differ in one row, the failed accept: the request goes out, but the card
        // stays open with a toast so the user can try again.
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accept confirmed") << true << true << 0 << QVariant() << true << true << "";
        QTest::newRow("reject confirmed") << false << true << 0 << QVariant() << true << true << "";
        QTest::newRow("accept cancelled") << true << true << 1 << QVariant() << false << false << "";
        QTest::newRow("reject dismissed") << false << true << -1 << QVariant() << false << false << "";
        QTest::newRow("accept failed") << true << true << 0 << QVariant::fromValue(sim::SimReply::error(500, "down"))
                                       << true << false << "The back office did not take this. Try again.";
        QTest::newRow("in-app question, accepted") << true << false << 0 << QVariant() << true << true << "";
        QTest::newRow("in-app question, cancelled") << false << false << 1 << QVariant() << false << false << "";
    }
    void acceptAndReject()
    {
        QFETCH(bool, accept);
        QFETCH(bool, native);
        QFETCH(int, answer);
        QFETCH(QVariant, script);
        QFETCH(bool, sent);
        QFETCH(bool, closed);
        QFETCH(QString, toast);
        useDialogs(native);
        QSignalSpy asked(card, &EditInvoiceCard::confirmationRequested);
        InvoiceModel *invoice = pending(QStringLiteral("EDI-10301"));
        card->showInvoice(invoice);
        // The lines must be in before the requests are cleared and a reply is scripted, so the
        // counts below belong to the decision alone.
        QVERIFY(idle());
        sim->server().clearRequests();
        if (script.isValid())
            sim->server().script(Report, script.value<sim::SimReply>());
        accept ? card->pressAccept() : card->pressReject();
        // Asked first; nothing is sent without the answer.
        QCOMPARE(sim->server().requestsTo(Report).size(), 0);
        const QString title = accept ? "Accept invoice" : "Reject invoice";
        if (native) {
            QCOMPARE(dialogs.alerts.size(), 1);
            QVERIFY(dialogs.alerts.first().startsWith(title + "|"));
            // Plays the user's answer through the callback kept by the dialogs; the in-app branch
            // gives it through answerConfirmation with the kind of question.
            dialogs.pendingAlert(answer);
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.at(0).at(1).toString(), title);
            QCOMPARE(asked.at(0).at(3).toStringList(), (QStringList {accept ? "Accept" : "Reject", "Cancel"}));
            // The question stands over the button that asked, clear of the header, whole on the window.
            QQuickItem *panel = nullptr;
            // The callout opens and is laid out over later frames, and until then its width is
            // zero, so its place is measured once it has a size.
            QTRY_VERIFY((panel = shownPanel(w->window().contentItem())) && panel->width() > 0);
            QQuickItem *button = named(card, accept ? "acceptInvoiceButton" : "rejectInvoiceButton");
            QQuickItem *header = named(card, QStringLiteral("headerContainer"));
            QVERIFY(button && header);
            const QRectF box = sceneRect(panel);
            // The panel must lie wholly inside the window, begin below the header and end above
            // the button that opened it.
            QVERIFY(QRectF(QPointF(), QSizeF(w->window().size())).contains(box));
            QVERIFY(box.top() >= sceneRect(header).bottom());
            QVERIFY(box.bottom() <= sceneRect(button).top());
            if (native == false && !closed && !sent)
                shot("invoice-confirmation");
            card->answerConfirmation(accept ? EditInvoiceCard::Accept : EditInvoiceCard::Reject, answer);
        }
        QVERIFY(idle());
        ticker.advance(1000);
        QCOMPARE(sim->server().requestsTo(Report).size(), sent ? 1 : 0);
        // Accept and reject go to the same path and differ in the Action value of the body.
        if (sent)
            QVERIFY(sim->server().requestsTo(Report).first().body.contains(accept ? "Action=Save" : "Action=Delete"));
        QCOMPARE(card->isVisible(), !closed);
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList {toast});
        // The list reloads after every decision that was sent.
        if (sent)
            QVERIFY(settle([&] {
                return invoices()->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid();
            }));
        // A decision that was taken removes the invoice from the pending list.
        if (sent && closed)
            QVERIFY(!pending(QStringLiteral("EDI-10301")));
    }

    // Reloads of the pending list free the invoices they replace, all but the one the card shows:
    // that one keeps working (lines, a decision) until the card shows another.
    void openInvoiceOutlivesReloads()
    {
        // Counts the direct children of the controller, which takes in the listed invoices and
        // also one kept alive outside the list.
        const auto records = [&] { return invoices()->findChildren<InvoiceModel *>(Qt::FindDirectChildrenOnly); };
        const auto reload = [&] {
            invoices()->loadPendingInvoices();
            return settle([&] {
                return invoices()->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                    && service()->queue().isEmpty();
            });
        };
        // A QPointer becomes null when its object is deleted, so the test can follow the invoice's
        // lifetime without touching freed memory.
        QPointer<InvoiceModel> invoice = pending(QStringLiteral("EDI-10301"));
        QVERIFY(invoice);
        card->showInvoice(invoice);
        QVERIFY(idle());
        for (int i = 0; i < 3; ++i)
            QVERIFY(reload());
        // Objects given to deleteLater are freed when this event is delivered. Sending it by hand
        // makes the count that follows exact.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Five listed invoices plus the one on the card make six, even after three reloads: the
        // replaced ones do not pile up.
        QCOMPARE(records().size(), 5 + 1);
        QVERIFY(invoice);
        // The new list holds a fresh object with the same id, and the card goes on with the old
        // one.
        QVERIFY(!invoices()->pendingList().contains(invoice.data()));
        QCOMPARE(card->invoiceModel(), invoice.data());
        QCOMPARE(card->idText(), QStringLiteral("EDI-10301"));
        QVERIFY(!invoice->lines().isEmpty());

        card->pressAccept();
        dialogs.pendingAlert(0);
        QVERIFY(idle());
        QCOMPARE(sim->server().requestsTo(Report).size(), 1);
        // The request names the invoice by its id, so a decision also works from an object that
        // has left the list.
        QCOMPARE(
            sim->server().requestsTo(Report).first().query.queryItemValue("InvoiceId"), QStringLiteral("EDI-10301"));
        QVERIFY(settle([&] { return !pending(QStringLiteral("EDI-10301")) && service()->queue().isEmpty(); }));
        QVERIFY(invoice); // hidden, the card still holds it

        // Another invoice in the card lets the old one go.
        QPointer<InvoiceModel> next = pending(QStringLiteral("PDA-10303"));
        card->showInvoice(next);
        QVERIFY(idle());
        // Letting go only schedules the deletion, so the event is sent again before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!invoice);
        QVERIFY(next);
        // Nothing is kept beyond the list now, because the invoice on the card is itself one of
        // the listed ones.
        QCOMPARE(records().size(), invoices()->pendingList().size());
    }

    void hiddenWhileAcceptRuns()
    {
        InvoiceModel *invoice = pending(QStringLiteral("PDA-10303"));
        QVERIFY(invoice);
        card->showInvoice(invoice);
        QVERIFY(idle());
        // Keeps the reply back for 200 ms, so the card can be closed while its request is on the
        // way.
        sim->server().setDelay(200);
        card->pressAccept();
        dialogs.pendingAlert(0);
        ticker.step();
        QVERIFY(card->busy());
        card->close(); // a swipe or the back key
        // Hidden and no longer busy at once, without a tick or a reply in between.
        QVERIFY(!card->isVisible());
        QVERIFY(!card->busy());
        // Closing does not withdraw the decision: the request runs to its end and the invoice
        // leaves the list.
        QVERIFY(settle([&] { return !pending(QStringLiteral("PDA-10303")) && service()->queue().isEmpty(); }));
        sim->server().setDelay(0);
        QCOMPARE(sim->server().requestsTo(Report).size(), 1);
        QVERIFY(!card->isVisible());
        // The outcome is not reported over whatever the user is looking at by then, and the card
        // does not come back.
        QVERIFY(dialogs.toasts.isEmpty());
    }

    void scans_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a pick with a vendor") << "501" << true << true;
        QTest::newRow("a pick without a vendor") << "" << true << false;
        QTest::newRow("nothing picked") << "501" << false << false;
    }
    void scans()
    {
        QFETCH(QString, vendor);
        QFETCH(bool, pick);
        QFETCH(bool, opens);
        card->showInvoice(nullptr);
        if (!vendor.isEmpty())
            card->chooseVendor(QVariantMap {{"id", vendor}});
        // A hardware scan goes to the price book without any check of the header.
        card->handleBarcodeScanned(QStringLiteral("018200007866"));
        QCOMPARE(picker.asked, QStringList {"018200007866"});
        // The price book is told the vendor to look under. Without a vendor the value is empty,
        // but the context keeps its shape.
        QCOMPARE(picker.contexts.first(), (QVariantMap {{"property", "vendor_id"}, {"value", vendor}}));
        // It lives on the stack, so the pointer carried in the recorded event is valid only until
        // this test returns.
        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("018200007866"));
        if (pick)
            picker.pending->applyResult(QVariant::fromValue<QObject *>(&item));
        else
            picker.pending->reject();
        QVERIFY(idle());
        // The line editor is asked for when there is both a pick and a vendor; with either one
        // missing nothing opens.
        QCOMPARE(cards.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(cards.first().type, CardNavigationEvent::NAVIGATE_INVOICE_ITEM_EDIT);
            QCOMPARE(cards.first().data.toMap().value("item").value<QObject *>(), &item);
            QCOMPARE(cards.first().data.toMap().value("invoice").value<QObject *>(), card->invoiceModel());
        }
    }

    void searchAndScanLabels()
    {
        card->showInvoice(nullptr);
        // An incomplete header: the red toast, nothing asked.
        card->pressScan();
        card->setSearchText(QStringLiteral("lager"));
        card->pressSearch();
        // The same text twice, once from the scan button and once from the search.
        QCOMPARE(toasts(), QStringList(2, "Fill in the vendor, number and date before adding items."));
        QCOMPARE(dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        QVERIFY(picker.asked.isEmpty() && scanRequests.isEmpty());
        // A refused search keeps its text, so the user need not type it again after filling in the
        // header; one that is carried out clears it.
        QCOMPARE(card->searchText(), QStringLiteral("lager"));
        // Complete: the camera scan asked on the bus, the search text searched and cleared.
        card->chooseVendor(QVariantMap {{"id", "501"}});
        // Vendor and number complete the header here, since a new invoice already has its date
        // from the clock.
        card->commitNumber(QStringLiteral("N-1"));
        card->pressScan();
        // The button only asks for a camera scan on the bus; the price book is not asked until
        // there is a code.
        QCOMPARE(scanRequests, QStringList {ScanBarcodeEvent::START_SOFTWARE_SCAN});
        card->pressSearch();
        QCOMPARE(picker.asked, QStringList {"lager"});
        QCOMPARE(card->searchText(), QString());
        card->setSearchText(QStringLiteral("x"));
        card->clearSearch();
        QCOMPARE(card->searchText(), QString());
        // Without a price book: the long red toast, and a scanned code does nothing.
        EditInvoiceCard::Services s = card->services();
        s.picker = nullptr;
        card->setServices(s);
        // Emptied so that the two toasts below are those of the scanned code and the scan button.
        dialogs.toasts.clear();
        card->handleBarcodeScanned(QStringLiteral("018200007866"));
        card->pressScan();
        QCOMPARE(toasts(), QStringList(2, "The price book is not available."));
        // Still the one request from before: without a price book the button stops before it asks
        // for a scan.
        QCOMPARE(scanRequests.size(), 1);
    }

    // As a new user would: open a pending invoice, change a line's cases in the editor, save the
    // line and the invoice, accept it.
    void walkOpenEditSaveAccept()
    {
        // The editor is a second card in the same window. Nothing here connects the two by itself,
        // so the subscription below passes the card's line requests on to it.
        auto *editor = w->create<EditInvoiceItemCard>(QByteArray("LU.EditInvoiceItemCard { width: ")
            + QByteArray::number(w->window().width()) + "; height: " + QByteArray::number(w->window().height()) + " }");
        QVERIFY(editor);
        // The shell's routing of the line requests.
        w->context().bus().subscribe<CardNavigationEvent>(this, [editor](const CardNavigationEvent &e) {
            if (e.type == CardNavigationEvent::NAVIGATE_INVOICE_ITEM_EDIT)
                editor->editItem(e.data.toMap().value("item").value<QObject *>(),
                    e.data.toMap().value("invoice").value<QObject *>());
        });
        InvoiceModel *invoice = pending(QStringLiteral("EDI-10301"));
        card->showInvoice(invoice);
        QVERIFY(settle([&] { return invoice->lines().size() == 4 && service()->queue().isEmpty(); }));
        QVERIFY(w->waitForFrame());
        const auto tap = [&](QQuickItem *root, const QString &name) {
            QQuickItem *b = named(root, name);
            QVERIFY2(b && b->isVisible(), qPrintable(name));
            const QPoint at = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
            QTest::mouseClick(&w->window(), Qt::LeftButton, {}, at);
            ticker.step();
        };
        // A tap on the first row opens it in the editor.
        QQuickItem *list = named(card, "invoiceItemsList");
        QVERIFY(list);
        // The lines are in the model before the list has taken them over, so the click waits for
        // the list's own count.
        QVERIFY(settle([&] { return list->property("count").toInt() == 4; }));
        QVERIFY(w->waitForFrame());
        // A point 40 pixels down and three tenths across falls on the first row, as the check on
        // the editor's item confirms.
        const QPointF row = list->mapToScene(QPointF(list->width() * 0.3, 40));
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, row.toPoint());
        ticker.step();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->editor()->invoiceItem(), invoice->lines().first());
        QVERIFY(w->waitForFrame());
        shot("invoice-editor");
        // Seven cases typed, the field left, the line saved.
        QQuickItem *qty = named(editor, "qtyInput");
        QVERIFY(qty);
        QCOMPARE(qty->property("text").toString(), QStringLiteral("5"));
        qty->setProperty("text", QStringLiteral("7"));
        // Setting the text from code does not make the field report it. Raising its commit signal
        // does what leaving the field would do, and the line has its seven cases before Save is
        // pressed.
        QMetaObject::invokeMethod(qty, "valueCommit");
        QCOMPARE(invoice->lines().first()->itemVO()->caseQuantity(), 7.0);
        tap(editor, "saveButton");
        // Runs the editor's closing animation to its end. The invoice card's own Save button is to
        // be clicked next, and it must not lie under the editor.
        ticker.advance(1000);
        QVERIFY(!editor->isVisible());
        // The invoice saved and accepted.
        tap(card, "saveButton");
        QVERIFY(idle());
        // Looks at what the server received, which shows that the edited quantity went from the
        // editor through the line into the upload.
        QVERIFY(sim->server().property("lwUploadedInvoices").toStringList().value(0).contains("<qty>7</qty>"));
        tap(card, "acceptInvoiceButton");
        QCOMPARE(dialogs.alerts.size(), 1);
        dialogs.pendingAlert(0);
        QVERIFY(idle());
        ticker.advance(1000);
        QVERIFY(!card->isVisible());
        QCOMPARE(sim->server().property("lwInvoiceDecisions").toStringList().size(), 1);
        // The server notes an accept as "Save", the same word the card sends as its action.
        QVERIFY(sim->server().property("lwInvoiceDecisions").toStringList().first().startsWith("Save "));
    }

    // A header field still being typed in when Save is tapped: the upload carries what it shows.
    void saveTakesTheTypedHeader_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("number") << "idInput"
                                << "N-601"
                                << "<invoicenum>N-601</invoicenum>";
        QTest::newRow("check number") << "checkNumberTextInput"
                                      << "CHK-77"
                                      << "<checknum>CHK-77</checknum>";
    }
    void saveTakesTheTypedHeader()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        card->showInvoice(nullptr);
        card->chooseVendor(QVariantMap {{"id", "501"}, {"name", "Keystone Beverage"}});
        // In the first row the number is the field being typed into, so it is left empty. The
        // other row needs one beforehand, or the save would be refused as incomplete.
        if (field != QLatin1String("idInput"))
            card->commitNumber(QStringLiteral("N-602"));
        card->setChosenDate(Now);
        addLine(card->invoiceModel(), QStringLiteral("018200007866"), 10.42);
        QVERIFY(w->waitForFrame());
        // Leaves the focus in the field, so the value may not have reached the invoice when Save
        // is clicked. The save has to take it over first.
        type(card, field, typed);
        tap(card, "saveButton");
        QVERIFY(idle());
        QCOMPARE(toasts(), QStringList());
        QVERIFY(soapOperations().contains("UploadInvoiceExt"));
        QVERIFY(sim->server().property("lwUploadedInvoices").toStringList().value(0).contains(sent));
        QVERIFY(!card->isNew());
    }

    // A header field still being typed in when the card is swiped away: the next invoice shown
    // holds the same value there, and the field shows that value, not the text typed before.
    void swipedHeaderTextNotCarriedOver_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown"); // "pending" or "new"
        QTest::newRow("check number, pending") << "checkNumberTextInput"
                                               << "pending";
        QTest::newRow("number, new") << "idInput"
                                     << "new";
    }
    void swipedHeaderTextNotCarriedOver()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        // The number can be typed only on a new invoice, so that row shows two new ones in a row;
        // the check number row uses two pending ones.
        const bool pendings = shown == QLatin1String("pending");
        InvoiceModel *first = pendings ? pending(QStringLiteral("EDI-10301")) : nullptr;
        InvoiceModel *second = pendings ? pending(QStringLiteral("PDA-10303")) : nullptr;
        QVERIFY(!pendings || (first && second));
        card->showInvoice(first);
        QVERIFY(idle());
        QVERIFY(w->waitForFrame());
        type(card, field, QStringLiteral("9999"));
        // Closed with the focus still in the field, so "9999" is on screen but was never
        // committed.
        card->close(true); // a swipe or the back key
        ticker.advance(1000);
        QVERIFY(!card->isVisible());
        card->showInvoice(second);
        QVERIFY(idle());
        QVERIFY(w->waitForFrame());
        // Read after the second opening, because a new invoice is an object that the card makes at
        // that moment.
        InvoiceModel *now = card->invoiceModel();
        const auto value
            = [&] { return field == QLatin1String("idInput") ? now->invoiceVO()->id() : now->checkNumber(); };
        const QString before = value();
        QVERIFY(before != QLatin1String("9999"));
        // The field must follow the invoice now shown, even if both invoices hold the same value
        // and nothing seems to have changed.
        QCOMPARE(named(card, field)->property("text").toString(), before);
        // The user taps somewhere else on the card.
        tap(card, "totalsGroup");
        // Tapping elsewhere takes the focus from the field, which may then commit what it shows.
        // Old text left in it would be written into the wrong invoice at this point.
        QCOMPARE(value(), before);
        // The swiped text must not have reached the invoice it was typed on either.
        if (first)
            QVERIFY(first->checkNumber() != QLatin1String("9999"));
    }

    // A line editor field that still had the focus when the editor went (saved, closed, swiped):
    // the next line opened shows its own values, and leaving the field changes nothing of it.
    void editorFieldLeftAfterTheEditorWent_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        // The cases expected on the first line once the editor has gone: 7 where Save was pressed,
        // otherwise the 2 that addLine() gives.
        QTest::addColumn<double>("firstCases");
        QTest::newRow("cases, saved") << "qtyInput"
                                      << "7"
                                      << "saveButton" << 7.0;
        QTest::newRow("VIN, closed") << "vinInput"
                                     << "V-9"
                                     << "closeButton" << 2.0;
        // An empty name means no button: the editor is closed as by a swipe.
        QTest::newRow("VIN, swiped") << "vinInput"
                                     << "V-9"
                                     << "" << 2.0;
        QTest::newRow("cost, swiped") << "unitCostInput"
                                      << "55"
                                      << "" << 2.0;
    }
    void editorFieldLeftAfterTheEditorWent()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(double, firstCases);
        EditInvoiceItemCard *editor = makeEditor();
        QVERIFY(editor);
        // Built here without the server, as a child of the card that is freed with it.
        auto *invoice = new InvoiceModel(card);
        InvoiceItemModel *a = addLine(invoice, QStringLiteral("018200007866"), 10.42);
        a->itemVO()->setVin(QStringLiteral("V-1"));
        // The second line differs from the first in VIN, cases and cost, so a value carried over
        // from the first shows at once.
        InvoiceItemModel *b = addLine(invoice, QStringLiteral("049000050103"), 4.25);
        b->itemVO()->setVin(QStringLiteral("V-2"));
        b->itemVO()->setCaseQuantity(3);
        editor->editItem(a, invoice);
        QVERIFY(editor->isVisible());
        QVERIFY(w->waitForFrame());
        type(editor, field, typed);
        if (how.isEmpty())
            editor->close(true); // a swipe or the back key
        else
            tap(editor, how);
        ticker.advance(1000);
        QVERIFY(!editor->isVisible());
        QCOMPARE(a->itemVO()->caseQuantity(), firstCases);
        // None of the rows saves a VIN or a cost, so "V-9" and "55" must be gone with the editor
        // and the first line must keep its own.
        QCOMPARE(a->itemVO()->vin(), QStringLiteral("V-1"));
        QCOMPARE(a->itemVO()->cost(), 10.42);

        editor->editItem(b, invoice);
        QVERIFY(editor->isVisible());
        QVERIFY(w->waitForFrame());
        // All three fields are checked whichever one was typed in, since an old value may stay in
        // a field that kept the focus.
        QCOMPARE(named(editor, "vinInput")->property("text").toString(), QStringLiteral("V-2"));
        QCOMPARE(named(editor, "qtyInput")->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(named(editor, "unitCostInput")->property("text").toString(), QStringLiteral("4.25"));
        // The user goes on to another field of this line.
        tap(editor, "uicInput");
        // Going to another field makes the earlier one lose the focus. Were the first line's text
        // still in it, it would land on this line now.
        QCOMPARE(b->itemVO()->vin(), QStringLiteral("V-2"));
        QCOMPARE(b->itemVO()->caseQuantity(), 3.0);
        QCOMPARE(b->itemVO()->unitInCase(), 6.0);
        QCOMPARE(b->itemVO()->cost(), 4.25);
    }

    void userWithoutReceivingRefused()
    {
        // Signs in over the user from init() in the same window; the wait lets the pending list of
        // location 201 take the place of the earlier one.
        signIn(QStringLiteral("owner@northgate.test"), QStringLiteral("201"));
        QVERIFY(settle([&] {
            return invoices()->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                && service()->queue().isEmpty();
        }));
        // The upload of a new invoice.
        newInvoice(QStringLiteral("N-300"));
        card->pressSave();
        QVERIFY(idle());
        // The upload was really sent: the refusal comes from the back office and not from a check
        // in the card.
        QVERIFY(soapOperations().contains("UploadInvoiceExt"));
        QCOMPARE(toasts(), QStringList {"An error occurred while saving."});
        QVERIFY(card->isNew());
        // Accepting a pending invoice.
        dialogs.toasts.clear();
        InvoiceModel *invoice = pending(QStringLiteral("EDI-20101"));
        QVERIFY(invoice);
        card->showInvoice(invoice);
        QVERIFY(idle());
        card->pressAccept();
        dialogs.pendingAlert(0);
        QVERIFY(idle());
        QCOMPARE(toasts(), QStringList {"The back office did not take this. Try again."});
        // As with a failed request, a refused accept leaves the card open and the invoice in the
        // pending list.
        QVERIFY(card->isVisible());
        QVERIFY(pending(QStringLiteral("EDI-20101")));
    }
};

LW_TEST_MAIN(TestEditInvoiceCard)
#include "tst_editinvoicecard.moc"

// The item card's save and code checks against the simulated back office: the form's query and
// body, the item resource per code type, the retail update or none, every failure's toast, the
// checks, a double press, a refusal page, and answers that come after the card closed.
#include "TestSupport.h"

#include "app/controller/pictures/BitmapImageUploadController.h"
#include "app/controller/pricebook/PricebookItemSaver.h"
#include "app/model/Model.h"
#include "app/utils/UPCAGenerator.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QImage>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// Short names for the saver's own paths, so the simulated back office is scripted and searched
// with the same strings the saver requests.
const QString Form = PricebookItemSaver::FormPath;
const QString Check = PricebookItemSaver::CheckPath;
const QString ItemPath = PricebookItemSaver::ItemPath;

// Turns a query or form body into a lookup by key. A key that occurs twice keeps its last value
// and the order is lost, so a test that cares about order or duplicates, such as formBodies, walks
// queryItems itself.
QHash<QString, QString> fields(const QUrlQuery &q)
{
    QHash<QString, QString> out;
    // Full decoding is needed because keys such as ItemData[UPC] and values with spaces or &
    // travel percent-encoded.
    for (const auto &[k, v] : q.queryItems(QUrl::FullyDecoded))
        out.insert(k, v);
    return out;
}

// One card with its surroundings: a service pointed at the simulated back office, a model with a
// location, recorded toasts and the saver under test. Members are destroyed in reverse order, so
// saver goes before dialogs and ctx, to which it was given pointers; keep it declared after them.
struct Rig
{
    // A reference to the fixture the test class owns, so a Rig must not outlive the test function.
    // The arrow on it reaches the simulated back office, the dot the fixture itself.
    lwtest::SimFixture &sim;
    platform::Context ctx;
    brenlo::Service *service;
    Model *model;
    lwtest::RecordingDialogs dialogs;
    PricebookItemSaver saver;

    // The email picks the user whose token the service sends; left empty, it is the demo user.
    // Refusal tests pass another user to get the back office's answer for one without the right.
    explicit Rig(lwtest::SimFixture &sim, const QString &email = QString()) : sim(sim)
    {
        service = ctx.add(new brenlo::Service(&ctx));
        model = ctx.add(new Model(&ctx));
        service->setEndpoint(sim.baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        service->setAuthorizationToken(sim->issueToken(email.isEmpty() ? sim->demoEmail() : email));
        auto *loc = new LocationModel(&ctx);
        // This id is what formBodies expects in the read-back's stations[] parameter, so the two
        // must change together.
        loc->setId(QStringLiteral("101"));
        model->setSelectedLocation(loc);
        saver.setServices(service, model, &dialogs);
        model->setAccountUrl(sim.baseUrl());
        uploader = new BitmapImageUploadController(service, &ctx);
        saver.setUploader(uploader);
    }
    BitmapImageUploadController *uploader;
    /** A record of the simulated price book as the search list makes it. */
    BrenloPricebookItemVO *item(const QString &name)
    {
        // Walks the data file's tree: pricebook, items, the list under 1001. A missing level
        // yields an empty array rather than a crash, so a wrong name or key ends in the null
        // return, which some callers check with QVERIFY.
        const QCborArray items = sim->data(QStringLiteral("pricebook"))
                                     .toMap()
                                     .value(QStringLiteral("items"))
                                     .toMap()
                                     .value(QStringLiteral("1001"))
                                     .toArray();
        for (const QCborValue &v : items)
            if (v.toMap().value(QStringLiteral("name")).toString() == name) {
                auto *r = brenlo::ObjectMapper::mapStrict<BrenloPricebookItemVO>(v, nullptr, &ctx);
                // The full code is worked out from the record's own UPC and code type. For the
                // UPC-E item the result is empty, and resourcePerCodeType uses that to expect a
                // refusal.
                r->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(r->upc(), r->gtintype()));
                return r;
            }
        return nullptr;
    }
    // An item that is not in the price book yet. The code is given with its check digit:
    // 036000291452 becomes the UPC 03600029145, and the full code is built from that again. No
    // GTIN is set, so one seen after a save has come from the back office's copy.
    SmartPricebookItemVO *proposal(const QString &code, const QString &name)
    {
        auto *p = new SmartPricebookItemVO(&ctx);
        p->setUpc(UPCAGenerator::toUPC(code));
        p->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(p->upc(), UPCAGenerator::CODE_UPCA));
        p->setName(name);
        // The short name is cut at 20 characters. Facial Tissue & Co has 18 and passes whole,
        // which is why formBodies expects the same text in both name fields.
        p->setCrname(name.left(20));
        return p;
    }
    // Runs the card until it is idle, and returns false if that takes more than 15 seconds. Both
    // conditions count: after close() the saver is no longer loading while its requests may still
    // run, and the service can be idle while the saver has a step left.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                // The ticker is in manual mode, so frames pass only when a test steps it. Each
                // poll gives one step before it looks at the state; without it, work that waits
                // for a frame would never finish.
                platform::FrameTicker::instance().step();
                return !saver.isLoading() && !service->inProgress();
            },
            15000);
    }
    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : dialogs.toasts)
            out.append(t.text);
        return out;
    }
    // The calls to item resources in the order they arrived, the read-back's GET and the retail
    // update's PUT alike. As the GET comes first, tests take value(0) as the read-back and filter
    // by method to find the update.
    QList<sim::SimRequest> itemCalls() const
    {
        QList<sim::SimRequest> out;
        for (const sim::SimRequest &r : sim->requests())
            if (r.path.startsWith(ItemPath))
                out.append(r);
        return out;
    }
    /** "METHOD path" of every call the save made. */
    QStringList calls() const
    {
        QStringList out;
        // Keeps the form, the check, the item resource and the picture link in order of arrival,
        // so a test can compare whole sequences. Other requests are dropped, so a test counts
        // uploads with requestsTo on the upload path.
        for (const sim::SimRequest &r : sim->requests())
            if (r.path == Form || r.path == Check || r.path.startsWith(ItemPath)
                || r.path.startsWith(QLatin1String("/app.php/api/brenlo/images/")))
                out.append(QString::fromLatin1(r.method) + u' ' + r.path);
        return out;
    }
};

} // namespace

// Each test opens an item in a Rig, presses Save or leaves a field, lets the requests run with
// settle() and then reads three things: what the back office received, which toasts appeared and
// what the card holds. Most tests take their cases from the _data function of the same name.
class TestPricebookItemSaver : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    // Qt Test calls this before every data row, not just once per function, so an item made or
    // changed by one row is unknown to the next.
    void init()
    {
        // Every test starts from the price book as the data file has it.
        sim = std::make_unique<lwtest::SimFixture>();
        // The ticker is a single instance for the whole process, so it is reset for each row. In
        // manual mode the tests decide when a frame passes.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }

    // The expected query and body are lists in sending order. A null plu leaves the record's own
    // value, while "0" and "" are set on the item before it is opened.
    void formBodies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("plu");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QStringList>("body");
        // These fields close each expected body, whatever the item, and are appended to each row.
        const QStringList fixed {"ItemData[GiftCardTermsId]=1", "ItemData[skuCdeType]=0", "ifConfirm=1"};
        // A proposal has no PLU, category or department, so those fields are missing from the body
        // rather than empty. ItemData[UPC] carries the check digit and dbUPC does not.
        QTest::newRow("new item") << "proposal" << QString() << QStringList {"text_hidden=Add"}
                                  << QStringList {"text_hidden=Save", "oTDType=add", "ItemData[UPC]=036000291452",
                                         "dbUPC=03600029145", "ItemData[Name]=Facial Tissue & Co",
                                         "ItemData[CRName]=Facial Tissue & Co"}
                + fixed;
        // An edit names the item in the query by its 11 digits. The body adds the check digit: for
        // 02840000001 the odd places sum to 9, times 3 is 27, plus 6 from the even places is 33,
        // so the digit is 7 and the code 028400000017.
        QTest::newRow("existing item") << "Potato Chips Salted" << QString()
                                       << QStringList {"ItemData[UPC]=02840000001", "text_hidden=Edit"}
                                       << QStringList {"text_hidden=Save", "oTDType=edit", "ItemData[UPC]=028400000017",
                                              "dbUPC=02840000001", "ItemData[PLU]=412",
                                              "ItemData[Name]=Potato Chips Salted",
                                              "ItemData[CRName]=Potato Chips Salted", "ItemData[CustomCategoryId]=100",
                                              "ItemData[DepartmentId]=10"}
                + fixed;
        // Zero stands for no PLU, so the field is left out of the body altogether.
        QTest::newRow("PLU 0 is not sent")
            << "Potato Chips Salted"
            << "0" << QStringList {"ItemData[UPC]=02840000001", "text_hidden=Edit"}
            << QStringList {"text_hidden=Save", "oTDType=edit", "ItemData[UPC]=028400000017", "dbUPC=02840000001",
                   "ItemData[Name]=Potato Chips Salted", "ItemData[CRName]=Potato Chips Salted",
                   "ItemData[CustomCategoryId]=100", "ItemData[DepartmentId]=10"}
                + fixed;
        // Unlike zero, an empty text is sent as an empty field. The next three rules differ only
        // in this: null and 0 leave the field out, empty keeps it.
        QTest::newRow("an empty PLU is sent empty")
            << "Potato Chips Salted"
            << "" << QStringList {"ItemData[UPC]=02840000001", "text_hidden=Edit"}
            << QStringList {"text_hidden=Save", "oTDType=edit", "ItemData[UPC]=028400000017", "dbUPC=02840000001",
                   "ItemData[PLU]=", "ItemData[Name]=Potato Chips Salted", "ItemData[CRName]=Potato Chips Salted",
                   "ItemData[CustomCategoryId]=100", "ItemData[DepartmentId]=10"}
                + fixed;
    }
    void formBodies()
    {
        QFETCH(QString, kind);
        QFETCH(QString, plu);
        QFETCH(QStringList, query);
        QFETCH(QStringList, body);
        Rig rig(*sim);
        BrenloPricebookItemVO *item = kind == QLatin1String("proposal")
            ? rig.proposal(QStringLiteral("036000291452"), QStringLiteral("Facial Tissue & Co"))
            : rig.item(kind);
        QVERIFY(item);
        // The test is for null and not for empty, because the row with an empty PLU must reach
        // setPlu; with isEmpty it would quietly send the record's 412.
        if (!plu.isNull())
            item->setPlu(plu);
        rig.saver.open(item, kind == QLatin1String("proposal"));
        QVERIFY(rig.saver.save());
        // An accepted save clears this flag, while requiredFields shows that a refused one leaves
        // it set.
        QVERIFY(!rig.saver.noAnyChanges());
        QVERIFY(rig.settle());
        const QList<sim::SimRequest> forms = sim->server().requestsTo(Form);
        QCOMPARE(forms.size(), 1);
        const sim::SimRequest &f = forms.first();
        QCOMPARE(f.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!f.bearer().isEmpty());
        // Lists keep the order and any repeated key, so a field sent twice or moved fails the
        // comparison.
        QStringList sentQuery, sentBody;
        for (const auto &[k, v] : f.query.queryItems(QUrl::FullyDecoded))
            sentQuery.append(k + u'=' + v);
        // The name Facial Tissue & Co is the case to watch: unless its ampersand is encoded in the
        // body, the text after it is read as another field.
        for (const auto &[k, v] : f.form().queryItems(QUrl::FullyDecoded))
            sentBody.append(k + u'=' + v);
        QCOMPARE(sentQuery, query);
        QCOMPARE(sentBody, body);
        // The read-back asks for the saved item of the selected location; a new one becomes existing.
        const sim::SimRequest back = rig.itemCalls().value(0);
        QCOMPARE(back.query.queryItemValue(QStringLiteral("stations[]"), QUrl::FullyDecoded), QStringLiteral("101"));
        QVERIFY(!rig.saver.isNewItem());
        QCOMPARE(rig.toasts(), QStringList {});
    }

    // The gtin column is the 14-digit form in the item's address, padded with zeros on the left:
    // the EAN-8 96385074 gives 00000096385074. An empty name stands for a proposal.
    void resourcePerCodeType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gtin");
        QTest::newRow("UPC-A") << "Cola Zero 1"
                               << "00012000001000";
        QTest::newRow("EAN-13") << "Hazelnut Spread 400g"
                                << "04006381333931";
        QTest::newRow("EAN-8") << "Mint Gum 8pc"
                               << "00000096385074";
        QTest::newRow("UPC-E: the back office's GTIN") << "Energy Shot 2oz"
                                                       << "00042100005264";
        QTest::newRow("a proposal: its code as a UPC-A") << ""
                                                         << "00036000291452";
    }
    void resourcePerCodeType()
    {
        QFETCH(QString, name);
        QFETCH(QString, gtin);
        Rig rig(*sim);
        BrenloPricebookItemVO *item
            = name.isEmpty() ? rig.proposal(QStringLiteral("036000291452"), QStringLiteral("Tissues")) : rig.item(name);
        QVERIFY(item);
        // Checked before anything is opened, so a wrong address shows up here and not as a
        // read-back that finds nothing.
        QCOMPARE(PricebookItemSaver::resourceGtin(*item), gtin);
        rig.saver.open(item, name.isEmpty());
        if (item->product_full_code().isEmpty()) {
            // A UPC-E item has no full code to send: it is refused before anything goes out.
            QVERIFY(!rig.saver.save());
            return;
        }
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        // The read-back found the item it saved: no toast, and the back office's copy is shown.
        QCOMPARE(rig.itemCalls().value(0).path, ItemPath + gtin);
        QCOMPARE(rig.toasts(), QStringList {});
        QVERIFY(rig.saver.item());
        // For the proposal this can only hold once the back office's copy has arrived, since the
        // rig gave it no GTIN.
        QCOMPARE(rig.saver.item()->gtin(), gtin);
    }

    // The form carries no prices; they go in a PUT after the read-back, and only if they differ
    // from what it returned. They are compared as text, so 1.50 against 1.5 counts as a change.
    void retailUpdate_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("body"); // empty: no PUT
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("same texts: no PUT, the barcode drawn again") << "1.5"
                                                                     << "1.69"
                                                                     << "" << true;
        QTest::newRow("1.50 is not 1.5")
            << "1.50"
            << "1.69"
            << R"({"price":"1.50","min_retail":"1.29","max_retail":"1.99","recommended_retail":"1.69"})" << false;
        // The two empty fields are treated differently: an empty recommended price is sent as
        // null, an empty price is left out of the body.
        QTest::newRow("no recommended: null")
            << "1.5"
            << ""
            << R"({"price":"1.5","min_retail":"1.29","max_retail":"1.99","recommended_retail":null})" << false;
        QTest::newRow("no price: left out")
            << ""
            << "1.69"
            << R"({"min_retail":"1.29","max_retail":"1.99","recommended_retail":"1.69"})" << false;
    }
    void retailUpdate()
    {
        QFETCH(QString, price);
        QFETCH(QString, recommended);
        QFETCH(QString, body);
        QFETCH(bool, redrawn);
        Rig rig(*sim);
        BrenloPricebookItemVO *item = rig.item(QStringLiteral("Cola Classic 12oz Can"));
        // The values are set before open(), yet a PUT still follows in the changed rows. The
        // comparison is therefore with the read-back's copy and not with the item as it was
        // opened.
        item->setPrice(price);
        item->setRecommended_retail(recommended);
        rig.saver.open(item, false);
        // The spy is attached after open(), so only a redraw caused by the save is counted.
        QSignalSpy redraw(&rig.saver, &PricebookItemSaver::barcodeRedraw);
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        QList<sim::SimRequest> puts;
        for (const sim::SimRequest &r : rig.itemCalls())
            if (r.method == "PUT")
                puts.append(r);
        QCOMPARE(puts.size(), body.isEmpty() ? 0 : 1);
        if (!body.isEmpty()) {
            QCOMPARE(puts.first().path, ItemPath + QStringLiteral("00049000050103"));
            // The body is compared byte by byte, so the order of the keys and the prices being
            // texts, not numbers, are part of what is checked.
            QCOMPARE(puts.first().body, body.toUtf8());
            // The back office keeps it: the card now shows its copy, and a later read-back agrees.
            QCOMPARE(rig.saver.item()->price(), price.isEmpty() ? QStringLiteral("1.5") : price);
        }
        QCOMPARE(redraw.size(), redrawn ? 1 : 0);
        QCOMPARE(rig.toasts(), QStringList {});
        QVERIFY(!rig.saver.isLoading());
    }

    // Each row makes one step of the save fail and names the one toast expected. A message in the
    // reply is added to the toast for the form and for the retail update.
    void failures_data()
    {
        QTest::addColumn<QString>("path"); // "form", "check", "item": where the script goes
        QTest::addColumn<bool>("afterGet"); // the script takes the retail update, not the read-back
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        const QByteArray withMessage = R"({"success":false,"message":"Department is closed"})";
        QTest::newRow("form fails with a message")
            << "form" << false << 500 << withMessage << "Could not save the item. Department is closed";
        // The reply is not JSON, so there is no message to add and the general sentence stands
        // alone.
        QTest::newRow("form fails without one")
            << "form" << false << 500 << QByteArray("oops") << "Could not save the item.";
        // A reply that succeeds but has no data gets a different toast from a request that fails.
        QTest::newRow("read-back without data")
            << "item" << false << 200 << QByteArray(R"({"success":true,"data":null})")
            << "There seems to be a problem saving the item.";
        // A number in name cannot be mapped strictly to a text. The toast then quotes the data
        // received, which the retail update's mapping failure does not do.
        QTest::newRow("read-back that does not map")
            << "item" << false << 200 << QByteArray(R"({"success":true,"data":{"name":5}})")
            << R"(Could not save the item. {"name":5})";
        // The reply's message, gone, does not appear in the toast: a failed read-back shows only
        // the general sentence, unlike a failed form.
        QTest::newRow("read-back fails") << "item" << false << 404 << QByteArray(R"({"message":"gone"})")
                                         << "Could not save the item.";
        QTest::newRow("retail update without data")
            << "item" << true << 200 << QByteArray(R"({"success":true,"data":null})")
            << "There seems to be a problem saving the item.";
        QTest::newRow("retail update that does not map")
            << "item" << true << 200 << QByteArray(R"({"success":true,"data":{"colour":"red"}})")
            << "There seems to be a problem saving the item.";
        QTest::newRow("retail update fails")
            << "item" << true << 400 << withMessage << "Could not save the item. Department is closed";
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(bool, afterGet);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        Rig rig(*sim);
        BrenloPricebookItemVO *item = rig.item(QStringLiteral("Cola Classic 12oz Can"));
        item->setPrice(QStringLiteral("1.55")); // other than the back office's: a retail update follows
        rig.saver.open(item, false);
        // The read-back and the retail update share this address and differ only in method, so a
        // script placed on it is taken by whichever request comes next.
        const QString itemPath = ItemPath + QStringLiteral("00049000050103");
        const QString target = path == QLatin1String("form") ? Form : itemPath;
        if (!afterGet)
            sim->server().script(target, sim::SimReply::raw(reply, "application/json", status));
        QVERIFY(rig.saver.save());
        // save() returns at once with the card busy; the outcome is known only after the frames
        // and replies that follow.
        QVERIFY(rig.saver.isLoading());
        if (afterGet) {
            // Waits until the read-back has reached the server before the script is placed. Placed
            // earlier, the GET would take it and the row would test the wrong step.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    platform::FrameTicker::instance().step();
                    return !sim->server().requestsTo(itemPath).isEmpty();
                },
                15000));
            sim->server().script(target, sim::SimReply::raw(reply, "application/json", status));
        }
        QVERIFY(rig.settle());
        // Comparing the whole list also proves that a failure is reported once and that no later
        // step adds a toast of its own.
        QCOMPARE(rig.toasts(), QStringList {toast});
        QCOMPARE(rig.dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        QVERIFY(!rig.saver.isLoading());
        // What was typed stays, and Save can be pressed again.
        QCOMPARE(rig.saver.item()->price(), QStringLiteral("1.55"));
        // This second save returns true only if the failure has released the busy state.
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
    }

    // Each row empties one field of an otherwise complete item; the refusal and its toast are the
    // same for all four.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "name";
        QTest::newRow("crname") << "crname";
        QTest::newRow("upc") << "upc";
        QTest::newRow("full code") << "product_full_code";
    }
    void requiredFields()
    {
        QFETCH(QString, field);
        Rig rig(*sim);
        BrenloPricebookItemVO *item = rig.item(QStringLiteral("Cola Zero 1"));
        // The row's text must be the exact name of a declared property. Qt takes an unknown name
        // as a new dynamic property and leaves the real field filled, and the save would then go
        // through.
        item->setProperty(field.toLatin1().constData(), QString());
        rig.saver.open(item, false);
        // Attached after open(), so the count of zero means the refused save did not turn the busy
        // state on even briefly.
        QSignalSpy busy(&rig.saver, &PricebookItemSaver::isLoadingChanged);
        QVERIFY(!rig.saver.save());
        QVERIFY(rig.saver.noAnyChanges());
        QCOMPARE(busy.size(), 0);
        QCOMPARE(rig.toasts(),
            QStringList {QStringLiteral("Could not save the item. UPC, Description and CR Description are required.")});
        // One frame passes before the calls are read, so a request put off until the next frame
        // would be seen.
        platform::FrameTicker::instance().step();
        QCOMPARE(rig.calls(), QStringList {});
    }

    void doublePressAndSecondSave()
    {
        Rig rig(*sim);
        SmartPricebookItemVO *p = rig.proposal(QStringLiteral("036000291452"), QStringLiteral("Tissues"));
        rig.saver.open(p, true);
        QVERIFY(rig.saver.save());
        QVERIFY(!rig.saver.save()); // pressed again while the form runs: nothing more goes out
        QVERIFY(rig.settle());
        // The exact list shows both that the second press sent nothing and that a proposal without
        // prices needs no PUT. The outer parentheses keep the macro from splitting the list at its
        // comma.
        QCOMPARE(rig.calls(), (QStringList {"POST " + Form, "GET " + ItemPath + "00036000291452"}));
        QVERIFY(!rig.saver.isNewItem());
        // The same card saves again as an edit of the item the back office now holds.
        sim->server().clearRequests();
        // The name is set on the saver's current item and not on p, because after the read-back
        // the card shows the back office's copy.
        rig.saver.item()->setName(QStringLiteral("Tissues Soft"));
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        // The first save's requests were cleared, so value(0) is the second form. If none was
        // sent, value(0) gives an empty request and the comparisons fail instead of reading past
        // the list.
        const sim::SimRequest f = sim->server().requestsTo(Form).value(0);
        QCOMPARE(fields(f.query).value(QStringLiteral("text_hidden")), QStringLiteral("Edit"));
        QCOMPARE(fields(f.form()).value(QStringLiteral("oTDType")), QStringLiteral("edit"));
        QCOMPARE(rig.saver.item()->name(), QStringLiteral("Tissues Soft"));
        QCOMPARE(rig.toasts(), QStringList {});
    }

    // In both rows the form's answer alone does not decide the toast; the read-back does. If it
    // finds an item that differs from the one typed, some changes were not taken; if it finds
    // nothing, the item was not saved.
    void refusalPage_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        // "Add" of a code the price book holds: refused, the read-back finds the other item.
        QTest::newRow("a known code") << QString() << "049000050103"
                                      << "Not every change was taken.";
        // A user without the right to set up items: refused, and nothing was made.
        QTest::newRow("no set-up right") << "clerk@mapleridge.test"
                                         << "036000291452"
                                         << "Could not save the item.";
    }
    void refusalPage()
    {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        Rig rig(*sim, email);
        rig.saver.open(rig.proposal(code, QStringLiteral("Brand New Thing")), true);
        // The press is accepted, because the refusal is known only when the back office has
        // answered.
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        QCOMPARE(rig.toasts(), QStringList {toast});
        QVERIFY(!rig.saver.isLoading());
        // An empty email marks the row with the known code, the one whose toast colour is checked.
        if (email.isEmpty())
            QCOMPARE(rig.dialogs.toasts.first().color, QColor(0xFF0000));
    }

    // An empty sent means no request is expected. In scripted, the text 500 makes a server error,
    // other text is sent as the reply's JSON, and empty leaves the answer to the simulated back
    // office.
    void checks_data()
    {
        QTest::addColumn<QString>("field"); // "upc" or "plu"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("scripted"); // a reply in place of the back office's
        QTest::addColumn<QString>("sent"); // the checked value, empty: no check
        QTest::addColumn<QString>("kept"); // the record's upc or plu afterwards
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("lastUpc");
        // The 11 typed digits go out with their check digit: for 01234567890 the odd places sum to
        // 20, times 3 is 60, plus 25 from the even places is 85, so the digit is 5.
        QTest::newRow("free UPC: 11 digits and a check digit") << "upc"
                                                               << "01234567890" << QByteArray() << "012345678905"
                                                               << "01234567890"
                                                               << ""
                                                               << "01234567890";
        // The item gets its own UPC back, but the refused one is still remembered as the last
        // input, so leaving the field again does not ask a second time.
        QTest::newRow("a UPC another item holds") << "upc"
                                                  << "04900005010" << QByteArray() << "049000050103"
                                                  << "02840000001"
                                                  << "This UPC already exists"
                                                  << "04900005010";
        // A check without an answer proves nothing, so the UPC is put back and no input is
        // remembered; the same text will be checked again.
        QTest::newRow("a check that fails") << "upc"
                                            << "01234567890" << QByteArray("500") << "012345678905"
                                            << "02840000001"
                                            << "Could not check the code."
                                            << "";
        // A reply that arrives properly but with a status the saver does not know is treated like
        // a failed request.
        QTest::newRow("another status") << "upc"
                                        << "01234567890" << QByteArray(R"({"status":"error"})") << "012345678905"
                                        << "02840000001"
                                        << "Could not check the code."
                                        << "";
        QTest::newRow("the item's own UPC: no check") << "upc"
                                                      << "02840000001" << QByteArray() << ""
                                                      << "02840000001"
                                                      << ""
                                                      << "02840000001";
        QTest::newRow("free PLU") << "plu"
                                  << "777" << QByteArray() << "777"
                                  << "777"
                                  << ""
                                  << "";
        // 412 belongs to the chips item, as formBodies shows. A taken PLU is cleared, and the same
        // happens below when the check fails.
        QTest::newRow("a PLU another item holds") << "plu"
                                                  << "412" << QByteArray() << "412"
                                                  << ""
                                                  << "This PLU already exists"
                                                  << "";
        QTest::newRow("PLU 0: cleared, no check") << "plu"
                                                  << "0" << QByteArray() << ""
                                                  << ""
                                                  << ""
                                                  << "";
        QTest::newRow("a PLU check that fails") << "plu"
                                                << "777" << QByteArray("500") << "777"
                                                << ""
                                                << "Could not check the code."
                                                << "";
    }
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, scripted);
        QFETCH(QString, sent);
        QFETCH(QString, kept);
        QFETCH(QString, toast);
        QFETCH(QString, lastUpc);
        Rig rig(*sim);
        // A UPC check runs on a chips item; a PLU check on a new item, whose PLU starts empty.
        BrenloPricebookItemVO *item = field == QLatin1String("upc")
            ? rig.item(QStringLiteral("Potato Chips Salted"))
            : rig.proposal(QStringLiteral("036000291452"), QStringLiteral("Tissues"));
        rig.saver.open(item, field == QLatin1String("plu"));
        if (scripted == "500")
            sim->server().script(Check, sim::SimReply::error(500, QStringLiteral("down")));
        else if (!scripted.isEmpty())
            sim->server().script(Check, sim::SimReply::raw(scripted, "application/json"));
        if (field == QLatin1String("upc")) {
            rig.saver.checkUpc(typed);
        } else {
            // checkPlu returns the text for the field at once, before any answer: empty for 0,
            // otherwise what was typed. A refusal clears the record's PLU later.
            QCOMPARE(rig.saver.checkPlu(typed), typed == QLatin1String("0") ? QString() : typed);
        }
        // The busy state must follow directly from the call: on if a check is sent, off if none is
        // needed.
        QCOMPARE(rig.saver.isLoading(), !sent.isEmpty());
        QVERIFY(rig.settle());
        const QList<sim::SimRequest> checks = sim->server().requestsTo(Check);
        QCOMPARE(checks.size(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty()) {
            const QHash<QString, QString> f = fields(checks.first().form());
            QCOMPARE(f.value(QStringLiteral("action")), QStringLiteral("checkInput"));
            // The parameter name and the value's key differ for a PLU, PluValue against PLU, while
            // for a UPC both are UPC.
            QCOMPARE(f.value(QStringLiteral("parameter")),
                field == QLatin1String("upc") ? QStringLiteral("UPC") : QStringLiteral("PluValue"));
            QCOMPARE(f.value(field == QLatin1String("upc") ? QStringLiteral("UPC") : QStringLiteral("PLU")), sent);
        }
        // No save has run, so the item passed to open() is still the one the card works on and can
        // be read directly.
        QCOMPARE(field == QLatin1String("upc") ? item->upc() : item->plu(), kept);
        QCOMPARE(rig.toasts(), toast.isEmpty() ? QStringList {} : QStringList {toast});
        QCOMPARE(rig.saver.lastUpcInput(), lastUpc);
        // Leaving the UPC field again unchanged sends nothing, unless the last check could not tell.
        if (field == QLatin1String("upc")) {
            sim->server().clearRequests();
            rig.saver.checkUpc(typed);
            QVERIFY(rig.settle());
            // An empty last input means the first check failed, so the same text must be asked
            // again. After a clear answer, free or taken, the repeat sends nothing.
            QCOMPARE(sim->server().requestsTo(Check).size(), lastUpc.isEmpty() ? 1 : 0);
        }
    }

    // A save and a code check can run together, and the busy state belongs to both: it may end
    // only when the later of the two is done.
    void busyWhileAnyStepRuns()
    {
        Rig rig(*sim);
        BrenloPricebookItemVO *item = rig.item(QStringLiteral("Potato Chips Salted"));
        rig.saver.open(item, false);
        // The save's read-back is slow; the check answers first and must not end the busy state.
        sim->server().script(ItemPath + QStringLiteral("00028400000017"), [] {
            sim::SimReply r = sim::SimReply::error(404, QStringLiteral("slow"));
            r.delayMs = 400;
            return r;
        }());
        QVERIFY(rig.saver.save());
        rig.saver.checkUpc(QStringLiteral("01234567890"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The check must have reached the server as well as being out of progress;
                // otherwise the wait could end before it had even been sent.
                platform::FrameTicker::instance().step();
                return !rig.service->inProgress(PricebookItemSaver::CheckGroup)
                    && !sim->server().requestsTo(Check).isEmpty();
            },
            15000));
        QVERIFY(rig.saver.isLoading());
        QVERIFY(rig.settle());
        QVERIFY(!rig.saver.isLoading());
    }

    // The UPC checked here is one another item holds, so on an open card its answer would bring a
    // toast. That makes the empty toast list at the end a real test.
    void answersAfterClosing()
    {
        Rig rig(*sim);
        BrenloPricebookItemVO *item = rig.item(QStringLiteral("Potato Chips Salted"));
        rig.saver.open(item, false);
        QVERIFY(rig.saver.save());
        rig.saver.checkUpc(QStringLiteral("04900005010"));
        // One frame passes before the card closes, so that close() meets work already started.
        platform::FrameTicker::instance().step();
        rig.saver.close();
        // close() takes effect at once: the busy state and the remembered UPC are gone before any
        // answer has come.
        QVERIFY(!rig.saver.isLoading());
        QCOMPARE(rig.saver.lastUpcInput(), QString());
        QVERIFY(rig.settle());
        // About 100 ms of further frames after the service is idle, to catch an answer that would
        // be delivered late.
        for (int i = 0; i < 10; ++i) {
            platform::FrameTicker::instance().step();
            QTest::qWait(10);
        }
        // Nothing the closed card asked for reaches it.
        QCOMPARE(rig.toasts(), QStringList {});
        // The same pointer shows that the read-back's copy has not replaced the item; close()
        // itself leaves the item in place.
        QCOMPARE(rig.saver.item(), item);
    }

    // A picture takes two requests: the upload, addressed to item 0, and a link that ties the
    // uploaded image to the item's GTIN. The rows break or delay one step at a time and look at
    // what becomes of the link.
    void pictures_data()
    {
        QTest::addColumn<bool>("proposal");
        QTest::addColumn<int>("uploadStatus"); // 0: the back office's own answer
        QTest::addColumn<bool>("readBackFails");
        QTest::addColumn<bool>("closeEarly"); // the card moves on while the upload runs
        QTest::addColumn<QString>("linkedTo"); // empty: no link
        QTest::addColumn<QString>("toast");
        QTest::newRow("an existing item") << false << 0 << false << false << "00028400000017"
                                          << "";
        QTest::newRow("a new item: linked to its read-back's GTIN") << true << 0 << false << false << "00036000291452"
                                                                    << "";
        QTest::newRow("an upload that fails") << false << 500 << false << false << ""
                                              << "There seems to be a problem saving the item's image.";
        // A new item's link uses the GTIN from its read-back. When that fails the upload still
        // goes out, but there is nothing to link it to.
        QTest::newRow("a new item whose read-back fails: no link") << true << 0 << true << false << ""
                                                                   << "Could not save the item.";
        // Closing the card does not drop the picture: the link is still sent, to the item that was
        // saved.
        QTest::newRow("an upload ending after the card moved on") << false << 0 << false << true << "00028400000017"
                                                                  << "";
    }
    void pictures()
    {
        QFETCH(bool, proposal);
        QFETCH(int, uploadStatus);
        QFETCH(bool, readBackFails);
        QFETCH(bool, closeEarly);
        QFETCH(QString, linkedTo);
        QFETCH(QString, toast);
        Rig rig(*sim);
        BrenloPricebookItemVO *item = proposal ? rig.proposal(QStringLiteral("036000291452"), QStringLiteral("Tissues"))
                                               : rig.item(QStringLiteral("Potato Chips Salted"));
        rig.saver.open(item, proposal);
        QImage picture(64, 48, QImage::Format_RGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        picture.fill(Qt::darkCyan);
        rig.saver.setPicture(picture);
        QSignalSpy uploaded(&rig.saver, &PricebookItemSaver::pictureUploaded);
        const QString upload = QStringLiteral("/app.php/api/brenlo/items/0/images");
        if (uploadStatus)
            sim->server().script(upload, sim::SimReply::error(uploadStatus, QStringLiteral("down")));
        if (readBackFails)
            sim->server().script(ItemPath + QStringLiteral("00036000291452"), sim::SimReply::error(500, QString()));
        // Each reply is slowed by 300 ms, which leaves time to close the card while the upload is
        // still running.
        if (closeEarly)
            sim->server().setDelay(300);
        QVERIFY(rig.saver.save());
        if (closeEarly) {
            // The form has answered and the upload is on its way: the card closes.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    platform::FrameTicker::instance().step();
                    // The save's own group is done, the picture is still held and the service is
                    // still busy: together these mean that the upload is what remains.
                    return !rig.service->inProgress(PricebookItemSaver::SaveGroup) && !rig.saver.picture().isNull()
                        && rig.service->inProgress();
                },
                15000));
            platform::FrameTicker::instance().step();
            rig.saver.close();
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                // settle() would not do here, as it does not require that the upload was ever
                // sent. This wait asks for that too, and looks at the service alone because the
                // card may be closed.
                return !rig.service->inProgress() && !sim->server().requestsTo(upload).isEmpty();
            },
            15000));
        // Back to normal speed for the second save further down.
        sim->server().setDelay(0);
        const sim::SimRequest sent = sim->server().requestsTo(upload).value(0);
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(sent.body.contains("filename=\"itemImage\""));
        QCOMPARE(sent.query.queryItemValue(QStringLiteral("type")), QStringLiteral("media_lib"));
        QVERIFY(!sent.bearer().isEmpty());
        // The link comes last, after the upload and the read-back it needs.
        const QStringList calls = rig.calls();
        QStringList links;
        // The slash after images matters: the upload's path ends in /images, so only link requests
        // match.
        for (const QString &c : calls)
            if (c.contains(QLatin1String("/images/")))
                links.append(c);
        if (linkedTo.isEmpty()) {
            QCOMPARE(links, QStringList {});
        } else {
            QCOMPARE(links.size(), 1);
            QVERIFY(links.first().startsWith(QStringLiteral("POST /app.php/api/brenlo/images/")));
            QVERIFY(links.first().endsWith(QStringLiteral("/items/") + linkedTo));
            // The link must be the very last call, because it needs the image from the upload and,
            // for a new item, the GTIN from the read-back.
            QCOMPARE(calls.last(), links.first());
            const sim::SimRequest l = sim->server().requestsTo(links.first().section(u' ', 1)).value(0);
            // The link travels as a POST whose header tells the back office to treat it as a
            // PATCH, so both the method and this header have to be right.
            QCOMPARE(l.header("X-HTTP-Method-Override"), QByteArray("PATCH"));
        }
        QCOMPARE(rig.toasts(), toast.isEmpty() ? QStringList {} : QStringList {toast});
        // Shown and dropped by the card only while it still shows the item.
        const bool shown = uploadStatus == 0 && !closeEarly;
        // The signal tells of the upload and not of the link, so the row whose read-back fails
        // still counts one although no link was made.
        QCOMPARE(uploaded.size(), shown ? 1 : 0);
        if (shown) {
            QVERIFY(rig.saver.picture().isNull());
            // A later save uploads nothing.
            sim->server().clearRequests();
            QVERIFY(rig.saver.save());
            QVERIFY(rig.settle());
            QCOMPARE(sim->server().requestsTo(upload).size(), 0);
        }
    }

    // A new item's picture went up with a save the back office did not take: the next save that
    // makes the item links it (uploading it again only when the first upload failed).
    void pictureOfARefusedNewItem_data()
    {
        // The code column is used for the first save only; the second save uses 036000291452 in
        // each row.
        QTest::addColumn<QString>("code"); // of the first save
        QTest::addColumn<bool>("readBackFails");
        QTest::addColumn<bool>("uploadFails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused: a known code") << "049000050103" << false << false << "Not every change was taken.";
        QTest::newRow("the read-back failed") << "036000291452" << true << false << "Could not save the item.";
        QTest::newRow("refused, and the upload failed")
            << "049000050103" << false << true << "Not every change was taken.";
    }
    void pictureOfARefusedNewItem()
    {
        QFETCH(QString, code);
        QFETCH(bool, readBackFails);
        QFETCH(bool, uploadFails);
        QFETCH(QString, toast);
        Rig rig(*sim);
        SmartPricebookItemVO *p = rig.proposal(code, QStringLiteral("Brand New Thing"));
        rig.saver.open(p, true);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        rig.saver.setPicture(picture);
        const QString upload = QStringLiteral("/app.php/api/brenlo/items/0/images");
        if (uploadFails)
            sim->server().script(upload, sim::SimReply::error(500, QStringLiteral("down")));
        if (readBackFails)
            sim->server().script(ItemPath + QStringLiteral("00036000291452"), sim::SimReply::error(500, QString()));
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        // Only the first toast is compared, so in the last row a toast about the failed upload may
        // follow it.
        QCOMPARE(rig.toasts().value(0), toast);
        // The card must still regard the item as new, or the next save would go out as an edit of
        // an item that was not confirmed.
        QVERIFY(rig.saver.isNewItem());
        QCOMPARE(sim->server().requestsTo(upload).size(), 1);

        // The code is put right and the card saved again.
        p->setUpc(UPCAGenerator::toUPC(QStringLiteral("036000291452")));
        p->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(p->upc(), UPCAGenerator::CODE_UPCA));
        sim->server().clearRequests();
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        QVERIFY(!rig.saver.isNewItem());
        // An upload that succeeded is kept and reused for the link; one that failed is sent again
        // from the picture the card still holds.
        QCOMPARE(sim->server().requestsTo(upload).size(), uploadFails ? 1 : 0);
        QStringList links;
        for (const QString &c : rig.calls())
            if (c.contains(QLatin1String("/images/")))
                links.append(c);
        QCOMPARE(links.size(), 1);
        // The link names the corrected code's GTIN and not the one first typed, which belongs to
        // another item.
        QVERIFY(links.first().endsWith(QStringLiteral("/items/00036000291452")));
        QVERIFY(rig.saver.picture().isNull());

        // Linked once: a third save sends neither the picture nor its link.
        sim->server().clearRequests();
        QVERIFY(rig.saver.save());
        QVERIFY(rig.settle());
        for (const QString &c : rig.calls())
            QVERIFY2(!c.contains(QLatin1String("/images/")), qPrintable(c));
        // Counted apart from the loop above, because the upload's path has no slash after images
        // and would pass that check unnoticed.
        QCOMPARE(sim->server().requestsTo(upload).size(), 0);
    }

    // The rules for a single field of the payload. Null and empty are not the same here: QString()
    // means no value, "" is a value that happens to be empty.
    void payload_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("json");
        QTest::newRow("empty key") << ""
                                   << "x"
                                   << "{}";
        QTest::newRow("none") << "ItemData[Name]" << QString() << "{}";
        // The retail limits are the exception to leaving out a null: min_retail is sent as an
        // explicit JSON null, where ItemData[Name] in the row above disappears.
        QTest::newRow("none limit") << "min_retail" << QString() << R"({"min_retail":null})";
        QTest::newRow("PLU 0") << "ItemData[PLU]"
                               << "0"
                               << "{}";
        QTest::newRow("empty text") << "ItemData[PLU]"
                                    << ""
                                    << R"({"ItemData[PLU]":""})";
    }
    void payload()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, json);
        // The double braces build a list of one key and value pair. The result is compared as JSON
        // text, which tells a missing key from one set to null or to an empty text.
        QCOMPARE(
            brenlo::Json::stringify(PricebookItemSaver::createItemSaveRequestPayload({{key, value}})), json.toUtf8());
    }
};

LW_TEST_MAIN(TestPricebookItemSaver)
#include "tst_pricebookitemsaver.moc"

// The price-book item card: what it takes from the browser, the CR name following the name, the
// retail fields and their warnings, the right each control tests, the pickers found by id and by
// name, the count and shelf-tag messages, the back button, and the closing steps.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/IBitmapSource.h"
#include "app/components/SearchableListCallout.h"
#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/UMController.h"
#include "app/controller/pictures/BitmapDataManager.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/pricebook/PricebookItemSaver.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "app/views/pricebook/BrenloPricebookItemCard.h"
#include "app/views/pricebook/PriceBookItemEvent.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// One card wired to a browser, an event bus and recording dialogs, with everything the card sends
// out collected in lists. The context is declared first and is therefore destroyed last, so the
// records parented to it outlive the card that shows them.
struct Rig
{
    platform::Context ctx;
    PricebookBrowseController *browser;
    lwtest::RecordingDialogs dialogs;
    BrenloPricebookItemCard card;
    QStringList crumbs;
    QList<QVariant> counts;
    QList<QVariant> tags;

    explicit Rig(bool withDialogs = true)
    {
        browser = ctx.add(new PricebookBrowseController(&ctx));
        // A control used without its right makes the card emit this signal. The first element of
        // its data is the text naming the permission; an empty list would be recorded as an empty
        // string.
        QObject::connect(&card, &BrenloPricebookItemCard::cardNavigation, &ctx,
            [this](const QString &, const QVariant &data) { crumbs.append(data.toList().value(0).toString()); });
        // Count and shelf-tag messages are recorded in separate lists, so a test can tell which of
        // the two was sent and that the other was not.
        ctx.bus().subscribe<PriceBookItemEvent>(
            &ctx, [this](const PriceBookItemEvent &e) { counts.append(e.data); },
            PriceBookItemEvent::ADD_TO_INVENTORY_COUNT);
        ctx.bus().subscribe<PriceBookItemEvent>(
            &ctx, [this](const PriceBookItemEvent &e) { tags.append(e.data); }, PriceBookItemEvent::ADD_TO_SHELF_TAGS);
        // Without a service and a model a save cannot be sent, which back() relies on. Tests that
        // need them call setServices() or setPictureServices() again. Null dialogs make the card
        // fall back to its in-app count list.
        card.setServices(nullptr, nullptr, browser, &ctx.bus(), withDialogs ? &dialogs : nullptr, nullptr);
    }
    // The browser must hold the record before init(), because init() is what takes it over into
    // the card. The return value is the record the card accepted, which is null if it took none.
    BrenloPricebookItemVO *open(BrenloPricebookItemVO *item)
    {
        item->setParent(&ctx);
        browser->browse(QVariant::fromValue<QObject *>(item));
        card.init();
        return card.pricebookItem();
    }
    // The CR name is the first 20 of the name's 21 characters. The full code is the 11-digit UPC
    // plus a final 3, so a test can tell which of the two is displayed. The price has one fraction
    // digit, which shows later whether the card rewrote it.
    BrenloPricebookItemVO *existing()
    {
        auto *item = new BrenloPricebookItemVO;
        item->setName(QStringLiteral("Cola Classic 12oz Can"));
        item->setCrname(QStringLiteral("Cola Classic 12oz Ca"));
        item->setUpc(QStringLiteral("04900005010"));
        item->setGtintype(QStringLiteral("0"));
        item->setProduct_full_code(QStringLiteral("049000050103"));
        item->setPrice(QStringLiteral("1.5"));
        item->setDepartmentid(QStringLiteral("10"));
        return open(item);
    }
    // The texts stay in the order they were shown, so the last one is the latest warning.
    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : dialogs.toasts)
            out.append(t.text);
        return out;
    }
};

/** A camera and gallery that hand out tokens the test completes. */
class FakeSource : public QObject, public IBitmapSource
{
public:
    // The tokens are kept in the order they were asked for. A QPointer turns null if its token is
    // deleted, so the list never holds a dangling pointer.
    QList<QPointer<brenlo::OperationToken>> tokens;
    brenlo::OperationToken *getFromCamera() override { return make(); }
    brenlo::OperationToken *getFromFolder() override { return make(); }

private:
    brenlo::OperationToken *make()
    {
        // The token is returned unanswered. The test sets its result later, which lets it open
        // another item or close the card in between.
        auto *t = new brenlo::OperationToken({}, {}, this);
        tokens.append(t);
        return t;
    }
};

// The 32 x 32 size is what the test later finds in the saver, which shows that the picture got
// there.
QImage aPicture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image;
}

/** Loads a rights list that grants every permission the card tests but `denied`. */
void grantAllBut(lwtest::SimFixture &sim, const QString &denied)
{
    // The rights travel the real way: a scripted server reply is loaded by a UMController. The
    // card is not given that controller, which ends with this function, so the loaded rights are
    // shared state that lasts until UMController::reset().
    QCborArray permissions;
    // The denied value is compared with both the ids and the paths below, so one argument can
    // withhold either kind. An empty string matches neither and grants the whole list.
    for (const char *id : {"1", "2", "7", "70", "88", "91", "94", "104"}) {
        QCborMap p;
        p.insert(QStringLiteral("id"), QString::fromLatin1(id));
        p.insert(QStringLiteral("allowed"), QLatin1String(id) != denied);
        permissions.append(p);
    }
    QCborArray components;
    // The count and shelf-tag buttons depend on the rights to these two screens, not on a numbered
    // permission.
    for (const char *path :
        {"/htdocs/Inventory/InventoryTickets/cyclecounttickets.php", "/htdocs/pricechange/shelftags/index.php"}) {
        QCborMap c;
        c.insert(QStringLiteral("path"), QString::fromLatin1(path));
        c.insert(QStringLiteral("allowed"), QString::fromLatin1(path) != denied);
        components.append(c);
    }
    QCborMap rights;
    rights.insert(QStringLiteral("permissions"), permissions);
    rights.insert(QStringLiteral("components"), components);
    // The reply has to be in place before load() asks for it. It stays until init() clears the
    // scripts for the next test, or another call here sets a new one.
    sim.server().script(QStringLiteral("/app.php/api/users/rightslist.json"), sim::SimReply::envelope(rights));
    brenlo::Service service;
    service.setEndpoint(sim.baseUrl());
    service.setAuthType(QStringLiteral("bearer"));
    service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    UserProfileController profile(nullptr);
    profile.currentUser()->setAccount_id(QStringLiteral("1001"));
    UMController um(&service, &profile);
    QSignalSpy loaded(&um, &UMController::loaded);
    um.load();
    // The ticker is in manual mode, so the wait has to step it; work that is handed on by a frame
    // would otherwise not arrive before the timeout.
    QVERIFY(QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return !loaded.isEmpty();
        },
        15000));
    QCOMPARE(loaded.at(0).at(0).toInt(), 1);
}

} // namespace

// One simulated server serves the whole class, while rights, scripts and ticker are put back
// before each test. Most tests build a Rig, open a record through the browser, call the card's
// handlers directly and then check the record, the messages and the dialogs.
class TestBrenloPricebookItemCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        // Rights are shared between controllers, so those loaded by one test would otherwise still
        // apply in the next, including tests that load none.
        UMController::reset();
        platform::FrameTicker::instance().reset();
        // Manual mode is set again after the reset, so frames come only when a test steps the
        // ticker.
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
    }
    void cleanup() { UMController::reset(); }

    void opening()
    {
        Rig rig;
        // Data that is no item record opens nothing.
        rig.browser->browse(QStringLiteral("Cola"));
        // A plain string is not an item record: the card ends up with no item and no barcode.
        rig.card.init();
        QVERIFY(!rig.card.pricebookItem());
        QCOMPARE(rig.card.barcodeText(), QString());

        // The barcode shows the 12-digit full code and not the shorter UPC, and a record just
        // opened has no changes.
        BrenloPricebookItemVO *item = rig.existing();
        QVERIFY(item);
        QVERIFY(!rig.card.isNewItem());
        QVERIFY(rig.card.noAnyChanges());
        QCOMPARE(rig.card.barcodeText(), QStringLiteral("049000050103"));
        QCOMPARE(rig.card.codeLabel(), QStringLiteral("UPC"));

        // The record's type decides whether the item is new: a SmartPricebookItemVO is a proposal
        // not yet in the price book, while the plain record above counts as existing.
        auto *proposal = new SmartPricebookItemVO;
        proposal->setName(QStringLiteral("Tissues"));
        proposal->setImg(QStringLiteral("http://127.0.0.1/p.jpg"));
        rig.open(proposal);
        QVERIFY(rig.card.isNewItem());
        QCOMPARE(rig.card.imageUrl(), QStringLiteral("http://127.0.0.1/p.jpg"));
        // No code: the symbol is not made again, the last one stays.
        QCOMPARE(rig.card.barcodeText(), QStringLiteral("049000050103"));

        // Closing clears what changing the item did not: the barcode kept from the earlier item
        // goes as well, along with the picture address.
        rig.card.destroy();
        QCOMPARE(rig.card.barcodeText(), QString());
        QCOMPARE(rig.card.imageUrl(), QString());
        QVERIFY(!rig.card.isLoading());
    }

    // Only types 3 and 2 have a label of their own. The two UPC types share one, and a record
    // without a type falls back to it.
    void codeLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("EAN-13") << "3"
                                << "EAN-13";
        QTest::newRow("EAN-8") << "2"
                               << "EAN-8";
        QTest::newRow("UPC-A") << "0"
                               << "UPC";
        QTest::newRow("UPC-E") << "1"
                               << "UPC";
        QTest::newRow("none") << QString() << "UPC";
    }
    void codeLabels()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        Rig rig;
        // The type is changed after the card has opened the record, so the label has to come from
        // the record as it is now.
        rig.existing()->setGtintype(type);
        QCOMPARE(rig.card.codeLabel(), label);
    }

    // The CR name follows while it is empty or equal to the name. In the first row it becomes the
    // 20-character "Imported Sparkling W", which no longer equals the full name, so the second
    // entry leaves it alone. In the second row "Cola Light" still fits whole, the two stay equal,
    // and "Cola Zero" is followed too.
    void crNameFollowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("crname");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty CR name: the first 20 characters, then no longer")
            << ""
            << "" << QStringList {"Imported Sparkling Waters", "Imported Still Waters"} << "Imported Sparkling W";
        QTest::newRow("CR name equal to the name follows it")
            << "Cola"
            << "Cola" << QStringList {"Cola Light", "Cola Zero"} << "Cola Zero";
        QTest::newRow("a CR name of its own stays") << "Cola"
                                                    << "COLA 12" << QStringList {"Cola Light"} << "COLA 12";
    }
    void crNameFollowsTheName()
    {
        // The name handlers change nothing without the right to edit items, so the rights are
        // loaded before the card is used.
        grantAllBut(*sim, QString());
        QFETCH(QString, name);
        QFETCH(QString, crname);
        QFETCH(QStringList, typed);
        QFETCH(QString, expected);
        Rig rig;
        BrenloPricebookItemVO *item = rig.existing();
        // The names are replaced after opening, so the comparison has to use the record's current
        // values and not those it was opened with.
        item->setName(name);
        item->setCrname(crname);
        // The entries are committed one after the other because the result of the first decides
        // whether the second is followed.
        for (const QString &t : typed)
            rig.card.nameCommitted(t);
        QCOMPARE(item->name(), typed.last());
        QCOMPARE(item->crname(), expected);
        // A CR name typed by hand is stored as it is, whatever the rule for following the name had
        // decided.
        rig.card.crNameCommitted(QStringLiteral("MY OWN"));
        QCOMPARE(item->crname(), QStringLiteral("MY OWN"));
    }

    void retail_data()
    {
        QTest::addColumn<QStringList>("entries"); // field=text, in order
        QTest::addColumn<QStringList>("stored"); // price, min, max, recommended
        QTest::addColumn<QString>("toast");
        // A warning does not hold back the value: both limits are stored although 5.00 is above
        // 3.00. The price keeps its "1.5" because only a field that was committed is rewritten
        // with two digits.
        QTest::newRow("min above max, the save still possible")
            << QStringList {"min_retail=5", "max_retail=3.00"} << QStringList {"1.5", "5.00", "3.00", ""}
            << "The maximum retail is below the minimum retail.";
        // An emptied price becomes 0.00 and is then checked like any other, so it falls below the
        // minimum of 1.00. An emptied limit, in the last row, is removed instead.
        QTest::newRow("an emptied price is zero, outside 1 to 3")
            << QStringList {"min_retail=1", "max_retail=3", "price="} << QStringList {"0.00", "1.00", "3.00", ""}
            << "The current retail should be between 1.00 and 3.00.";
        // The price of 2.00 is within the limits, so the warning comes from the recommended
        // retail, which was never entered and is taken as 0.
        QTest::newRow("no recommended retail counts as 0")
            << QStringList {"min_retail=1", "max_retail=3", "price=2"} << QStringList {"2.00", "1.00", "3.00", ""}
            << "The recommended retail should be between 1.00 and 3.00.";
        // With only one limit there is no range to check, so 0.50 raises nothing although the
        // minimum is 1.00.
        QTest::newRow("no maximum: no warning")
            << QStringList {"min_retail=1.00", "price=0.5"} << QStringList {"0.50", "1.00", "", ""} << "";
        // The limits belong to the range: a price of 1.00 passes a minimum of 1.00. The
        // recommended retail is entered first so that it is already in place when the range is
        // complete.
        QTest::newRow("a price on the limit passes")
            << QStringList {"recommended_retail=2", "min_retail=1", "max_retail=3", "price=1"}
            << QStringList {"1.00", "1.00", "3.00", "2.00"} << "";
        // The currency sign and the thousands comma are dropped, giving 1234.50, and brackets mean
        // a negative amount, so (5) becomes -5.00.
        QTest::newRow("plain decimals: no grouping, brackets negative")
            << QStringList {"price=$1,234.5", "recommended_retail=(5)"} << QStringList {"1234.50", "", "", "-5.00"}
            << "";
        QTest::newRow("an emptied limit is none")
            << QStringList {"min_retail=1", "min_retail= "} << QStringList {"1.5", "", "", ""} << "";
    }
    void retail()
    {
        grantAllBut(*sim, QString());
        QFETCH(QStringList, entries);
        QFETCH(QStringList, stored);
        QFETCH(QString, toast);
        Rig rig;
        BrenloPricebookItemVO *item = rig.existing();
        // The text before the first equals sign is the field and everything after it is what was
        // typed, so "price=" commits an empty text.
        for (const QString &e : entries)
            rig.card.retailCommitted(e.section(u'=', 0, 0), e.section(u'=', 1));
        QCOMPARE(
            (QStringList {item->price(), item->min_retail(), item->max_retail(), item->recommended_retail()}), stored);
        const QStringList toasts = rig.toasts();
        // An empty expectation means that no entry in the sequence warned, since an earlier
        // warning would still be in the list.
        QCOMPARE(toasts.isEmpty() ? QString() : toasts.last(), toast);
    }

    // The retail fields show a stored figure as the card writes one.
    void shownRetail_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one fraction digit") << "1.5"
                                            << "1.50";
        QTest::newRow("whole") << "2"
                               << "2.00";
        QTest::newRow("already two digits") << "1.29"
                                            << "1.29";
        QTest::newRow("thousands stay ungrouped") << "1234.5"
                                                  << "1234.50";
        QTest::newRow("negative") << "-0.5"
                                  << "-0.50";
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("no figure: as it stands") << "n/a"
                                                 << "n/a";
    }
    // The function is static and works on the text alone, so no card is needed. Empty text stays
    // empty and does not become 0.00, and text that is no number is returned unchanged.
    void shownRetail()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(BrenloPricebookItemCard::shownRetail(stored), shown);
    }

    // The crumb column has three meanings. A text means the right is refused and this permission
    // is asked for, an empty string means the control may be used, and "-" means it is refused
    // without asking.
    void rights_data()
    {
        QTest::addColumn<QString>("denied");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("newItem");
        QTest::addColumn<QString>("crumb");
        QTest::newRow("name") << "104"
                              << "name" << false << "Price Book > Allow users to edit Items";
        QTest::newRow("CR name") << "104"
                                 << "crname" << false << "Price Book > Allow users to edit Items";
        QTest::newRow("camera") << "104"
                                << "camera" << false << "Price Book > Allow users to edit Items";
        QTest::newRow("an existing item's UPC") << "104"
                                                << "upc" << false << "Price Book > Allow users to edit Items";
        QTest::newRow("an existing item's PLU") << "104"
                                                << "plu" << false << "Price Book > Allow users to edit Items";
        // Without permission 104 the code of an existing item is locked, but a new item still has
        // to be given one, so its field stays open.
        QTest::newRow("a new item's UPC") << "104"
                                          << "upc" << true << "";
        QTest::newRow("current retail") << "7"
                                        << "price" << false << "Price Book > Allow users to change Retail price";
        QTest::newRow("min retail") << "91"
                                    << "min_retail" << false
                                    << "Price Book > Allow users to set up Min Retail for price book items";
        QTest::newRow("max retail") << "94"
                                    << "max_retail" << false
                                    << "Price Book > Allow users to set up Max Retail for price book items";
        QTest::newRow("recommended retail")
            << "88"
            << "recommended_retail" << false
            << "Price Book > Allow users to set up Recommended Retail for price book items";
        QTest::newRow("department") << "1"
                                    << "department" << false
                                    << "Price Book > Allow users to change the item's Department";
        QTest::newRow("category") << "2"
                                  << "category" << false << "Price Book > Allow users to change the item's Category";
        // The count and shelf-tag buttons stay dim without their screens' rights: nothing is asked.
        QTest::newRow("count") << "/htdocs/Inventory/InventoryTickets/cyclecounttickets.php"
                               << "count" << false << "-";
        QTest::newRow("shelf tags") << "/htdocs/pricechange/shelftags/index.php"
                                    << "shelfTags" << false << "-";
        QTest::newRow("granted") << ""
                                 << "name" << false << "";
    }
    void rights()
    {
        QFETCH(QString, denied);
        QFETCH(QString, control);
        QFETCH(bool, newItem);
        QFETCH(QString, crumb);
        grantAllBut(*sim, denied);
        Rig rig;
        BrenloPricebookItemVO *item = rig.existing();
        // The proposal takes the place of the existing item in the card, so the same control is
        // tested on a new item.
        if (newItem)
            rig.open(new SmartPricebookItemVO);
        // Both calls give the same answer, but only mayUse() asks for the permission. That is why
        // the list below holds exactly one crumb after the two calls: hasRight() must not add one.
        QCOMPARE(rig.card.hasRight(control), crumb.isEmpty());
        QCOMPARE(rig.card.mayUse(control), crumb.isEmpty());
        QCOMPARE(rig.crumbs, crumb.isEmpty() || crumb == QLatin1String("-") ? QStringList {} : QStringList {crumb});
        if (crumb.isEmpty() || newItem)
            return;
        // The handlers behind the control change nothing without the right.
        rig.crumbs.clear();
        // The four fields are joined into one string, so a change to any of them shows. The crumbs
        // are cleared first so that only the handler's own request is counted.
        const QString before = item->name() + item->crname() + item->price() + item->departmentid();
        // Controls without a branch here, such as the CR name, end the test at the final else,
        // with only the two checks above applied to them.
        if (control == QLatin1String("name"))
            rig.card.nameCommitted(QStringLiteral("X"));
        else if (control == QLatin1String("price"))
            rig.card.retailCommitted(control, QStringLiteral("9"));
        else if (control == QLatin1String("department"))
            rig.card.clearDepartment();
        else if (control == QLatin1String("count"))
            rig.card.inventoryCountButton_clickHandler();
        else if (control == QLatin1String("shelfTags"))
            rig.card.shelfTagsButton_clickHandler();
        else
            return;
        QCOMPARE(item->name() + item->crname() + item->price() + item->departmentid(), before);
        // Each handler checks the right itself instead of relying on the control being disabled,
        // so it asks once more. The two buttons marked "-" stay silent here too.
        QCOMPARE(rig.crumbs.size(), crumb == QLatin1String("-") ? 0 : 1);
        QVERIFY(rig.dialogs.optionLists.isEmpty());
        QVERIFY(rig.tags.isEmpty());
    }

    // An invalid QVariant stands for an item added without a count. A chosen number is sent as a
    // double, so "3" is expected as 3.0.
    void count_data()
    {
        QTest::addColumn<bool>("dialogs");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QVariant>("count");
        QTest::newRow("later: no count") << true << "Add and specify Count later" << QVariant();
        QTest::newRow("3") << true << "3" << QVariant(3.0);
        QTest::newRow("24 from the in-app list") << false << "24" << QVariant(24.0);
    }
    void count()
    {
        grantAllBut(*sim, QString());
        QFETCH(bool, dialogs);
        QFETCH(QString, choice);
        QFETCH(QVariant, count);
        // With dialogs the card opens a native option list; without them it emits
        // countCalloutRequested and waits for countChosen().
        Rig rig(dialogs);
        QSignalSpy callout(&rig.card, &BrenloPricebookItemCard::countCalloutRequested);
        // Without a record the button does nothing.
        rig.card.inventoryCountButton_clickHandler();
        QVERIFY(rig.dialogs.optionLists.isEmpty());
        QCOMPARE(callout.size(), 0);
        BrenloPricebookItemVO *item = rig.existing();
        rig.card.inventoryCountButton_clickHandler();
        if (dialogs) {
            QCOMPARE(rig.dialogs.optionLists.size(), 1);
            QCOMPARE(rig.dialogs.optionTitles.first(), QStringLiteral("Pick a Count"));
            QCOMPARE(rig.dialogs.optionDialogs.first().cancel, QStringLiteral("Cancel"));
            QCOMPARE(rig.dialogs.optionDialogs.first().accept, QStringLiteral("Done"));
            const QStringList options = rig.dialogs.optionLists.first();
            // The choice to count later must head the list. In the row for 3 the first option is
            // compared with itself, so the position is tested only by the first row.
            QCOMPARE(options.first(), choice == QLatin1String("3") ? options.first() : choice);
            QVERIFY(options.contains(QStringLiteral("12")));
            // The same open dialog is answered twice: -1 stands for cancel and must send nothing,
            // then the index of the choice sends the message.
            rig.dialogs.pendingOption(-1); // cancelled: nothing
            QVERIFY(rig.counts.isEmpty());
            rig.dialogs.pendingOption(int(options.indexOf(choice)));
        } else {
            QCOMPARE(callout.size(), 1);
            // The in-app list hands back the chosen text, not an index, and has to lead to the
            // same message as the dialog.
            rig.card.countChosen(choice);
        }
        QCOMPARE(rig.counts.size(), 1);
        const QVariantMap sent = rig.counts.first().toMap();
        QCOMPARE(sent.value(QStringLiteral("item")).value<QObject *>(), item);
        // For the "later" choice this holds both when the key is absent and when it carries an
        // empty value.
        QCOMPARE(sent.value(QStringLiteral("count")), count);
        // The confirmation goes through the dialogs, so there is nothing to check in the row that
        // runs without them.
        if (dialogs)
            QCOMPARE(rig.toasts(), QStringList {"Cola Classic 12oz Can added to inventory count ticket"});
    }

    void shelfTags()
    {
        grantAllBut(*sim, QString());
        Rig rig;
        // Without an open record the button sends nothing; the same press after opening sends
        // exactly one message, which carries the record itself.
        rig.card.shelfTagsButton_clickHandler();
        QVERIFY(rig.tags.isEmpty());
        BrenloPricebookItemVO *item = rig.existing();
        rig.card.shelfTagsButton_clickHandler();
        QCOMPARE(rig.tags.size(), 1);
        QCOMPARE(rig.tags.first().value<QObject *>(), item);
        QCOMPARE(rig.toasts(), QStringList {"Cola Classic 12oz Can added to shelf tags"});
    }

    void back()
    {
        Rig rig;
        // From selection mode, before any save: back to the same pending selection.
        QSharedPointer<brenlo::AsyncValue> pending = rig.browser->provideSelection(QStringLiteral("036000291452"));
        auto *proposal = new SmartPricebookItemVO(&rig.ctx);
        proposal->setName(QStringLiteral("Tissues"));
        rig.browser->browse(QVariant::fromValue<QObject *>(proposal));
        rig.card.init();
        rig.card.backButton_clickHandler();
        QCOMPARE(rig.browser->getStatus(), PricebookBrowseController::PROVIDING_SELECTION);
        QCOMPARE(rig.browser->selectionResult(), pending);

        // After a save was sent (here refused at once: nothing sent, so still "no changes")...
        rig.browser->browse(QVariant::fromValue<QObject *>(proposal));
        rig.card.init();
        // The rig has no service, so the save ends before anything is sent and the card still
        // counts as unchanged.
        rig.card.saveButton_clickHandler();
        QVERIFY(rig.card.noAnyChanges());
    }

    void backAfterASave()
    {
        Rig rig;
        brenlo::Service service;
        service.setEndpoint(sim->baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken((*sim)->issueToken((*sim)->demoEmail()));
        Model model(nullptr);
        // This time the card gets a service and a model, so the save really goes out to the
        // simulated server.
        rig.card.setServices(&service, &model, rig.browser, &rig.ctx.bus(), &rig.dialogs, nullptr);
        bool settled = false;
        // The flag would turn true if the waiting selection were completed, which going back after
        // a save must not do.
        rig.browser->provideSelection(QStringLiteral("Cola"))->onComplete([&](brenlo::IPromise &) { settled = true; });
        rig.existing();
        rig.card.saveButton_clickHandler();
        // Sending the save is what ends the "no changes" state, although no field was edited here.
        // It also decides where the back button leads.
        QVERIFY(!rig.card.noAnyChanges());
        QVERIFY(rig.card.isLoading());
        rig.card.backButton_clickHandler();
        // The plain list, and the waiting screen gets nothing.
        QCOMPARE(rig.browser->getStatus(), PricebookBrowseController::BROWSING);
        QVERIFY(!rig.browser->getData().isValid() || rig.browser->getData().isNull());
        QVERIFY(!settled);
        // Closing with the save still on its way ends it: the card stops loading and the service
        // has no request left in the save group.
        rig.card.destroy();
        QVERIFY(!rig.card.isLoading());
        QVERIFY(!service.inProgress(PricebookItemSaver::SaveGroup));
    }

    void pictureFromTheDevice()
    {
        grantAllBut(*sim, QString());
        Rig rig;
        FakeSource source;
        // Only the source of device pictures is given, as no picture is fetched from an address or
        // uploaded here.
        rig.card.setPictureServices(&source, nullptr, nullptr);
        rig.existing();
        QVERIFY(!rig.card.hasDevicePicture());
        rig.card.itemSourceControl_cameraHandler();
        QCOMPARE(source.tokens.size(), 1);
        // The result is handled at once, so the card and its saver have the picture as soon as
        // setResult() returns.
        source.tokens.at(0)->setResult(QVariant::fromValue(aPicture()));
        QVERIFY(rig.card.hasDevicePicture());
        QVERIFY(rig.card.devicePictureUrl().isValid());
        QCOMPARE(rig.card.saver()->picture().size(), QSize(32, 32));

        // A gallery pick that answers after another item opened is not that item's.
        rig.card.itemSourceControl_galleryHandler();
        QCOMPARE(source.tokens.size(), 2);
        // Opening another item drops the picture at once. The gallery request from before is still
        // open, and its late answer must not be attached to the new item.
        rig.open(new SmartPricebookItemVO);
        QVERIFY(!rig.card.hasDevicePicture());
        source.tokens.at(1)->setResult(QVariant::fromValue(aPicture()));
        QVERIFY(!rig.card.hasDevicePicture());
        // A cancelled capture leaves the picture as it was; closing drops it.
        rig.card.itemSourceControl_cameraHandler();
        source.tokens.at(2)->setResult(QVariant::fromValue(aPicture()));
        // This capture is never answered, which stands for a cancelled one. The picture from the
        // third token must still be there.
        rig.card.itemSourceControl_cameraHandler();
        QVERIFY(rig.card.hasDevicePicture());
        rig.card.destroy();
        QVERIFY(!rig.card.hasDevicePicture());

        // Without the right to edit items there is no capture.
        grantAllBut(*sim, QStringLiteral("104"));
        // The card was closed, so a record is opened again; without one the refusal would not be
        // due to the right.
        rig.existing();
        rig.card.itemSourceControl_cameraHandler();
        // Four tokens were handed out before the right was withdrawn. The number stays the same,
        // so the camera was not started, and the card asked for the permission instead.
        QCOMPARE(source.tokens.size(), 4);
        QCOMPARE(rig.crumbs, QStringList {"Price Book > Allow users to edit Items"});
    }

    // One address is served by the simulator and the other is not. Either way the address remains
    // the picture shown; only a fetched picture is also held for the upload.
    void proposalPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("held");
        QTest::newRow("fetched: held to be uploaded") << "/images/items/tissues.jpg" << true;
        QTest::newRow("not fetched: shown by its address") << "/images/items/missing-tissues.jpg" << false;
    }
    void proposalPicture()
    {
        QFETCH(QString, picture);
        QFETCH(bool, held);
        Rig rig;
        Model model(nullptr);
        BitmapDataManager urls(&model, nullptr);
        // Only the manager that fetches pictures by address is passed, so a held picture can have
        // come only from the proposal.
        rig.card.setPictureServices(nullptr, &urls, nullptr);
        auto *proposal = new SmartPricebookItemVO;
        proposal->setImg(sim->baseUrl() + picture);
        rig.open(proposal);
        // Shown by its address while the fetch is out.
        QCOMPARE(rig.card.imageUrl(), sim->baseUrl() + picture);
        // Opening the proposal has already started the fetch, so the manager is pending before the
        // wait begins.
        QVERIFY(urls.isPending());
        // The wait ends when nothing is pending, which covers a failed fetch as well as a
        // successful one. The result is judged only afterwards.
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !urls.isPending();
            },
            15000));
        QCOMPARE(rig.card.hasDevicePicture(), held);
        QCOMPARE(rig.card.imageUrl(), sim->baseUrl() + picture);
    }

    void pickersByIdAndName()
    {
        grantAllBut(*sim, QString());
        lwtest::QmlTestWindow w(QSize(480, 800));
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        brenlo::Service service;
        service.setEndpoint(sim->baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken((*sim)->issueToken((*sim)->demoEmail()));
        // The controller comes from the window's context and loads through that context's service,
        // so the address and token are set on that service before load().
        auto *departments = w.context().get<DepartmentsCategoriesController>();
        QVERIFY(departments);
        QSignalSpy loaded(departments, &DepartmentsCategoriesController::loaded);
        w.context().service()->setEndpoint(sim->baseUrl());
        w.context().service()->setAuthType(QStringLiteral("bearer"));
        w.context().service()->setAuthorizationToken((*sim)->issueToken((*sim)->demoEmail()));
        departments->load();
        // The wait goes on until the second loaded signal; after the first one the data needed
        // below may not be complete.
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return loaded.size() == 2;
            },
            15000));
        auto *card = w.create<BrenloPricebookItemCard>("LU.BrenloPricebookItemCard {}");
        QVERIFY(card);
        PricebookBrowseController browser;
        card->setServices(nullptr, nullptr, &browser, nullptr, nullptr, departments);
        // The record is parented to the card, so it lives as long as the card that shows it.
        auto *item = new BrenloPricebookItemVO(card);
        item->setDepartmentid(QStringLiteral("11"));
        item->setCustomcategoryid(QStringLiteral("999"));
        browser.browse(QVariant::fromValue<QObject *>(item));
        card->init();
        // The text joins the id and the name found in the loaded list. Nothing is found for 999,
        // so the id stands alone.
        QCOMPARE(card->departmentText(), QStringLiteral("11|Beer & Wine"));
        QCOMPARE(card->categoryText(), QStringLiteral("999")); // an id the list lacks still shows

        auto *callout = card->findChild<SearchableListCallout *>(QStringLiteral("departmentListCallout"));
        QVERIFY(callout);
        // With no search text the callout offers the full list, duplicates and nameless rows
        // included.
        QCOMPARE(callout->rows()->length(), int(departments->departments()->length()));
        // By id: both rows of id 12; a row without a name reads "-" for it.
        callout->setSearchText(QStringLiteral("12"));
        QCOMPARE(callout->rows()->length(), 2);
        QCOMPARE(BrenloPricebookItemCard::departmentCategoryListLabelFunction(callout->rows()->getItemAt(1)),
            QStringLiteral("12|Tobacco & Vapor"));
        // The row for 13 is still found by its id although it has no name to match, and its label
        // fills the gap with a dash.
        callout->setSearchText(QStringLiteral("13"));
        QCOMPARE(callout->rows()->length(), 1);
        QCOMPARE(BrenloPricebookItemCard::departmentCategoryListLabelFunction(callout->rows()->getItemAt(0)),
            QStringLiteral("13|-"));
        // By name, whatever the case.
        callout->setSearchText(QStringLiteral("GROC"));
        QCOMPARE(callout->rows()->length(), 1);
        // Choosing passes the whole row to the card, which stores its id 10 in the record and
        // shows it with the name.
        card->departmentChosen(callout->rows()->getItemAt(0));
        QCOMPARE(item->departmentid(), QStringLiteral("10"));
        QCOMPARE(card->departmentText(), QStringLiteral("10|Grocery"));
        card->clearDepartment();
        // Clearing leaves a null string, which isNull() tells apart from one that is only empty.
        QVERIFY(item->departmentid().isNull());
        QCOMPARE(card->departmentText(), QString());

        // This is the opposite gap to department 13: a row with a name but no id gets the dash in
        // front.
        QCborMap partial;
        partial.insert(QStringLiteral("name"), QStringLiteral("No id"));
        QCOMPARE(BrenloPricebookItemCard::departmentCategoryListLabelFunction(QVariant::fromValue(partial)),
            QStringLiteral("-|No id"));
    }
};

LW_TEST_MAIN(TestBrenloPricebookItemCard)
#include "tst_brenlopricebookitemcard.moc"

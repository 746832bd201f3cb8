// The user's rights against the simulated back office: the rule of getAction, loads by several
// users, the denial while a load runs or after it failed, the switch table and the breadcrumbs.
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/PermissionCatalogue.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/utils/StringHelper.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QRegularExpression>

#include <functional>
#include <memory>

using namespace ledgerwick;

namespace {

using Make = std::function<IPermissionModel *()>;

// Keys are the class names as the macro spells them and values are factories. QHash replaces the
// value of a key inserted twice, so a class listed twice in the catalogue would still count once.
const QHash<QString, Make> &catalogue()
{
    static const QHash<QString, Make> all = [] {
        QHash<QString, Make> m;
#define LW_ADD(Class) m.insert(QStringLiteral(#Class), [] { return static_cast<IPermissionModel *>(new Class); });
        LW_PERMISSION_CATALOGUE(LW_ADD)
#undef LW_ADD
        return m;
    }();
    return all;
}

// The caller owns the new object. The name must be a key of catalogue(): an unknown one gives an
// empty std::function, and calling that throws std::bad_function_call.
std::unique_ptr<IPermissionModel> make(const QString &name)
{
    return std::unique_ptr<IPermissionModel>(catalogue().value(name)());
}

// "Class" or "Class@product" -> expected answer.
using Checks = QList<QPair<QString, bool>>;

} // namespace

// The simulated server lives for the whole class, while init() builds a new service, profile and
// controller for each test row. The usual path is signIn(), then load(), then verify(), which asks
// the static getAction() and so never touches the controller object itself.
class TestUMController : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // The controller is built from raw pointers to the service and the profile. It is declared
    // after them, so it is also destroyed before them if cleanup() has not already done so.
    std::unique_ptr<brenlo::Service> service;
    std::unique_ptr<UserProfileController> profile;
    std::unique_ptr<UMController> um;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // Sets two independent things: the token, which tells the server who is asking, and the
    // account id, which says whose rights are asked for. Both must be in place before load().
    void signIn(const QString &email)
    {
        service->setAuthorizationToken(sim->server().issueToken(email));
        profile->currentUser()->setAccount_id(accountOf(email));
    }
    // Searches the server's own account data, so the ids are not repeated here. An unknown email
    // gives an empty string.
    QString accountOf(const QString &email)
    {
        for (const QCborValue &a : sim->server().data(QStringLiteral("accounts")).toArray())
            if (a.toMap().value(QStringLiteral("email")).toString() == email)
                return a.toMap().value(QStringLiteral("account_id")).toString();
        return {};
    }
    /** Loads and waits for the answer; returns its code. */
    int load()
    {
        // The spy must exist before load() is called, or a signal emitted during the call or the
        // frame step would be missed.
        QSignalSpy spy(um.get(), &UMController::loaded);
        um->load();
        // The ticker is in manual mode, so frame work started by load() only proceeds when a frame
        // is stepped by hand.
        ticker.step();
        // wait() reports only signals that arrive while it runs. If the answer came earlier it
        // returns false after the timeout, and isEmpty() then tells that case from no answer at
        // all.
        if (!spy.wait(15000) && spy.isEmpty())
            return -1;
        // More than one signal gives -2 and none gives -1. Neither equals the codes 0 and 1 that
        // the tests expect, so both fail the comparison.
        return spy.count() == 1 ? spy.at(0).at(0).toInt() : -2;
    }
    // "ShelfTags@productPim" asks for ShelfTags under productPim; without an "@" the product is
    // PRODUCT_VESK. A failed check returns from this helper only: the test is marked as failed,
    // but its caller goes on with the next statement.
    static void verify(const Checks &checks)
    {
        for (const auto &[what, expected] : checks) {
            const QStringList parts = what.split(QLatin1Char('@'));
            auto p = make(parts.at(0));
            QVERIFY2(p, qPrintable(parts.at(0)));
            const QString product = parts.size() > 1 ? parts.at(1) : UMController::PRODUCT_VESK;
            QVERIFY2(UMController::getAction(p.get(), product) == expected, qPrintable(what));
            // The overload taking a QVariant must give the same answer as the one taking the
            // object.
            QCOMPARE(UMController::getAction(QVariant::fromValue<QObject *>(p.get()), product), expected);
        }
    }

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        // The rights are reached through static calls and can outlive a controller, so they are
        // reset here; otherwise a test would start with the answers of the one before.
        UMController::reset();
        ticker.reset();
        ticker.setManual(true);
        // The server is shared by all tests, so a scripted reply that one test left unused would
        // otherwise answer a request of the next.
        sim->server().clearScripts();
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        profile = std::make_unique<UserProfileController>(nullptr);
        um = std::make_unique<UMController>(service.get(), profile.get());
    }
    void cleanup()
    {
        // Reverse order of creation: the controller goes first because it was given pointers to
        // the other two.
        um.reset();
        profile.reset();
        service.reset();
        ticker.setManual(false);
    }

    // With nothing loaded the answer depends on the kind of right: the two components are allowed,
    // the two permissions denied. Once a load has started this changes, see
    // deniedWhileLoadingAndAfterAFailure().
    void beforeAnyLoadComponentsAllowedPermissionsDenied()
    {
        verify({{"ShelfTags", true}, {"VideoJournalreport", true}, {"AllowUserEditPriceBookItem", false},
            {"UndoingCRShifts", false}});
    }

    // Whatever is not a permission object is allowed, under any of the products tried here, even
    // though no rights have been loaded.
    void subjectsThatAreNoPermissionObject_data()
    {
        QTest::addColumn<QVariant>("subject");
        QTest::addColumn<QString>("product");
        QTest::newRow("null") << QVariant() << UMController::PRODUCT_VESK;
        QTest::newRow("null object") << QVariant::fromValue<QObject *>(nullptr) << UMController::PRODUCT_VESK;
        QTest::newRow("dotted text, pim")
            << QVariant(QStringLiteral("itemslist.button.view.view")) << UMController::PRODUCT_PIM;
        QTest::newRow("text, other product")
            << QVariant(QStringLiteral("itemslist.button.create.view")) << QStringLiteral("x");
        QTest::newRow("number") << QVariant(104) << UMController::PRODUCT_VESK;
        QTest::newRow("plain object") << QVariant::fromValue<QObject *>(this) << UMController::PRODUCT_VESK;
    }
    void subjectsThatAreNoPermissionObject()
    {
        QFETCH(QVariant, subject);
        QFETCH(QString, product);
        QVERIFY(UMController::getAction(subject, product));
        // For the text and number rows value<QObject *>() gives null, so this repeats the null
        // case; only the plain object row passes a real pointer here.
        QVERIFY(um->getAction(subject.value<QObject *>(), product));
    }

    void rulesAfterALoad_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("code");
        QTest::addColumn<Checks>("checks");
        QTest::newRow("manager") << "demo@ledgerwick.test" << 1
                                 << Checks {{"AllowUserEditPriceBookItem", true}, {"CurrentRetail", true},
                                        {"ShelfTags", true}, {"DeleteInvoicesItems", true}, {"PriceBookmanager", true}};
        // 104 allowed false, 7 allowed 0, entries without id skipped; components: false denies,
        // null, the text "false" and an absent path allow.
        QTest::newRow("restricted clerk")
            << "clerk@mapleridge.test" << 1
            << Checks {{"UndoingCRShifts", true}, {"AllowUserEditPriceBookItem", false}, {"CurrentRetail", false},
                   {"DepartmentId", false}, {"ShelfTags", false}, {"ShelfTags@productPim", true},
                   {"ShelfTags@productOther", false}, {"PriceBookmanager", false}, {"VideoJournalreport", false},
                   {"KeyPerformanceIndicatorswebpartonhomepage", false}, {"ShiftReport", true},
                   {"Fuelinventoryform", true}, {"InventoryReceiving", true}};
        // Numeric ids count for their text; the later of two entries wins.
        QTest::newRow("numeric ids") << "owner@northgate.test" << 1
                                     << Checks {{"AllowUserEditPriceBookItem", true},
                                            {"AllowUserSetupPriceBookItem", true}, {"CurrentRetail", false},
                                            {"ShelfTags", true}, {"DepartmentId", false}};
        // A 204 is a successful load with code 1, not a failure. It leaves the same answers as
        // before any load: permissions denied, components allowed.
        QTest::newRow("204: no rights") << "night@northgate.test" << 1
                                        << Checks {{"AllowUserEditPriceBookItem", false}, {"ShelfTags", true},
                                               {"ShelfTags@productPim", true}};
        // Lists that are present but empty act like the 204: a right with no entry is denied if it
        // is a permission and allowed if it is a component.
        QTest::newRow("empty lists") << "nobody@pinecrest.test" << 1
                                     << Checks {{"UndoingCRShifts", false}, {"ShelfTags", true},
                                            {"VideoJournalreport", true}};
    }
    void rulesAfterALoad()
    {
        QFETCH(QString, email);
        QFETCH(int, code);
        QFETCH(Checks, checks);
        signIn(email);
        QSignalSpy changes(um.get(), &UMController::permissionsChange);
        QCOMPARE(load(), code);
        QVERIFY(changes.count() >= 1);
        verify(checks);
        // Only the last request is examined, so requests that earlier rows made to the shared
        // server do not matter.
        const QList<sim::SimRequest> sent
            = sim->server().requestsTo(QStringLiteral("/app.php/api/users/rightslist.json"));
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().query.queryItemValue(QStringLiteral("account_id")), accountOf(email));
    }

    // Until a load has answered, and after a failed one, nothing is allowed; a later success counts.
    void deniedWhileLoadingAndAfterAFailure()
    {
        signIn(QStringLiteral("clerk@mapleridge.test"));
        QSignalSpy spy(um.get(), &UMController::loaded);
        const int before = um->revision();
        um->load();
        // The revision must rise within load() itself, before any frame is stepped or any answer
        // has arrived.
        QVERIFY(um->revision() > before);
        // ShiftReport is a component and would be allowed before any load, but a running load
        // denies it too. The productPim answer is not affected.
        verify({{"ShiftReport", false}, {"UndoingCRShifts", false}, {"ShelfTags@productPim", true}});
        ticker.step();
        QVERIFY(spy.wait(15000));
        verify({{"ShiftReport", true}, {"UndoingCRShifts", true}});

        // The error serves one request: the next load() gives 0 and the one after it, answered
        // normally, gives 1. The rights granted by the earlier success must not survive the
        // failure in between.
        sim->server().script(
            QStringLiteral("/app.php/api/users/rightslist.json"), sim::SimReply::error(500, QStringLiteral("down")));
        QCOMPARE(load(), 0);
        verify({{"ShiftReport", false}, {"VideoJournalreport", false}, {"UndoingCRShifts", false}});
        QCOMPARE(load(), 1);
        verify({{"ShiftReport", true}, {"UndoingCRShifts", true}});
    }

    // Asking for another account's rights is refused by the back office: a failure, all denied.
    void anotherAccountsRightsAreRefused()
    {
        signIn(QStringLiteral("clerk@mapleridge.test"));
        // The token still belongs to the clerk, only the account id changes, so the server sees a
        // user asking for someone else's rights.
        profile->currentUser()->setAccount_id(QStringLiteral("1002"));
        QCOMPARE(load(), 0);
        verify({{"ShelfTags", false}, {"AllowUserEditPriceBookItem", false}});
    }

    // Both loads use the same controller with no reset between them. The second user's 204 carries
    // no entries, so the owner's rights must be dropped rather than merged.
    void aSecondUserNeverInheritsTheFirstsRights()
    {
        signIn(QStringLiteral("owner@northgate.test"));
        QCOMPARE(load(), 1);
        verify({{"AllowUserEditPriceBookItem", true}});
        signIn(QStringLiteral("night@northgate.test"));
        QCOMPARE(load(), 1);
        verify({{"AllowUserEditPriceBookItem", false}, {"AllowUserSetupPriceBookItem", false}});
    }

    void loadedOncePerLoadThenPermissionsChange()
    {
        signIn(QStringLiteral("demo@ledgerwick.test"));
        QStringList order;
        connect(um.get(), &UMController::loaded, this,
            [&](int code, const QString &name) { order << QStringLiteral("loaded %1 %2").arg(code).arg(name); });
        connect(um.get(), &UMController::permissionsChange, this, [&] { order << QStringLiteral("change"); });
        QCOMPARE(load(), 1);
        // The first change comes when the load starts, the second after the answer. Handlers of
        // loaded therefore run before that last change, and comparing the whole list also rules
        // out a second loaded.
        QCOMPARE(order, (QStringList {"change", "loaded 1 umController", "change"}));
    }

    // Flags are not passed between parent and child: location.fuelinventory can be viewed while
    // its fuelinventory child cannot. A path that is unknown, empty or without flags gives false
    // for both.
    void switchTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("edit");
        QTest::newRow("documents") << "location.documents" << false << false;
        QTest::newRow("bols list") << "location.documents.bolslist" << false << false;
        QTest::newRow("data entry") << "location.dataentry" << false << false;
        QTest::newRow("central orders") << "location.fuelinventory.fuelcentralorders" << false << false;
        QTest::newRow("fuel inventory entry") << "location.fuelinventory.fuelinventory" << false << false;
        QTest::newRow("fuel inventory") << "location.fuelinventory" << true << false;
        QTest::newRow("locations (no flags)") << "locations" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("profit") << "location.profit" << true << false;
        QTest::newRow("docs and files") << "location.docsandfiles" << true << true;
        QTest::newRow("docs and files lottery") << "location.docsandfiles.lottery" << true << false;
        QTest::newRow("price report") << "location.fuelkpi.price.pricereport" << true << true;
        QTest::newRow("list figure") << "locations.inventorysh" << true << false;
        QTest::newRow("a flag is no node") << "location.profit.view" << false << false;
        QTest::newRow("unknown step") << "location.nothing" << false << false;
    }
    // No user signs in and nothing is loaded, so these answers come from the path alone.
    void switchTable()
    {
        QFETCH(QString, path);
        QFETCH(bool, view);
        QFETCH(bool, edit);
        QCOMPARE(um->getViewAction(path), view);
        QCOMPARE(um->getEditAction(path), edit);
    }

    // Components get a "Related Components" step between section and name, permissions do not.
    // Dots inside a name stay, as in "Inventory.Receiving", and a right without a row gives an
    // empty text.
    void breadcrumbs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("breadcrumb");
        QTest::newRow("no row") << "DeleteInvoicesItems"
                                << "";
        QTest::newRow("component without row") << "ShelfTags"
                                               << "";
        QTest::newRow("cycle count") << "Cyclecounttickets"
                                     << "";
        QTest::newRow("journal") << "VideoJournalreport"
                                 << "Krevlin > Related Components > Video Journal report";
        QTest::newRow("undo shifts") << "UndoingCRShifts"
                                     << "Data Entry > Allow users to undo CR shifts";
        QTest::newRow("department") << "DepartmentId"
                                    << "Price Book > Allow users to change the item's Department";
        QTest::newRow("receiving") << "InventoryReceiving"
                                   << "Data Entry > Related Components > Inventory.Receiving";
        QTest::newRow("pending invoices")
            << "StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport"
            << "Reports > Related Components > Store.Merchandise.Deliveries and Invoices.Pending Invoices report";
    }
    void breadcrumbs()
    {
        QFETCH(QString, name);
        QFETCH(QString, breadcrumb);
        auto p = make(name);
        QCOMPARE(ExtendedDescriptionProvider::describe(p.get()), breadcrumb);
        // Any other object, or null, gives an empty text. QCOMPARE treats null and empty strings
        // as equal, so either passes.
        QCOMPARE(ExtendedDescriptionProvider::describe(this), QString());
        QCOMPARE(ExtendedDescriptionProvider::describe(nullptr), QString());
    }

    // 35 classes named after their right, components with a path key, permissions without.
    void theCatalogue()
    {
        QCOMPARE(catalogue().size(), 35);
        int components = 0;
        // Paths must be fully percent-encoded and not empty: a slash has to appear as %2F and a
        // dot as %2E, with upper-case hex digits.
        const QRegularExpression key(QStringLiteral("^([A-Za-z0-9]|%[0-9A-F]{2})+$"));
        for (auto it = catalogue().cbegin(); it != catalogue().cend(); ++it) {
            auto p = make(it.key());
            // Class names are the right's name without punctuation and spaces, so
            // "Inventory.Receiving" becomes InventoryReceiving.
            QCOMPARE(QString(p->name()).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))), it.key());
            // This fails for a class without Q_OBJECT, because its meta object would then report
            // the base class's name.
            QCOMPARE(QString::fromLatin1(p->metaObject()->className()), QStringLiteral("ledgerwick::") + it.key());
            QVERIFY(!p->id().isEmpty() && !p->tagid().isEmpty() && !p->tagname().isEmpty());
            if (p->type() == IPermissionModel::COMPONENT) {
                ++components;
                QVERIFY2(key.match(p->path()).hasMatch(), qPrintable(p->path()));
            } else {
                QCOMPARE(p->type(), IPermissionModel::PERMISSION);
                QCOMPARE(p->path(), QString());
            }
            // property() looks the type up by name. If _type did not exist it would return an
            // invalid QVariant, whose text is empty and would not match.
            QCOMPARE(p->property("_type").toString(), p->type());
        }
        // With 35 classes in all, this leaves 10 permissions.
        QCOMPARE(components, 25);
        QCOMPARE(make(QStringLiteral("ShelfTags"))->path(),
            StringHelper::safeEncodeURIComponent(QStringLiteral("/htdocs/pricechange/shelftags/index.php")));
        QCOMPARE(make(QStringLiteral("VideoJournalreport"))->path(),
            StringHelper::safeEncodeURIComponent(QStringLiteral("url:/pjrarchive/reports/journal")));
        // The trailing space belongs to the expected text.
        QCOMPARE(make(QStringLiteral("ItemSetupStationlevel"))->desc(),
            QStringLiteral("Item Setup form for station level "));
    }
};

LW_TEST_MAIN(TestUMController)
#include "tst_umcontroller.moc"

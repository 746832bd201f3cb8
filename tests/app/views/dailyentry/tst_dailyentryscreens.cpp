// The gasoline orders, the fuel order and the daily entry screens against the simulated back
// office: the loads and their replies, the shift and date choice, edits and saves as recorded.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/TransparentMobileTextInput.h"
#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/controller/dailyentry/FuelSalesEntryModel.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/views/dailyentry/FuelSalesDataEntryView.h"
#include "app/views/dailyentry/FuelSalesEntryRow.h"
#include "app/views/dailyentry/StoreSalesDataEntryView.h"
#include "app/views/fuelorders/FuelOrderView.h"
#include "app/views/fuelorders/GasolineOrdersListView.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/DailyEntryBook.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {
const QString Gateway = QStringLiteral("/rest/i49.php");

/** A recorded body of tests/data/dailyentry, in the compact form the app writes, members in their order. */
QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/dailyentry/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing golden file %s", qPrintable(name));
    return brenlo::Json::stringify(brenlo::Json::parse(f.readAll()));
}

/** The first item of that class (and name, when given) under `root`, in the order of the item tree. */
template<class T> T *findItem(QQuickItem *root, const QString &name = QString())
{
    for (QQuickItem *child : root->childItems()) {
        if (auto *t = qobject_cast<T *>(child); t && (name.isEmpty() || t->objectName() == name))
            return t;
        if (T *found = findItem<T>(child, name))
            return found;
    }
    return nullptr;
}

/** The named field of the shown row for model row \a row. */
TransparentMobileTextInput *rowInput(QQuickItem *root, int row, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (auto *r = qobject_cast<FuelSalesEntryRow *>(child); r && r->property("row").toInt() == row)
            return findItem<TransparentMobileTextInput>(r, name);
        if (auto *found = rowInput(child, row, name))
            return found;
    }
    return nullptr;
}
} // namespace

class TestDailyEntryScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<lwtest::QmlTestWindow> w;
    lwtest::RecordingDialogs dialogs;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    Model *model() { return w->context().model(); }
    platform::MessageBus &bus() { return w->context().bus(); }
    Ledgerwickservice *legacy() { return w->context().get<Ledgerwickservice>(); }

    void select(const QString &id, bool tell = false)
    {
        auto *loc = new LocationModel(model());
        loc->setId(id);
        model()->setSelectedLocation(loc);
        if (tell)
            bus().dispatch(LocationSelectedMessage(loc));
    }
    bool settle(const std::function<bool()> &done)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            10000);
    }
    /** Gateway calls of one method, as "locationId/date/shiftNumber" (a missing shift as "-"). */
    QStringList calls(const char *method, const QByteArray &httpMethod = "GET")
    {
        QStringList out;
        for (const sim::SimRequest &r : sim->server().requestsTo(Gateway)) {
            if (r.method != httpMethod || r.query.queryItemValue(QStringLiteral("method")) != QLatin1String(method))
                continue;
            const QString shift = r.query.hasQueryItem(QStringLiteral("shiftNumber"))
                ? r.query.queryItemValue(QStringLiteral("shiftNumber"))
                : QStringLiteral("-");
            out << r.query.queryItemValue(QStringLiteral("locationId")) + u'/'
                    + r.query.queryItemValue(QStringLiteral("date")) + u'/' + shift;
        }
        return out;
    }
    QByteArray lastBody(const char *method)
    {
        QByteArray body;
        for (const sim::SimRequest &r : sim->server().requestsTo(Gateway))
            if (r.method == "POST" && r.query.queryItemValue(QStringLiteral("method")) == QLatin1String(method))
                body = r.body;
        return body;
    }
    /** The look of that type at the window's size. */
    template<class T> T *make(const char *type)
    {
        const QSize size = w->window().size();
        return w->create<T>(QByteArray("LU.") + type + " { width: " + QByteArray::number(size.width())
            + "; height: " + QByteArray::number(size.height()) + " }");
    }
    FuelSalesDataEntryView *fuelView()
    {
        auto *v = make<FuelSalesDataEntryView>("FuelSalesDataEntryView");
        if (v)
            v->setServices(model(), legacy(), w->context().service(), &bus(), &dialogs);
        return v;
    }
    void shot(const char *name)
    {
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        if (dir.isEmpty())
            return;
        ticker.step(2);
        QTest::qWait(50);
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        ticker.reset();
        ticker.setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim::DailyEntryBook::reset(sim->server());
        for (const char *id : {"101", "102", "103"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QStringLiteral("gasolineOrdersList"), QLatin1String(id)));
        const QSize size = qEnvironmentVariableIsSet("LW_TABLET") ? QSize(1280, 800) : QSize(540, 960);
        w = std::make_unique<lwtest::QmlTestWindow>(size);
        model()->setAccountUrl(sim->baseUrl());
        const QString token = sim->server().issueToken(sim->server().demoEmail());
        w->context().service()->setAuthType(QStringLiteral("bearer"));
        w->context().service()->setAuthorizationToken(token);
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), token);
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
        dialogs = lwtest::RecordingDialogs();
        if (qEnvironmentVariableIsSet("LW_TABLET"))
            model()->formFactor()->setValue(QString::fromLatin1(FormFactor::TABLET));
        select(QStringLiteral("101"));
    }
    void cleanup()
    {
        sim->server().setLocationDelay(QStringLiteral("101"), 0);
        w->context().service()->cancelAll();
        QTest::qWait(20);
        w.reset();
        ticker.setManual(false);
    }

    // The first load goes without a shift ("0"); the reply's first shift is chosen and loaded at
    // once, so label and figures show one shift. A picked date clears the shift again.
    void fuelLoads()
    {
        auto *v = fuelView();
        QVERIFY(v);
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        QCOMPARE(calls("dailyFuelSales").size(), 2);
        QVERIFY(calls("dailyFuelSales").at(0).endsWith("/0"));
        QCOMPARE(calls("dailyFuelSales").at(1), QStringLiteral("101/2026-12-26/1"));
        QCOMPARE(v->shiftLabel(), QStringLiteral("1"));
        QCOMPARE(v->rows()->shift(), QStringLiteral("1"));
        QCOMPARE(v->rows()->rowCount(), 4);
        QCOMPARE(v->dateLabel(), QStringLiteral("12/26/2026"));
        QVERIFY(!v->saveShown());
        shot("fuel-sales");

        // Three shifts that day; the shift pick loads it.
        v->pickDate();
        QCOMPARE(dialogs.dateDialogs.last().title, QStringLiteral("Select Date"));
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 4; }));
        QCOMPARE(calls("dailyFuelSales").mid(2), QStringList({"101/2026-12-24/0", "101/2026-12-24/1"}));
        QCOMPARE(v->selection()->shifts(), QStringList({"1", "2", "3"}));
        v->shiftChosen(QStringLiteral("3"));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 5; }));
        QCOMPARE(v->rows()->shift(), QStringLiteral("3"));
        // An outside press re-chooses the marked shift; after a reply nothing is marked.
        v->shiftCalloutClosedOutside();
        QCOMPARE(calls("dailyFuelSales").size(), 5);

        // A day without shifts: no rows, no shift; a later load sends "0".
        v->pickDate();
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 6; }));
        QCOMPARE(v->rows()->rowCount(), 0);
        QCOMPARE(v->shiftLabel(), QString());
        QVERIFY(!v->shiftCalloutMayOpen());
    }

    // Edits reach the body as committed; a save posts the rows' own date and shift and reloads
    // them with the saved figures.
    void fuelSave()
    {
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        v->commit(0, FuelSalesEntryModel::Volume, QStringLiteral("1,000"));
        v->commit(0, FuelSalesEntryModel::Retail, QStringLiteral("3.459"));
        v->commit(2, FuelSalesEntryModel::SsVolume, QStringLiteral("7"));
        QVERIFY(v->saveShown());
        // Save ends the rows: scrolled into sight for the picture, once the rows are laid out.
        ticker.step(2);
        QVERIFY(w->waitForFrame());
        QQuickItem *scroller = findItem<QQuickItem>(v, QStringLiteral("productsScroller"));
        if (!scroller)
            scroller = findItem<QQuickItem>(v, QStringLiteral("productsScrollerTablet"));
        QVERIFY(scroller);
        scroller->setProperty("contentY", qMax(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
        auto *saveButton = findItem<QQuickItem>(v, QStringLiteral("saveButton"));
        QVERIFY(saveButton && saveButton->isVisible());
        shot("fuel-sales-save");
        v->save();
        QVERIFY(settle([&] { return calls("dailyFuelSales").size() == 3 && v->pendingLoads() == 0; }));
        QCOMPARE(calls("dailyFuelSales", "POST"), QStringList({"101/2026-12-26/1"}));
        const QCborMap sent = brenlo::Json::parse(lastBody("dailyFuelSales")).toMap();
        const QCborMap products = sent.value(QStringLiteral("fuelsales")).toMap().value(QStringLiteral("1")).toMap();
        QCOMPARE(products.size(), 4);
        const QCborMap first = products.value(QStringLiteral("1")).toMap();
        QCOMPARE(first.value(QStringLiteral("volume")).toString(), QStringLiteral("1000"));
        QCOMPARE(first.value(QStringLiteral("retail")).toString(), QStringLiteral("3.459"));
        QCOMPARE(first.value(QStringLiteral("amount")).toString(), QStringLiteral("3459"));
        QCOMPARE(dialogs.toasts.size(), 0);
        // The reload shows what was saved, and Save is gone.
        QVERIFY(!v->saveShown());
        QCOMPARE(FuelSalesEntryModel::figureText(v->rows()->records().at(0).values[FuelSalesEntryModel::Retail]),
            QStringLiteral("3.459"));
        QCOMPARE(v->rows()->records().at(2).values[FuelSalesEntryModel::SsVolume].toString(), QStringLiteral("7"));
    }

    // The whole body as posted: committed figures as typed numbers, the amount as volume × retail
    // to the cent (over a typed one), untouched figures as loaded and a null as "".
    void fuelSaveBodies_data()
    {
        QTest::addColumn<QStringList>("edits"); // row, field, text
        QTest::addColumn<QString>("goldenFile");
        const auto edit = [](int row, FuelSalesEntryModel::Field field, const char *text) {
            return QStringList({QString::number(row), QString::number(field), QString::fromLatin1(text)});
        };
        QTest::newRow("retail 3.459 kept, amount to the cent")
            << (edit(0, FuelSalesEntryModel::Volume, "1,000.5") + edit(0, FuelSalesEntryModel::Retail, "3.459"))
            << "save_fuelsales_retail.json";
        QTest::newRow("a typed amount replaced, untouched rows as loaded")
            << (edit(1, FuelSalesEntryModel::Amount, "99") + edit(1, FuelSalesEntryModel::Volume, "10"))
            << "save_fuelsales_amount.json";
    }
    void fuelSaveBodies()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, goldenFile);
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        for (qsizetype i = 0; i + 2 < edits.size(); i += 3)
            v->commit(edits[i].toInt(), edits[i + 1].toInt(), edits[i + 2]);
        v->save();
        QVERIFY(settle([&] { return calls("dailyFuelSales").size() == 3 && v->pendingLoads() == 0; }));
        QCOMPARE(lastBody("dailyFuelSales"), golden(goldenFile));
    }

    // Through the fields: a focus-out commit in one row, then typed text in another that only
    // Save commits. Each row's figures reach the body, and the first row's are not disturbed.
    void fuelFieldsInTwoRows()
    {
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        ticker.step(2);
        auto *volume0 = rowInput(v, 0, QStringLiteral("volumeInput"));
        auto *retail1 = rowInput(v, 1, QStringLiteral("retailInput"));
        auto *amount1 = rowInput(v, 1, QStringLiteral("amountInput"));
        QVERIFY(volume0 && retail1 && amount1);
        volume0->setText(QStringLiteral("1,200"));
        volume0->commitToPrompt(); // what its focus-out does
        QVERIFY(v->saveShown());
        const QString amount0 = rowInput(v, 0, QStringLiteral("amountInput"))->prompt();
        retail1->setText(QStringLiteral("2.5"));
        amount1->setText(QStringLiteral("40"));
        v->save();
        QCOMPARE(volume0->prompt(), QStringLiteral("1,200"));
        QCOMPARE(rowInput(v, 0, QStringLiteral("amountInput"))->prompt(), amount0);
        QVERIFY(settle([&] { return calls("dailyFuelSales").size() == 3 && v->pendingLoads() == 0; }));
        QCOMPARE(calls("dailyFuelSales", "POST"), QStringList({"101/2026-12-26/1"}));
        QCOMPARE(lastBody("dailyFuelSales"), golden(QStringLiteral("save_fuelsales_two_rows.json")));
    }

    // A press outside the callout while the chosen shift's reply is out chooses it again and
    // reloads it; once a reply has come nothing is marked and the press loads nothing.
    void fuelOutsidePressMarked()
    {
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        v->pickDate();
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 4; }));
        sim->server().setLocationDelay(QStringLiteral("101"), 300);
        v->shiftChosen(QStringLiteral("2"));
        QCOMPARE(v->selection()->markedShift(), QStringLiteral("2"));
        v->shiftCalloutClosedOutside();
        sim->server().setLocationDelay(QStringLiteral("101"), 0);
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 6; }));
        QCOMPARE(calls("dailyFuelSales").mid(4), QStringList({"101/2026-12-24/2", "101/2026-12-24/2"}));
        QCOMPARE(v->rows()->shift(), QStringLiteral("2"));
        QCOMPARE(v->shiftLabel(), QStringLiteral("2"));
        QCOMPARE(v->selection()->markedShift(), QString());
        v->shiftCalloutClosedOutside();
        QCOMPARE(v->pendingLoads(), 0);
        QCOMPARE(calls("dailyFuelSales").size(), 6);
    }

    // Nothing is sent for a marked field, or for rows of another location or shift than chosen.
    void fuelSaveRefused()
    {
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        v->commit(1, FuelSalesEntryModel::Volume, QStringLiteral("NaN"));
        v->save();
        QCOMPARE(dialogs.toasts.last().text, QStringLiteral("Enter a number."));
        QCOMPARE(dialogs.toasts.last().color, QColor(0xFF0000));
        v->commit(1, FuelSalesEntryModel::Volume, QStringLiteral("5"));

        // The new location's load fails: its rows are not those of the selection.
        sim->server().scriptMethod(QStringLiteral("dailyFuelSales"), sim::SimReply::error(500, QStringLiteral("down")));
        select(QStringLiteral("102"), true);
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        v->save();
        QVERIFY(calls("dailyFuelSales", "POST").isEmpty());
        QCOMPARE(dialogs.toasts.last().text, Localization::text("reload_before_saving"));
        QVERIFY(v->saveShown());
        QCOMPARE(v->rows()->locationId(), QStringLiteral("101"));
    }

    // Figures show as they come; a reply that ends early leaves the rest and gives no shifts.
    void storeSales()
    {
        auto *v = make<StoreSalesDataEntryView>("StoreSalesDataEntryView");
        QVERIFY(v);
        v->setServices(model(), legacy(), &bus(), &dialogs);
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("storeSales").size() >= 1; }));
        // Shift "1" is listed first: no second load.
        QCOMPARE(calls("storeSales").size(), 1);
        QVERIFY(calls("storeSales").at(0).endsWith("/1"));
        QCOMPARE(v->shiftLabel(), QStringLiteral("1"));
        const QStringList figures = v->figures();
        QCOMPARE(figures.at(4), QStringLiteral("0")); // a number as its decimal text
        QCOMPARE(figures.at(13), QString()); // null
        QVERIFY(figures.at(0).contains(u'.'));
        shot("store-sales");

        v->pickDate();
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 23), QTime(0, 0)));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("storeSales").size() == 3; }));
        QCOMPARE(calls("storeSales").mid(1), QStringList({"101/2026-12-23/1", "101/2026-12-23/2"}));
        QCOMPARE(v->dateLabel(), QStringLiteral("12/23/2026"));

        const QStringList before = v->figures();
        v->pickDate();
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 22), QTime(0, 0)));
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("storeSales").size() == 4; }));
        QVERIFY(v->figures().at(8) != before.at(8));
        QCOMPARE(v->figures().mid(9), before.mid(9)); // the missing groups keep theirs
        QVERIFY(!v->shiftCalloutMayOpen());
        QVERIFY(calls("storeSales", "POST").isEmpty());
    }

    // Typed text still in a field goes with Save; an older, slower reply is not applied.
    void fuelTypedThenSaveAndOrder()
    {
        auto *v = fuelView();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && calls("dailyFuelSales").size() == 2; }));
        ticker.step(2);
        auto *volume = findItem<TransparentMobileTextInput>(v, QStringLiteral("volumeInput"));
        QVERIFY(volume);
        volume->setText(QStringLiteral("1,500"));
        v->save();
        QCOMPARE(volume->prompt(), QStringLiteral("1,500"));
        QVERIFY(settle([&] { return calls("dailyFuelSales").size() == 3 && v->pendingLoads() == 0; }));
        const QCborMap sent = brenlo::Json::parse(lastBody("dailyFuelSales")).toMap();
        const QString id = v->rows()->records().at(0).fuelproductid;
        QCOMPARE(sent.value(QStringLiteral("fuelsales"))
                     .toMap()
                     .value(QStringLiteral("1"))
                     .toMap()
                     .value(id)
                     .toMap()
                     .value(QStringLiteral("volume"))
                     .toString(),
            QStringLiteral("1500"));

        // Shift 1 asked slowly, shift 2 quickly: shift 2's figures stay.
        sim->server().setLocationDelay(QStringLiteral("101"), 400);
        v->loadData();
        sim->server().setLocationDelay(QStringLiteral("101"), 0);
        v->shiftChosen(QStringLiteral("2"));
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(v->rows()->shift(), QStringLiteral("2"));
        QCOMPARE(v->shiftLabel(), QStringLiteral("2"));
    }

    // Tablet: the chosen order opens in the pane with the sidebar hidden; a late list reply for
    // a location left meanwhile is stored there and not shown.
    void ordersPaneAndLateReply()
    {
        model()->formFactor()->setValue(QString::fromLatin1(FormFactor::TABLET));
        auto *v = w->create<GasolineOrdersListView>("LU.GasolineOrdersListView { width: 1280; height: 800 }");
        QVERIFY(v);
        model()->setSidebarVisible(true);
        v->viewActivateHandler();
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(v->productsLabels(), QStringList({"Regular 87", "Plus 89", "Premium 93", "Diesel"}));
        v->openOrder(3);
        QVERIFY(v->orderPaneOpen());
        QCOMPARE(v->paneOrderId(), QStringLiteral("101043"));
        QVERIFY(!model()->sidebarVisible());
        FuelOrderView *order = nullptr;
        QVERIFY(settle([&] {
            order = findItem<FuelOrderView>(v);
            return order && order->pendingLoads() == 0 && !order->products().isEmpty();
        }));
        QCOMPARE(order->selectedOrderId(), QStringLiteral("101043"));
        QCOMPARE(order->statusLabel(), QStringLiteral("hard"));
        // The window is phone-sized unless LW_TABLET is set; the pane picture needs the tablet window.
        if (qEnvironmentVariableIsSet("LW_TABLET"))
            shot("orders-tablet-pane");

        sim->server().setLocationDelay(QStringLiteral("101"), 300);
        v->loadData();
        select(QStringLiteral("103"), true);
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(v->ordersList()->getItemAt(0).value<QCborValue>().toMap().value(QStringLiteral("orderid")).toString(),
            QStringLiteral("103040"));
        QVERIFY(
            !EncryptedLocalStorageHelper::getValueByNameId(QStringLiteral("gasolineOrdersList"), QStringLiteral("101"))
                 .isEmpty());
    }

    // A picked date reloads the same order; its schedule date shows again.
    void fuelOrderDatePick()
    {
        auto *v = make<FuelOrderView>("FuelOrderView");
        v->setServices(model(), legacy(), &bus(), &dialogs);
        v->showOrder(QStringLiteral("101042"));
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(v->dateLabel(), QStringLiteral("12/23/2026"));
        v->pickDate();
        QCOMPARE(dialogs.dateDialogs.last().accept, QStringLiteral("ACCEPT"));
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QCOMPARE(v->dateLabel(), QStringLiteral("12/01/2026"));
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(calls("fuelOrder").size(), 2);
        QCOMPARE(sim->server().requestsTo(Gateway).last().query.queryItemValue(QStringLiteral("orderId")),
            QStringLiteral("101042"));
        QCOMPARE(v->dateLabel(), QStringLiteral("12/23/2026"));
        // Options without shifts leave the shift label as it was.
        select(QStringLiteral("103"), true);
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QVERIFY(v->shiftLabel().startsWith(QStringLiteral("1 (")));
    }

    // Orders: a load without a cache, stored sorted; the next view shows the copy without asking.
    void ordersCacheAndRefresh()
    {
        auto *v = make<GasolineOrdersListView>("GasolineOrdersListView");
        QVERIFY(v);
        QSignalSpy scrolled(v, &GasolineOrdersListView::scrollRequested);
        v->viewActivateHandler();
        QVERIFY(settle([&] { return v->pendingLoads() == 0 && !scrolled.isEmpty(); }));
        QCOMPARE(v->ordersList()->length(), 5);
        QCOMPARE(calls("gasolineOrders").size(), 1);
        QVERIFY(scrolled.last().at(0).toInt() >= 0 && scrolled.last().at(0).toInt() < 5);
        shot("orders");
        auto *again = make<GasolineOrdersListView>("GasolineOrdersListView");
        again->viewActivateHandler();
        QCOMPARE(calls("gasolineOrders").size(), 1);
        QCOMPARE(again->refreshed(), v->refreshed());
        // A reply without the location's list keeps the list and the cache.
        sim->server().scriptMethod(QStringLiteral("gasolineOrders"), sim::SimReply::json(QCborMap()));
        again->loadData();
        QVERIFY(settle([&] { return again->pendingLoads() == 0; }));
        QCOMPARE(again->ordersList()->length(), 5);
        QCOMPARE(again->refreshed(), v->refreshed());
    }

    // The fuel order: status of the order with or without products, rows, total and "-1".
    void fuelOrder_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("number");
        QTest::newRow("with number") << "101"
                                     << "101042"
                                     << "confirmed"
                                     << "13,800" << QStringList {"0", "4,000", "6,000", "0", "3,800"} << "C101042";
        QTest::newRow("null number") << "101"
                                     << "101043"
                                     << "hard"
                                     << "10,300" << QStringList {"0", "7,800", "0", "0", "2,500"} << "";
        QTest::newRow("numeric product ids") << "101"
                                             << "101044"
                                             << "projected"
                                             << "18,600" << QStringList {"0", "7,800", "4,500", "2,500", "3,800"} << "";
        QTest::newRow("no products") << "102"
                                     << "102043"
                                     << "hard"
                                     << "0" << QStringList {"0", "0", "0", "0"} << "";
        QTest::newRow("no order: -1") << "101"
                                      << ""
                                      << ""
                                      << "0" << QStringList {"0", "0", "0", "0", "0"} << "";
    }
    void fuelOrder()
    {
        QFETCH(QString, location);
        QFETCH(QString, orderId);
        QFETCH(QString, status);
        QFETCH(QString, total);
        QFETCH(QStringList, prompts);
        QFETCH(QString, number);
        select(location);
        auto *v = make<FuelOrderView>("FuelOrderView");
        QVERIFY(v);
        v->showOrder(orderId);
        QVERIFY(settle([&] { return v->pendingLoads() == 0; }));
        QCOMPARE(calls("fuelOrder").size(), 1);
        QCOMPARE(sim->server().requestsTo(Gateway).last().query.queryItemValue(QStringLiteral("orderId")),
            orderId.isEmpty() ? QStringLiteral("-1") : orderId);
        QCOMPARE(v->statusLabel(), status);
        QCOMPARE(v->totalLabel(), total);
        QStringList got;
        for (const QVariant &p : v->products())
            got << p.toMap().value(QStringLiteral("prompt")).toString();
        QCOMPARE(got, prompts);
        QCOMPARE(v->confNumberLabel(), number);
        QVERIFY(v->shiftLabel().startsWith(QStringLiteral("1 (")));
        if (orderId == QLatin1String("101043"))
            shot("fuel-order");
    }
};

LW_TEST_MAIN(TestDailyEntryScreens)
#include "tst_dailyentryscreens.moc"

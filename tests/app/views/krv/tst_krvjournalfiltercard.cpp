// The journal filter card on screen: it edits a copy and only Apply reaches the journal's filter;
// codes through a stand-in price book and the real browser; the amount fields; the date and time
// pickers (native and in-app, OK and Cancel); the department and employee pickers; the scan request.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/DateTimePickerPopUp.h"
#include "app/components/SearchableListCallout.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "app/views/krv/KRVJournalFilterCard.h"
#include "app/views/krv/KRVJournalFilterModel.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QDir>
#include <QSignalSpy>

using namespace ledgerwick;
using lwtest::QmlTestWindow;

namespace {

// The fixed time every model in this test starts from. The expected texts follow from it: the
// default range begins seven days earlier, on 12/14/2026, and ends on 12/21/2026 at 11:59 PM.
const QDateTime Now(QDate(2026, 12, 21), QTime(15, 30));

/** A price book that hands out pending selections and settles them when the test says. */
class FakePicker : public QObject, public IItemPicker
{
public:
    // Each call puts a new value in pending and returns the same shared object, so the test
    // settles exactly what the card is waiting on. A second call replaces pending, and the test
    // can then reach only the latest request.
    QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &) override
    {
        asked.append(data.toString());
        pending = QSharedPointer<brenlo::AsyncValue>::create();
        return pending;
    }
    QStringList asked;
    // Null until the first request; init() clears it again so that a test cannot settle a request
    // from the one before.
    QSharedPointer<brenlo::AsyncValue> pending;
};

/** The departments and the employees as their controllers offer them. */
class Lists : public QObject
{
    Q_OBJECT
    Q_PROPERTY(platform::ListCollection *departments READ departments CONSTANT)
    Q_PROPERTY(platform::ListCollection *employees READ employees NOTIFY employeesChanged)
public:
    // The ids come as a number, as a string and not at all, so the pickers meet each form. Row
    // order matters: departmentAndEmployeePickers() picks department 0 (Candy) and employee 1 (bob
    // Lee, id "12") by index.
    Lists()
    {
        for (const char *d :
            {R"({"id":3,"name":"Candy"})", R"({"id":2,"name":"Soft Drinks"})", R"({"name":"Beer & Wine"})"})
            m_departments->addItem(QVariant::fromValue(brenlo::Json::parse(d).toMap()));
        for (const char *e :
            {R"({"id":7,"name":"Alice Moreno","stationid":101})", R"({"id":"12","name":"bob Lee","stationid":"101"})"})
            m_employees->addItem(QVariant::fromValue(brenlo::Json::parse(e).toMap()));
    }
    platform::ListCollection *departments() const { return m_departments; }
    platform::ListCollection *employees() const { return m_employees; }
signals:
    void employeesChanged();

private:
    // Created by the member initialisers, so both lists exist before the constructor body fills
    // them. Lists is their parent and deletes them.
    platform::ListCollection *m_departments = new platform::ListCollection(this);
    platform::ListCollection *m_employees = new platform::ListCollection(this);
};

/** A named object of the card: a child, or an item of its visual tree (Repeater rows are only that). */
template<class T = QQuickItem> T *part(QObject *root, const char *name)
{
    const QString wanted = QString::fromLatin1(name);
    // The QObject tree is tried first, and only an object with both the name and the type T
    // counts.
    if (T *found = root->findChild<T *>(wanted))
        return found;
    // Walks the visual children depth first. Each recursive call starts with findChild() again, so
    // QObject children of a Repeater row are found too.
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems()) {
            // An item with the right name but another type does not end the search; the walk goes
            // on below it.
            if (child->objectName() == wanted)
                if (T *t = qobject_cast<T *>(child))
                    return t;
            if (T *t = part<T>(child, name))
                return t;
        }
    return nullptr;
}

// Writes a PNG only when LW_SCREENSHOT_DIR is set, so a normal run leaves no files behind.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

/** Scrolls the card's form so the item is on screen, then taps it. */
void click(QmlTestWindow &w, QQuickItem *item)
{
    // QVERIFY returns from this helper only. With a null item the failure is recorded, but the
    // calling test carries on with its next line.
    QVERIFY(item);
    QQuickItem *scroller = nullptr;
    // There is no break, so with nested matches the outermost scroller wins. An item outside any
    // scroller leaves this null and is tapped where it stands.
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->objectName() == QLatin1String("filterScroller"))
            scroller = p;
    // Forces a layout first, because the position and contentHeight read below would otherwise be
    // those of an older frame.
    w.window().grabWindow();
    if (scroller) {
        // Mapped to the content item rather than the scroller, so the result does not depend on
        // how far the form is scrolled already.
        const QPointF inContent
            = item->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
        // The floor of 0 covers a form shorter than the scroller. Without it the upper bound could
        // be negative, and std::clamp is undefined when its upper bound lies below its lower one.
        const double maxY = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
        // Puts the item a third of the way down where there is room. With a height of 1200 and
        // content of 1500, an item at 900 asks for 500 and gets the maximum, 300.
        scroller->setProperty("contentY", std::clamp(inContent.y() - scroller->height() / 3, 0.0, maxY));
    }
    // A label may be laid out wider than its text: tap the text.
    const double wide = item->implicitWidth() > 0 ? std::min(item->width(), item->implicitWidth()) : item->width();
    w.window().grabWindow(); // positioners lay out at the polish before a frame
    // Mapped only after the scroll and the second layout, as both move the item. A label 400 wide
    // whose text needs 60 is tapped at x = 30.
    const QPointF p = item->mapToScene(QPointF(wide / 2, item->height() / 2));
    QTest::mouseClick(&w.window(), Qt::LeftButton, {}, p.toPoint());
}

/** Steps the frame ticker until the card has closed. */
bool closes(QQuickItem *card)
{
    // init() makes the ticker manual, so the closing animation needs these steps to move on.
    // qWaitFor() runs events between the attempts and gives up with false after 5000 ms, which the
    // callers check.
    return QTest::qWaitFor(
        [card] {
            platform::FrameTicker::instance().step(4);
            return !card->isVisible();
        },
        5000);
}

} // namespace

// The window, price book, lists and bus serve the whole run, while the card and the journal's
// filter are made anew for every test function and data row. The card receives plain pointers to
// the services, so anything handed to it must outlive it or be replaced first.
class TestKRVJournalFilterCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlTestWindow> w;
    FakePicker picker;
    Lists lists;
    platform::MessageBus bus;
    KRVJournalFilterCard *card = nullptr;
    // A child of the card, so it is valid only between init() and cleanup().
    KRVJournalFilterModel *journal = nullptr;

private slots:
    // The clock has to be fixed before any model is built, since the default dates come from it.
    // The locale and currency settings decide the texts compared later, such as 12/14/2026, 11:59
    // PM and $3.00.
    void initTestCase()
    {
        KRVJournalFilterModel::setClock([] { return Now; });
        Localization::apply(QStringLiteral("en_US"));
        F::getInstance()->setCurrencySymbol(QStringLiteral("$"));
        F::getInstance()->setPositiveCurrencyFormat(0);
        w = std::make_unique<QmlTestWindow>(QSize(540, 1200));
    }
    // The clock is set on the class and not on one model, so it has to be taken back explicitly;
    // the lambda would otherwise stay installed after the tests.
    void cleanupTestCase() { KRVJournalFilterModel::setClock(nullptr); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        // Frames now come from step() and not from real time, which keeps the fades under the
        // test's control.
        platform::FrameTicker::instance().setManual(true);
        card = w->create<KRVJournalFilterCard>("LU.KRVJournalFilterCard { width: 540; height: 1200 }");
        QVERIFY(card);
        // The same object is passed twice because it offers both the departments and the employees
        // property.
        card->setServices(&picker, &lists, &lists, &bus);
        // Parented to the card, so the delete in cleanup() frees this model as well.
        journal = new KRVJournalFilterModel(card);
        picker.asked.clear();
        picker.pending.reset();
    }
    void cleanup()
    {
        delete card;
        card = nullptr;
    }

    void openEditsACopy()
    {
        // Opening without a filter must leave the card hidden and without a copy. This has to come
        // before the first real open(), after which a copy exists.
        card->open(nullptr);
        QVERIFY(!card->isVisible());
        QVERIFY(!card->filterModelCopy());
        // Watches from before the opening to after the close, so the final count of 0 covers the
        // date pick as well.
        QSignalSpy journalChanges(journal, &KRVJournalFilterModel::change);
        card->open(journal);
        QVERIFY(card->isVisible());
        save(w->window(), QStringLiteral("journal-filter-card-phone"));
        QVERIFY(card->filterModelCopy() && card->filterModelCopy() != journal);
        QCOMPARE(card->filterModelCopy()->toRequestString(), journal->toRequestString());
        QCOMPARE(card->dateFromText(), QStringLiteral("12/14/2026"));
        QCOMPARE(card->timeToText(), QStringLiteral("11:59 PM"));
        const QString summary = journal->toReadableString();
        // The picked value carries 9:00, but only its date may be used.
        card->applyPicked(KRVJournalFilterCard::DATE_VALUE_FROM, QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        QCOMPARE(card->dateFromText(), QStringLiteral("12/01/2026"));
        QCOMPARE(card->timeFromText(), QStringLiteral("12:00 AM")); // a date pick keeps the time
        click(*w, part(card, "closeButton"));
        QVERIFY(closes(card));
        QCOMPARE(journal->toReadableString(), summary);
        QCOMPARE(journalChanges.count(), 0);
        // Opening again starts from the journal's filter.
        card->open(journal);
        QCOMPARE(card->dateFromText(), QStringLiteral("12/14/2026"));
    }

    void resetAndApply()
    {
        // The journal is moved away from the defaults before open(), so the copy starts with these
        // values and the reset has something to undo.
        journal->setRefund(true);
        journal->updateDateFrom(2026, 11, 20);
        card->open(journal);
        card->resetFilter();
        QVERIFY(!card->filterModelCopy()->refund());
        // Reset returns to the defaults and not to the journal's own start date, which was changed
        // above.
        QCOMPARE(card->dateFromText(), QStringLiteral("12/14/2026"));
        QVERIFY(journal->refund()); // not before Apply
        // Created after the setup, so the setter calls on the journal above are not counted.
        QSignalSpy journalChanges(journal, &KRVJournalFilterModel::change);
        click(*w, part(card, "applyFilterButton"));
        // The refund flag and the start date both change, yet the journal must report this as a
        // single change.
        QCOMPARE(journalChanges.count(), 1);
        QVERIFY(!journal->refund());
        QCOMPARE(journal->toRequestString(), KRVJournalFilterModel().toRequestString());
        QVERIFY(closes(card));
        // Apply without an edit still tells the journal once.
        card->open(journal);
        card->applyFilter();
        // The spy is still the one from above, so 2 means one change for each Apply.
        QCOMPARE(journalChanges.count(), 2);
    }

    void allEventsClearsTheParameters()
    {
        card->open(journal);
        // Fetched after open(), because there is no copy before it. The edits below go straight to
        // the copy, past the card's fields.
        KRVJournalFilterModel *copy = card->filterModelCopy();
        copy->setNoSale(true);
        copy->setPosCode(QStringLiteral("049000050103"));
        copy->setSumMin(QStringLiteral("1"));
        copy->setSumMax(QStringLiteral("9"));
        copy->setDepartment(QStringLiteral(R"({"id":3,"name":"Candy"})"));
        copy->setEmployee(QStringLiteral(R"({"id":7,"name":"Alice Moreno"})"));
        auto *all = part(card, "allEventsCheckBox");
        QVERIFY(all);
        // A single set parameter is enough to rule out "all events"; here there are six.
        QVERIFY(!all->property("selected").toBool());
        card->setProperty("contentY", 0);
        click(*w, all);
        QCOMPARE(copy->preset(), QString());
        QCOMPARE(copy->posCode(), QStringLiteral(""));
        // isNull() is stricter than the comparison above: Qt treats QString() and "" as equal, so
        // only isNull() shows that the value was really taken away and not just emptied.
        QVERIFY(copy->sumMin().isNull() && copy->sumMax().isNull() && copy->department().isNull()
            && copy->employee().isNull());
        QVERIFY(all->property("selected").toBool());
        // Choosing one kind of event has to untick the first box again, as the two exclude each
        // other.
        click(*w, part(card, "refundsCheckBox"));
        QCOMPARE(copy->preset(), QStringLiteral("refund"));
        QVERIFY(!all->property("selected").toBool());
    }

    void codesGiveTheChosenItemsUpc_data()
    {
        // result names the branch that codesGiveTheChosenItemsUpc() uses to settle the request.
        // expected is the POS code afterwards, empty wherever no usable item came back.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an item") << "item"
                                 << "049000050103";
        QTest::newRow("a proposed new item") << "smart"
                                             << "070847811169";
        QTest::newRow("no item") << "none"
                                 << "";
        QTest::newRow("not an item") << "other"
                                     << "";
        // No branch matches this value, so the request is left pending and the code must stay
        // empty.
        QTest::newRow("abandoned") << "abandoned"
                                   << "";
    }
    void codesGiveTheChosenItemsUpc()
    {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        card->open(journal);
        card->handleBarcodeScanned(QStringLiteral("49000050103"));
        // The scanned code reaches the price book unchanged, without a leading zero. The chosen
        // item's UPC does have one, so 049000050103 can only have come from the item.
        QCOMPARE(picker.asked, QStringList {QStringLiteral("49000050103")});
        QVERIFY(picker.pending);
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral("")); // the code itself never is the POS code
        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("049000050103"));
        SmartPricebookItemVO smart;
        smart.setUpc(QStringLiteral("070847811169"));
        // A plain QObject with a dynamic upc property. It must be refused although the property
        // can be read, so having a upc is not enough to count as an item.
        QObject other;
        other.setProperty("upc", QStringLiteral("1"));
        if (result == QLatin1String("item"))
            picker.pending->applyResult(QVariant::fromValue<QObject *>(&item));
        else if (result == QLatin1String("smart"))
            picker.pending->applyResult(QVariant::fromValue<QObject *>(&smart));
        else if (result == QLatin1String("none"))
            picker.pending->applyResult(QVariant());
        else if (result == QLatin1String("other"))
            picker.pending->applyResult(QVariant::fromValue<QObject *>(&other));
        // Checked without waiting: the card must have handled the result by the time applyResult()
        // returns. The items live on this function's stack, so they must not be used after it.
        QCOMPARE(card->filterModelCopy()->posCode(), expected);
        QCOMPARE(journal->posCode(), QStringLiteral(""));
    }

    void aLateItemGoesToTheCopyOfThatMoment()
    {
        card->open(journal);
        card->handleBarcodeScanned(QStringLiteral("123"));
        // The answer belongs to the copy the card holds when it arrives, not to the one that was
        // there when the code was scanned.
        card->open(journal); // reopened while the price book is still choosing
        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("028400090858"));
        picker.pending->applyResult(QVariant::fromValue<QObject *>(&item));
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral("028400090858"));
    }

    void theRealBrowser()
    {
        // Lives only in this function, while the card lives until cleanup(). That is why the fake
        // price book is put back at the end.
        PricebookBrowseController browser(nullptr);
        card->setServices(&browser, &lists, &lists, &bus);
        card->open(journal);
        auto *field = part(card, "posCodeInput");
        QVERIFY(field);
        field->setProperty("text", QStringLiteral("4900005010"));
        click(*w, part(card, "searchButton"));
        // The search must have left the browser waiting for a choice, with the typed text as its
        // data.
        QCOMPARE(browser.getStatus() == QLatin1String("idle"), false);
        QCOMPARE(browser.getData().toString(), QStringLiteral("4900005010"));
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral("")); // typing sets nothing
        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("049000050103"));
        // Settles the request as a user's choice in the browser would.
        browser.setSelectionResult(QVariant::fromValue<QObject *>(&item));
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral("049000050103"));
        // The field follows the copy: the typed 4900005010 gives way to the UPC of the chosen
        // item.
        QCOMPARE(field->property("text").toString(), QStringLiteral("049000050103"));
        click(*w, part(card, "posCodeClear"));
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral(""));
        card->setServices(&picker, &lists, &lists, &bus);
    }

    void scanAsksTheShell()
    {
        QStringList types;
        // The handler writes to the local list by reference, so it may only run while this
        // function does.
        bus.subscribe<ScanBarcodeEvent>(card, [&types](const ScanBarcodeEvent &e) { types.append(e.type); });
        card->open(journal);
        click(*w, part(card, "scanButton"));
        // Comparing the whole list also proves that one tap sends exactly one event.
        QCOMPARE(types, QStringList {ScanBarcodeEvent::START_SOFTWARE_SCAN});
    }

    void amounts()
    {
        card->open(journal);
        auto *min = part(card, "sumMinInput");
        QVERIFY(min);
        min->setProperty("text", QStringLiteral("3")); // set by code: no commit
        QVERIFY(card->filterModelCopy()->sumMin().isNull());
        // Typed and committed by leaving the field: the text as typed, shown as money.
        QVERIFY(QMetaObject::invokeMethod(min, "valueCommit"));
        QCOMPARE(card->filterModelCopy()->sumMin(), QStringLiteral("3"));
        QCOMPARE(min->property("text").toString(), QStringLiteral("$3.00"));
        // The return value is the text to show, while the copy keeps the text as typed: "12.5" is
        // stored and "$12.50" is displayed.
        QCOMPARE(card->commitSumMin(QStringLiteral("12.5")), QStringLiteral("$12.50"));
        QCOMPARE(card->filterModelCopy()->sumMin(), QStringLiteral("12.5"));
        QCOMPARE(min->property("text").toString(), QStringLiteral("$12.50"));
        // An empty amount means no limit, so the copy holds null and not zero.
        QCOMPARE(card->commitSumMax(QString()), QString());
        QVERIFY(card->filterModelCopy()->sumMax().isNull());
        QVERIFY(journal->sumMin().isNull());
    }

    void inAppPickers_data()
    {
        // Tag 0 is the start date and 3 the end time. Each row edits one of them, and the other
        // column keeps its default to show that nothing else moved. Hour 18 and minute 45 read as
        // 06:45 PM.
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("timeTo");
        QTest::newRow("start date, OK") << 0 << "date" << true << "12/03/2026"
                                        << "11:59 PM";
        QTest::newRow("start date, Cancel") << 0 << "date" << false << "12/14/2026"
                                            << "11:59 PM";
        QTest::newRow("end time, OK") << 3 << "time" << true << "12/14/2026"
                                      << "06:45 PM";
        QTest::newRow("end time, Cancel") << 3 << "time" << false << "12/14/2026"
                                          << "11:59 PM";
    }
    void inAppPickers()
    {
        QFETCH(int, tag);
        QFETCH(QString, mode);
        QFETCH(bool, ok);
        QFETCH(QString, dateFrom);
        QFETCH(QString, timeTo);
        card->open(journal);
        auto *popUp = part<DateTimePickerPopUp>(card, "dateTimePicker");
        QVERIFY(popUp);
        click(*w, part(card, tag == 0 ? "dateFromInput" : "timeToInput"));
        QTRY_VERIFY(popUp->isOpen());
        QCOMPARE(popUp->displayMode(), mode);
        // The picker has to open on the value being edited, not on the current time.
        QCOMPARE(popUp->selectedDate(), card->pickerDate(tag));
        // Created once the picker is open, so it counts only what the spinners and the closing
        // button cause.
        QSignalSpy copyChanges(card->filterModelCopy(), &KRVJournalFilterModel::change);
        if (mode == QLatin1String("date"))
            popUp->setSpinnerField(QStringLiteral("day"), 3);
        else {
            popUp->setSpinnerField(QStringLiteral("hour"), 18);
            popUp->setSpinnerField(QStringLiteral("minute"), 45);
        }
        if (ok)
            popUp->ok();
        else
            popUp->cancel();
        QTRY_VERIFY(!popUp->isOpen());
        // One change is expected in the Cancel rows too, there with the old values. In the time
        // rows two spinner fields move but the count stays 1, so the spinners alone do not write
        // to the copy.
        QCOMPARE(copyChanges.count(), 1);
        QCOMPARE(card->dateFromText(), dateFrom);
        QCOMPARE(card->timeToText(), timeTo);
        QCOMPARE(journal->toRequestString(), KRVJournalFilterModel().toRequestString());
    }

    void nativeDatePicker()
    {
        lwtest::RecordingDialogs dialogs;
        // With native dialogs set, a date pick goes to them and the in-app picker stays closed.
        card->setNativeDialogs(&dialogs);
        card->open(journal);
        auto *popUp = part<DateTimePickerPopUp>(card, "dateTimePicker");
        card->pickDateTime(KRVJournalFilterCard::DATE_VALUE_TO);
        QCOMPARE(dialogs.pickedFrom.size(), 1);
        QCOMPARE(dialogs.pickedFrom.at(0), card->pickerDate(KRVJournalFilterCard::DATE_VALUE_TO));
        QVERIFY(!popUp->isOpen());
        // The test answers the dialog itself through the recorded callback. An invalid date must
        // leave the end date as it was.
        dialogs.pendingDate(QDateTime()); // dismissed
        QCOMPARE(card->dateToText(), QStringLiteral("12/21/2026"));
        card->pickDateTime(KRVJournalFilterCard::DATE_VALUE_TO);
        // The 1:02 in the answer must be ignored, since a date pick leaves the time at 11:59 PM.
        dialogs.pendingDate(QDateTime(QDate(2026, 12, 19), QTime(1, 2)));
        QCOMPARE(card->dateToText(), QStringLiteral("12/19/2026"));
        QCOMPARE(card->timeToText(), QStringLiteral("11:59 PM"));
        // Times have no native dialog.
        card->pickDateTime(KRVJournalFilterCard::TIME_VALUE_FROM);
        // Still 2 after a third pick: the time went to the in-app picker instead.
        QCOMPARE(dialogs.pickedFrom.size(), 2);
        QTRY_VERIFY(popUp->isOpen());
        popUp->cancel();
        QTRY_VERIFY(!popUp->isOpen());
        // The dialogs object is local, so the card must let go of it before the function ends.
        card->setNativeDialogs(nullptr);
    }

    void departmentAndEmployeePickers()
    {
        card->open(journal);
        auto *departments = part<SearchableListCallout>(card, "departmentsCallout");
        QVERIFY(departments);
        QCOMPARE(departments->rows()->rowCount(), 3);
        departments->setSearchText(QStringLiteral("candy"));
        QCOMPARE(departments->rows()->rowCount(), 1);
        // The search covers the "id|name" text and ignores case. Beer & Wine has no id and is
        // found under a dash in its place.
        departments->setSearchText(QStringLiteral("-|beer"));
        QCOMPARE(departments->rows()->rowCount(), 1);
        // Cleared before picking, so that index 0 below refers to the full list.
        departments->setSearchText(QString());
        click(*w, part(card, "departmentLabel"));
        QTRY_VERIFY(departments->isOpen());
        QCOMPARE(departments->list()->selectedIndex(), -1);
        departments->list()->setSelectedIndex(0);
        // Passing true takes the selected row over into the copy; the plain close() further down
        // leaves the copy alone.
        departments->close(true);
        QTRY_VERIFY(!departments->isOpen());
        platform::FrameTicker::instance().step(40);
        // The copy stores the department as JSON text. Comparing the parsed maps keeps key order
        // and spacing out of the check.
        QCOMPARE(brenlo::Json::parse(card->filterModelCopy()->department().toUtf8()).toMap(),
            brenlo::Json::parse(R"({"id":3,"name":"Candy"})").toMap());
        QCOMPARE(card->departmentText(), QStringLiteral("3|Candy"));
        // Closing without a row changes nothing.
        click(*w, part(card, "departmentLabel"));
        QTRY_VERIFY(departments->isOpen());
        departments->close();
        QTRY_VERIFY(!departments->isOpen());
        platform::FrameTicker::instance().step(40); // the callout fades out
        QCOMPARE(card->departmentText(), QStringLiteral("3|Candy"));
        card->clearDepartment();
        QCOMPARE(card->departmentText(), QString());

        auto *employees = part<SearchableListCallout>(card, "employeesCallout");
        QVERIFY(employees);
        click(*w, part(card, "employeeLabel"));
        QTRY_VERIFY(employees->isOpen());
        // Row 1 is bob Lee, whose id is the string "12"; the request must carry it as "12". His
        // text is the name alone, whereas a department shows its id as well.
        employees->list()->setSelectedIndex(1);
        employees->close(true);
        QTRY_VERIFY(!employees->isOpen());
        QCOMPARE(card->employeeText(), QStringLiteral("bob Lee"));
        QVERIFY(card->filterModelCopy()->toRequestString().contains(
            QStringLiteral(R"({"property":"employees","value":["12"]})")));
        QVERIFY(journal->employee().isNull());
    }
};

// Lists and the test class use Q_OBJECT inside a .cpp file, so the moc output has to be included
// here; without it their meta-objects would be undefined at link time.
LW_TEST_MAIN(TestKRVJournalFilterCard)
#include "tst_krvjournalfiltercard.moc"

// The document-flow list against the simulated back office: the calendar's order and week headers,
// its start two months back, the day's documents and their rows, an empty day, the add button,
// late replies and a change of location, faults and no network.
#include "ReportRig.h"

#include "app/controller/docflow/DocflowCalendarModel.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/FormFactor.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/docflow/DocflowCalendarListItemRenderer.h"
#include "app/views/docflow/DocflowInvoiceListItemRenderer.h"
#include "app/views/docflow/DocflowListView.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>

#include <memory>

using namespace ledgerwick;

namespace {

// DayPath is the beginning of MonthPath, so the checks that one list was asked for and the other
// was not rely on requestsTo() matching the whole path.
const QString MonthPath = QStringLiteral("/app.php/docflow/documents/month");
const QString DayPath = QStringLiteral("/app.php/docflow/documents");
// Carries a time of day on purpose: refreshed() and a new document's date must equal it exactly,
// while the selected date must be its midnight.
const QDateTime Now(QDate(2026, 12, 27), QTime(10, 0));

// The view belongs to the derived struct, so it is destroyed before the base's model, service, bus
// and dialogs that the constructor hands to it.
struct Rig : lwtest::ReportRig
{
    std::unique_ptr<DocflowListView> view = std::make_unique<DocflowListView>();
    QList<CardNavigationEvent> cards;

    explicit Rig(const QString &titleKey = QStringLiteral("merchandise_invoices"), bool tablet = false)
    {
        // Set before the view receives the model, so the view meets the right form factor from the
        // start. The tests that don't ask for a tablet run as a phone, where the calendar and the
        // day's list take turns.
        model->setFormFactor(
            new FormFactor(QString::fromLatin1(tablet ? FormFactor::TABLET : FormFactor::PHONE), model));
        // The title is more than a label: getDocumentType() derives the document type from it, and
        // that type goes into the list requests. It takes the text for the key, not the key
        // itself.
        view->setTitle(DocflowListView::text(titleKey));
        view->setServices(model, service, &ctx.bus(), &dialogs);
        // The callback captures this, so a Rig has to stay where it was built; the tests create it
        // as a local and don't move it.
        ctx.bus().subscribe<CardNavigationEvent>(&ctx, [this](const CardNavigationEvent &e) { cards.append(e); });
    }
    // Waits until the view has no load pending and returns false after ten seconds, hence the
    // QVERIFY around its calls. The ticker is manual in these tests, so the predicate has to step
    // it itself; without that, work that waits for a frame would not proceed. The step comes
    // before the check, so one happens even if nothing is pending yet.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step(1);
                return view->pendingLoads() == 0;
            },
            10000);
    }
    // Keeps the model's order, which the order checks depend on. ISO dates also compare as text in
    // date order, so activation() can sort these strings directly.
    QStringList calendarDays() const
    {
        QStringList out;
        for (const DocflowCalendarEntry &e : view->calendar()->entries())
            out << e.date.date().toString(Qt::ISODate);
        return out;
    }
    // Expects the collection to hold nothing but DocflowDocumentVO objects: the result of the cast
    // is used without a null check.
    QStringList documentIds() const
    {
        QStringList out;
        for (const QVariant &v : view->documentsCollection()->toArray())
            out << qobject_cast<DocflowDocumentVO *>(v.value<QObject *>())->id();
        return out;
    }
    // Turns an ISO day into the row that chooseDay() takes. A day the calendar doesn't have gives
    // -1, so callers name days known to be in the simulated data.
    int row(const QString &day) const { return int(calendarDays().indexOf(day)); }
    QList<sim::SimRequest> to(const QString &path) { return sim->requestsTo(path); }
};

// Builds a month reply in the form DocflowCalendarModel::build() reads, with the counts as
// strings. The days keep the order given, so a test can feed them unsorted.
QCborArray entries(const QStringList &days)
{
    QCborArray a;
    for (const QString &d : days) {
        QCborMap m;
        m.insert(QStringLiteral("date"), d);
        m.insert(QStringLiteral("openCount"), QStringLiteral("1"));
        m.insert(QStringLiteral("badCount"), QStringLiteral("0"));
        m.insert(QStringLiteral("completedCount"), QStringLiteral("0"));
        a.append(m);
    }
    return a;
}

} // namespace

// The tests build their own Rig, so views, requests and recorded messages don't carry over between
// them. The clock, the frame ticker and the reachability override are shared by the whole process
// and have to be put back by whoever changes them.
class TestDocflowListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // With the ticker manual, frames pass when a test steps it, which lets lateReplies()
        // decide what has been sent before it changes the delay. The fixed clock makes dates such
        // as 2026-10-27 predictable.
        platform::FrameTicker::instance().setManual(true);
        DocflowListView::setClock([] { return Now; });
    }
    void cleanupTestCase()
    {
        DocflowListView::setClock({});
        platform::FrameTicker::instance().setManual(false);
    }

    // The start keeps the day number and goes back two months; a day that month lacks runs over
    // into the next one. 30 April 2027 becomes 30 February, two days past the 28th, so 2 March; 31
    // August becomes 31 June, so 1 July. QDate::addMonths() would instead stop at 28 February and
    // 30 June, so it can't simply replace this calculation.
    void calendarStart_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::newRow("31 December") << QDate(2026, 12, 31) << QDate(2026, 10, 31);
        QTest::newRow("30 April runs into March") << QDate(2027, 4, 30) << QDate(2027, 3, 2);
        QTest::newRow("29 February") << QDate(2028, 2, 29) << QDate(2027, 12, 29);
        QTest::newRow("31 August runs into July") << QDate(2027, 8, 31) << QDate(2027, 7, 1);
        QTest::newRow("1 January") << QDate(2027, 1, 1) << QDate(2026, 11, 1);
    }
    void calendarStart()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        QCOMPARE(DocflowListView::calendarStart(today), start);
    }

    // Newest first whatever the reply's order; a header only where a new week begins.
    void calendarOrder_data()
    {
        // The rows hold the same three days in different orders, so one set of expected values
        // serves them all.
        QTest::addColumn<QStringList>("reply");
        QTest::newRow("newest first") << QStringList {"2019-03-13", "2019-03-11", "2019-03-10"};
        QTest::newRow("oldest first") << QStringList {"2019-03-10", "2019-03-11", "2019-03-13"};
        QTest::newRow("mixed") << QStringList {"2019-03-11", "2019-03-10", "2019-03-13"};
    }
    void calendarOrder()
    {
        QFETCH(QStringList, reply);
        // build() needs no view, service or request, so sorting and week headers are tested on
        // their own here.
        const QList<DocflowCalendarEntry> e = DocflowCalendarModel::build(entries(reply));
        QCOMPARE(e.size(), 3);
        QCOMPARE(e[0].date, QDateTime(QDate(2019, 3, 13), QTime(0, 0)));
        QCOMPARE(e[1].date.date(), QDate(2019, 3, 11));
        QCOMPARE(e[2].date.date(), QDate(2019, 3, 10));
        // A header is the week number on the first entry of a week that differs from the entry
        // above; 0 means no header. 13 March 2019 is a Wednesday and 11 March the Monday of the
        // same week, so both have 0. 10 March is the Sunday before, in week 10, and carries the
        // number. The newest entry has nothing above it and stays without a header.
        QCOMPARE(e[0].weekNumber, 0);
        QCOMPARE(e[1].weekNumber, 0);
        QCOMPARE(e[2].weekNumber, 10);
    }

    // Activation asks for two months of the type's calendar and shows it; the day list stays empty.
    void activation_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void activation()
    {
        QFETCH(bool, tablet);
        Rig rig(QStringLiteral("merchandise_invoices"), tablet);
        rig.view->activated();
        QVERIFY(rig.settle());
        // value(0) gives an empty request if none was sent, so the comparisons below fail cleanly
        // instead of reading past the end of the list.
        const sim::SimRequest month = rig.to(MonthPath).value(0);
        // Two months back from 27 December is 27 October. Station 101 is the location the rig
        // starts with, and "invoice" comes from the merchandise title.
        QCOMPARE(month.query.queryItemValue(QStringLiteral("start")), QStringLiteral("2026-10-27"));
        QCOMPARE(month.query.queryItemValue(QStringLiteral("end")), QStringLiteral("2026-12-27"));
        QCOMPARE(month.query.queryItemValue(QStringLiteral("station_id")), QStringLiteral("101"));
        QCOMPARE(month.query.queryItemValue(QStringLiteral("document_type")), QStringLiteral("invoice"));
        QVERIFY(rig.to(DayPath).isEmpty());
        const QStringList days = rig.calendarDays();
        QVERIFY(days.size() > 15);
        // The simulated data has nothing on the 27th itself, so the newest entry is the day
        // before. messages() relies on the same gap.
        QCOMPARE(days.first(), QStringLiteral("2026-12-26"));
        QStringList sorted = days;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        QCOMPARE(days, sorted);
        // Adds one for each entry with a header. 27 October to 27 December touches nine
        // Monday-to-Sunday weeks, and the topmost has no header, so eight is the most that range
        // can give; six leaves room for weeks without documents.
        int headers = 0;
        for (const DocflowCalendarEntry &e : rig.view->calendar()->entries())
            headers += e.weekNumber > 0;
        QVERIFY(headers >= 6);
        QVERIFY(rig.view->calendar()->entries().first().weekNumber == 0);
        QCOMPARE(rig.view->documentsCollection()->length(), 0);
        QVERIFY(rig.view->calendarShown());
        QCOMPARE(rig.view->refreshed(), Now);
        // One load gives one "show" and one "hide", and "busy:0" comes last. Compare emptyDay(),
        // where two loads overlap.
        QCOMPARE(rig.messages, QStringList({"show", "hide", "busy:0"}));
        QVERIFY(rig.view->addButtonVisible());

        // A day of two bad documents shows the bad count alone.
        DocflowCalendarListItemRenderer row;
        // Passes the entry to the renderer through EntryRole, with no list around it. The row is
        // looked up by date, so it doesn't depend on how many days the calendar holds.
        const QModelIndex i = rig.view->calendar()->index(rig.row(QStringLiteral("2026-12-17")));
        row.setRowData(rig.view->calendar()->data(i, DocflowCalendarModel::EntryRole));
        QCOMPARE(row.badCount(), QStringLiteral("2"));
        QVERIFY(row.badVisible() && !row.openVisible() && !row.completedVisible());
    }

    // A day with documents: the reply's order, and on phones the day's list instead of the calendar.
    void chooseDay()
    {
        Rig rig;
        rig.view->activated();
        QVERIFY(rig.settle());
        // Drops what activation recorded, so the exact comparison below covers the day's load
        // alone.
        rig.messages.clear();
        rig.view->chooseDay(rig.row(QStringLiteral("2026-12-19")));
        QVERIFY(rig.settle());
        QCOMPARE(rig.to(DayPath).value(0).query.queryItemValue(QStringLiteral("date")), QStringLiteral("2026-12-19"));
        // The selected date is the day's midnight, whatever time it was chosen at.
        QCOMPARE(rig.view->selectedDate(), QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
        QCOMPARE(rig.documentIds().size(), 3);
        QVERIFY(!rig.view->calendarShown());
        QCOMPARE(rig.messages, QStringList({"show", "hide", "busy:0"}));

        // Rows reused for the three documents set every part anew.
        DocflowInvoiceListItemRenderer row;
        auto at = [&](int i) { return rig.view->documentsCollection()->getItemAt(i); };
        // One renderer takes the records in the order 0, 1, 2, 1, so anything a setter forgets to
        // reset would remain from the record before. Status "5" has no colour of its own and has
        // to give a fully transparent one.
        row.setRowData(at(0)); // no number, status "5"
        QVERIFY(row.numberText().isEmpty());
        QCOMPARE(row.statusColor().alpha(), 0);
        row.setRowData(at(1)); // cost 0, new_comment "0", has_comment
        // The text "0" still counts as a new comment, and that mark takes the place of the plain
        // comment mark even though the record has both.
        QVERIFY(row.newCommentVisible());
        QVERIFY(!row.hasCommentVisible());
        QVERIFY(row.costText().isEmpty()); // NaN: never read
        // A QColor made from a plain RGB number is opaque, so this also proves that the
        // transparent colour of the first record is gone.
        QCOMPARE(row.statusColor(), QColor(0x58BB31));
        row.setRowData(at(2)); // no document_id key
        // The number and the comment mark set by the record before must both disappear here.
        QVERIFY(row.numberText().isEmpty());
        QVERIFY(!row.newCommentVisible() && !row.hasCommentVisible());
        row.setRowData(at(1));
        QVERIFY(row.numberText().startsWith(QStringLiteral("# INV-")));

        // A tap opens the card with the very record; back to the calendar.
        rig.view->openDocument(1);
        QCOMPARE(rig.cards.size(), 1);
        QCOMPARE(rig.cards[0].type, QStringLiteral("docflow_document"));
        // Compares pointers: the card has to carry the object held in the collection, not an equal
        // copy.
        QCOMPARE(rig.cards[0].data.value<QObject *>(), at(1).value<QObject *>());
        rig.view->showCalendar();
        QVERIFY(rig.view->calendarShown());
    }

    // A day without documents empties the list and reloads the calendar, which stays in view.
    void emptyDay()
    {
        Rig rig;
        rig.view->activated();
        QVERIFY(rig.settle());
        // Loads the newest day first, so the list has documents to lose and the phone has left the
        // calendar. Otherwise the checks below would pass without anything having changed.
        rig.view->chooseDay(0);
        QVERIFY(rig.settle());
        QVERIFY(rig.documentIds().size() > 0);
        rig.messages.clear();
        // The time of 15:00 has to be cut off: the selected date is compared with midnight.
        rig.view->datePicked(QDateTime(QDate(2026, 11, 2), QTime(15, 0)));
        QVERIFY(rig.settle());
        QCOMPARE(rig.view->selectedDate(), QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
        QCOMPARE(rig.documentIds(), QStringList());
        // One request from activation and one from the reload that the empty day sets off.
        QCOMPARE(rig.to(MonthPath).size(), 2);
        QVERIFY(rig.view->calendarShown());
        // The calendar's reload starts before the day's load is reported as finished, so there are
        // two "show" but a single "hide" once both are done.
        QCOMPARE(rig.messages, QStringList({"show", "show", "hide", "busy:0"}));
    }

    // No native dialogs here: the look's pop-up opens with the chosen day.
    void pickDate()
    {
        Rig rig;
        // The spy must be connected before the call, because the signal is expected at once and no
        // event loop runs in between.
        QSignalSpy popUp(rig.view.get(), &DocflowListView::datePopUpRequested);
        rig.view->pickDate();
        QCOMPARE(popUp.count(), 1);
        // Nothing has been activated or chosen, so the date offered is today's midnight and not
        // the clock's 10:00.
        QCOMPARE(popUp[0][0].toDateTime(), QDateTime(Now.date(), QTime(0, 0)));
        QVERIFY(rig.dialogs.pickedFrom.isEmpty());
    }

    // Links each title with the two forms of its type: the number as text stored in a new document
    // and the name sent in requests. An unknown title gives empty text for both and still has to
    // open a card.
    void addDocument_data()
    {
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("typeName");
        QTest::newRow("merchandise") << "merchandise_invoices"
                                     << "1"
                                     << "invoice";
        QTest::newRow("fuel") << "fuel_invoices"
                              << "2"
                              << "fuel";
        QTest::newRow("expenses") << "expense_invoices"
                                  << "3"
                                  << "expenses";
        QTest::newRow("lottery") << "lottery_invoices"
                                 << "4"
                                 << "lottery";
        QTest::newRow("unknown title") << "something_else"
                                       << ""
                                       << "";
    }
    void addDocument()
    {
        QFETCH(QString, titleKey);
        QFETCH(QString, typeId);
        QFETCH(QString, typeName);
        Rig rig(titleKey);
        QCOMPARE(DocflowListView::getDocumentType(rig.view->title()), typeName);
        // Works before activated() and without waiting: the card event is there as soon as the
        // call returns.
        rig.view->addDocument();
        QCOMPARE(rig.cards.size(), 1);
        auto *doc = qobject_cast<DocflowDocumentVO *>(rig.cards[0].data.value<QObject *>());
        QVERIFY(doc);
        QCOMPARE(doc->doc_type(), typeId);
        QCOMPARE(doc->payment_type(), QStringLiteral("0"));
        QCOMPARE(doc->payment_type_name(), QStringLiteral("Cash"));
        // A new document keeps the full time of the clock, unlike the selected date, which is cut
        // to midnight.
        QCOMPARE(doc->date_document(), Now);
        QVERIFY(doc->images().isUndefined());
        // The lists are asked with the type name; the back office refuses an empty one.
        rig.view->activated();
        QVERIFY(rig.settle());
        QCOMPARE(rig.to(MonthPath).value(0).query.queryItemValue(QStringLiteral("document_type")), typeName);
        // Known types fill the calendar, while the refused request leaves it empty. The busy bar
        // has to close in both cases, so the next check has no exception.
        QCOMPARE(rig.view->calendar()->count() > 0, !typeName.isEmpty());
        QCOMPARE(rig.messages.last(), QStringLiteral("busy:0"));
    }

    // A reply that is not the latest of its kind, or for a location no longer selected, is dropped.
    void lateReplies()
    {
        Rig rig;
        rig.view->activated();
        QVERIFY(rig.settle());
        // The delay must be in force when the first request goes out, so the ticker is stepped
        // before it is set back to 0. The 19th is then answered ahead of the 26th, although it was
        // asked for later.
        rig.sim->setDelay(400);
        rig.view->datePicked(QDateTime(QDate(2026, 12, 26), QTime()));
        platform::FrameTicker::instance().step(1);
        rig.sim->setDelay(0);
        rig.view->datePicked(QDateTime(QDate(2026, 12, 19), QTime()));
        QVERIFY(rig.settle());
        QCOMPARE(rig.documentIds().size(), 3);
        QCOMPARE(rig.view->selectedDate().date(), QDate(2026, 12, 19));
        // Checks the date of each document, since a count of three alone wouldn't show which day
        // they came from.
        for (const QVariant &v : rig.view->documentsCollection()->toArray())
            QCOMPARE(
                qobject_cast<DocflowDocumentVO *>(v.value<QObject *>())->date_document().date(), QDate(2026, 12, 19));

        // A location change while the day loads: 101's documents never show under 102.
        rig.sim->setDelay(400);
        // Asks for the 19th again under location 101; the location changes while that reply is
        // still held back.
        rig.view->loadDay();
        platform::FrameTicker::instance().step(1);
        rig.sim->setDelay(0);
        rig.choose(QStringLiteral("102"));
        QVERIFY(rig.settle());
        QCOMPARE(rig.documentIds(), QStringList());
        QCOMPARE(rig.to(MonthPath).last().query.queryItemValue(QStringLiteral("station_id")), QStringLiteral("102"));
        QVERIFY(rig.calendarDays().size() > 0);
        // The calendar of the new location replaces the old one and isn't merged with it.
        QVERIFY(!rig.calendarDays().contains(QStringLiteral("2026-12-19"))); // 101's day
    }

    // A fault or an unreadable reply keeps what shows and closes the busy bar; offline asks nothing.
    void failures()
    {
        Rig rig;
        rig.view->activated();
        QVERIFY(rig.settle());
        rig.view->chooseDay(0);
        QVERIFY(rig.settle());
        const QStringList shown = rig.documentIds(), days = rig.calendarDays();
        rig.messages.clear();
        // The failure applies to the next request alone, which is the day's load just below.
        rig.sim->failNext(1, 500);
        rig.view->loadDay();
        QVERIFY(rig.settle());
        QCOMPARE(rig.documentIds(), shown);
        QVERIFY(rig.messages.contains(QStringLiteral("hide")));
        QCOMPARE(rig.messages.last(), QStringLiteral("busy:0"));

        // Here the request succeeds but its body can't be parsed. The calendar must be left as it
        // was, not cleared.
        rig.sim->script(MonthPath, sim::SimReply::raw("not json", "text/plain"));
        rig.view->loadMonth();
        QVERIFY(rig.settle());
        QCOMPARE(rig.calendarDays(), days);

        platform::DeviceServices::instance().setReachabilityOverride(false);
        // Counts requests to all paths, so a call to some other address would show up as well.
        // settle() must still succeed, which means the load that wasn't sent doesn't stay pending.
        const int asked = int(rig.sim->requests().size());
        rig.view->loadDay();
        QVERIFY(rig.settle());
        QCOMPARE(int(rig.sim->requests().size()), asked);
        QCOMPARE(rig.documentIds(), shown);
        platform::DeviceServices::instance().setReachabilityOverride(true);
    }

    // The refresh button reloads the chosen day; a new location runs the activation.
    void messages()
    {
        Rig rig;
        rig.view->activated();
        QVERIFY(rig.settle());
        // No day has been chosen, so the refresh asks for today, 27 December. That day has no
        // documents, which brings a second calendar request.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(rig.settle());
        QCOMPARE(rig.to(DayPath).size(), 1);
        QCOMPARE(rig.to(DayPath).value(0).query.queryItemValue(QStringLiteral("date")), QStringLiteral("2026-12-27"));
        // activated() isn't called again here; the change of location alone has to cause the third
        // calendar request.
        rig.choose(QStringLiteral("103"));
        QVERIFY(rig.settle());
        QCOMPARE(rig.to(MonthPath).size(), 3); // activation, the empty day's reload, the location
    }
};

LW_TEST_MAIN(TestDocflowListView)
#include "tst_docflowlistview.moc"

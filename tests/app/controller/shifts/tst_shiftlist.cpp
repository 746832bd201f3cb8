/*
 * Checks how shift records are loaded, stored, filtered and decided on by sending calls through a
 * service to a simulated back office. ShiftList or ShiftCalls builds a call, wait() runs it to its
 * end, and load() turns a list reply into records. The frame ticker is in manual mode during a
 * test, so its frames pass only when wait() steps it. The shift book, the request log, the stored
 * lists and the language outlive a single test, which is why init() and cleanup() put them back
 * around every test and data row.
 */
#include "TestSupport.h"

#include "app/controller/shifts/ShiftCalls.h"
#include "app/controller/shifts/ShiftList.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/ShiftVO.h"
#include "brenlo/services/impl/Service.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/ShiftBook.h"

#include <QCborArray>
#include <QCborMap>

#include <memory>

using namespace ledgerwick;

namespace {

// Reduces records to their ids, so that one QCOMPARE checks both which shifts are in a list and
// their order.
QStringList ids(const QList<ShiftVO *> &shifts)
{
    QStringList out;
    for (const ShiftVO *s : shifts)
        out << s->id();
    return out;
}

} // namespace

/** The shift records, the shift list's loading, storing and filtering, and the decisions, against the simulated back
 * office. */
class TestShiftList : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<brenlo::Service> service;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // How a call ended. For a failed call the value holds the error instead of the result, so
    // failed has to be looked at before value is read.
    struct Outcome
    {
        bool done = false;
        bool failed = false;
        QCborValue value;
    };

    // Runs one request to its end and returns a copy of what came back. Giving up after ten
    // seconds only logs a warning: the outcome then has done and failed both false and an
    // undefined value, so the caller's own checks have to notice it.
    Outcome wait(brenlo::IServiceRequest *r)
    {
        // Shared with the three callbacks rather than kept on the stack, because after a timeout
        // the request can still answer when this function has already returned.
        auto o = std::make_shared<Outcome>();
        r->onResult([o](const QCborValue &v) { o->value = v; })
            ->onError([o](const QCborValue &e) {
                o->failed = true;
                o->value = e;
            })
            ->onComplete([o](brenlo::IServiceRequest *) { o->done = true; });
        // The ticker is stepped on every poll, as in manual mode no frame passes by itself, while
        // qWaitFor keeps the event loop running for the network.
        if (!QTest::qWaitFor(
                [&] {
                    ticker.step();
                    return o->done;
                },
                10000))
            qWarning("the call did not end");
        return *o;
    }

    // Loads and maps the list of one location. A refused call gives an empty list, the same as a
    // location without shifts, so tests that care about the difference call wait() themselves.
    QList<ShiftVO *> load(const QString &location, QObject *owner)
    {
        const Outcome o = wait(ShiftList::request(service.get(), location, {}));
        return o.failed ? QList<ShiftVO *>() : ShiftList::map(o.value, location, owner);
    }

private slots:
    void initTestCase()
    {
        // The expected captions and refusal texts in this class are English, so the language has
        // to be set before the first test.
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    // Runs before every data row too, so a decision made in one row, such as accepting 101062, is
    // undone before the next row uses the same shift.
    void init()
    {
        ticker.reset();
        // From here on frames come from wait() alone; cleanup() hands the ticker back, since it is
        // one instance for the whole process.
        ticker.setManual(true);
        sim::ShiftBook::reset(sim->server());
        // The tests compare exact request counts, so the log has to start empty.
        sim->server().clearRequests();
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        // The token is issued by the simulated server directly, which spares these tests a
        // sign-in. It belongs to the demo account, and that is why locations such as 201 are
        // refused.
        service->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        // The encrypted store is shared by the whole application. Without this a list written by
        // an earlier test or run would be found by the test that expects nothing to be stored yet.
        for (const char *id : {"101", "102"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QStringLiteral("shifts"), QLatin1String(id)));
    }
    void cleanup()
    {
        // The order matters: open calls are cancelled first, the event loop then gets 50 ms to
        // deliver what is still queued, and only after that is the service destroyed.
        service->cancelAll();
        QTest::qWait(50);
        service.reset();
        ticker.setManual(false);
        // derivedTexts() switches the language for a row, and the tests after it expect English
        // again.
        Localization::apply(QStringLiteral("en_US"));
    }

    void derivedTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("start");
        // The text is the time, a line break and the date in a coloured font tag. For 2024-03-05
        // 14:07:00 that is 02:07 PM, and 03/05/24 in place of %1.
        const QString blue = QStringLiteral("\n<font color=\"#009ee1\">%1</font>");
        QTest::newRow("afternoon") << "en_US"
                                   << "2024-03-05 14:07:00" << QStringLiteral("02:07 PM") + blue.arg("03/05/24");
        // Hour 0 is written as 12 AM, not as 00 or 0.
        QTest::newRow("midnight") << "en_US"
                                  << "2024-03-05 00:00:00" << QStringLiteral("12:00 AM") + blue.arg("03/05/24");
        // Hour 12 stays 12 and already counts as PM; only later hours have 12 taken off, as 14
        // becomes 02 above.
        QTest::newRow("noon") << "en_US"
                              << "2024-12-31 12:00:00" << QStringLiteral("12:00 PM") + blue.arg("12/31/24");
        // Neither the AM/PM marker nor the month-first date follows the chosen language.
        QTest::newRow("English marker in Russian")
            << "ru_RU"
            << "2024-03-05 14:07:00" << QStringLiteral("02:07 PM") + blue.arg("03/05/24");
        // A date that can't be parsed gives an empty text, without even the line break or the font
        // tag.
        QTest::newRow("unreadable") << "en_US"
                                    << "yesterday" << QString();
    }
    // Both ends of the shift get the same input, so one expected text covers start() and end().
    void derivedTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateFrom);
        QFETCH(QString, start);
        QVERIFY(Localization::apply(locale));
        ShiftVO shift;
        shift.setDateFrom(dateFrom);
        shift.setDateTo(dateFrom);
        QCOMPARE(shift.start(), start);
        QCOMPARE(shift.end(), start);
        // The parsed date is valid exactly when there is a text to show.
        QCOMPARE(shift.startDate().isValid(), !start.isEmpty());
        // Built on the first read and kept.
        shift.setDateFrom(QStringLiteral("2020-01-01 01:00:00"));
        // The setter does not refresh the text, so a record needs its final dates before start()
        // is first read. The unreadable row shows that an empty result is kept as well: the
        // readable date set afterwards still gives no text.
        QCOMPARE(shift.start(), start);
    }

    // Only 0 and 1 have a caption. The statuses 2 to 4 give an empty name, so callers have to cope
    // with a shift that has none.
    void statusName_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("pending") << "0"
                                 << "Pending";
        QTest::newRow("accepted") << "1"
                                  << "Accepted";
        QTest::newRow("accepted archived") << "2"
                                           << "";
        QTest::newRow("rejected") << "3"
                                  << "";
        QTest::newRow("rejected archived") << "4"
                                           << "";
    }
    void statusName()
    {
        QFETCH(QString, status);
        QFETCH(QString, name);
        ShiftVO shift;
        shift.setStatus(status);
        QCOMPARE(shift.statusName(), name);
    }

    // The pending and accepted columns are the short summary, newest first and cut at four;
    // allAccepted is the uncut list in reply order. The first row has six pending shifts by its
    // name, yet only four ids are expected.
    void listReplies_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("mapped");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("allAccepted");
        // A string among the shifts is skipped; the ones after it count. Equal starts keep reply order.
        QTest::newRow("six pending, three accepted")
            << "101" << 14 << QStringList {"101062", "101061", "101051", "101052"}
            << QStringList {"101022", "101021", "101012"} << QStringList {"101012", "101021", "101022"};
        // All 14 shifts of this location are accepted. The summary therefore shows the last four
        // of the reply in reverse, 102062 down to 102051, while the full list keeps the 14 as they
        // came.
        QTest::newRow("accepted only") << "102" << 14 << QStringList {}
                                       << QStringList {"102062", "102061", "102052", "102051"}
                                       << QStringList {"102001", "102002", "102011", "102012", "102021", "102022",
                                              "102031", "102032", "102041", "102042", "102051", "102052", "102061",
                                              "102062"};
    }
    void listReplies()
    {
        QFETCH(QString, location);
        QFETCH(int, mapped);
        QFETCH(QStringList, pending);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, allAccepted);
        // Handed to the mapping as the owner of the records, and declared before the lists so that
        // it is destroyed after them.
        QObject owner;
        const QList<ShiftVO *> shifts = load(location, &owner);
        QCOMPARE(shifts.size(), mapped);
        for (const ShiftVO *s : shifts) {
            QCOMPARE(s->locationId(), location);
            QVERIFY(!s->Date_().isEmpty());
            // Date_ has to agree with the first ten characters of dateFrom, the yyyy-MM-dd part.
            QCOMPARE(s->dateFrom().left(10), s->Date_());
        }
        // summaryRows() is given a list that is already sorted, whereas allRows() below gets the
        // unsorted one, because its result is expected in reply order.
        const QList<ShiftVO *> sorted = ShiftList::newestFirst(shifts);
        QCOMPARE(ids(ShiftList::summaryRows(sorted, ShiftList::pendingLabel())), pending);
        QCOMPARE(ids(ShiftList::summaryRows(sorted, ShiftList::acceptedLabel())), accepted);
        // The full list: reply order, no cap; statuses 2 to 4 are in neither.
        QCOMPARE(ids(ShiftList::allRows(shifts, ShiftList::acceptedLabel())), allAccepted);
        // A label that is neither of the two captions selects nothing; it does not fall back to
        // one of them.
        QCOMPARE(ShiftList::allRows(shifts, QStringLiteral("Other")).size(), 0);
        const auto request
            = sim->server().requestsTo(QStringLiteral("/app.php/api/cash-register/1.0/shift/list/") + location);
        // Loading takes a single request, which asks for the order by date.
        QCOMPARE(request.size(), 1);
        QCOMPARE(request.at(0).query.queryItemValue(QStringLiteral("sort")), QStringLiteral("date"));
    }

    // Location 201 is outside the signed-in account. The refusal has to arrive through onError
    // with the HTTP status inside the error value, and not as an empty list.
    void anotherAccountsListIsRefused()
    {
        const Outcome o = wait(ShiftList::request(service.get(), QStringLiteral("201"), {}));
        QVERIFY(o.failed);
        QCOMPARE(o.value.toMap().value(QStringLiteral("status")).toInteger(), 403);
    }

    // The two captions swap, and any other text leads to the pending one, so a toggle with an
    // unexpected caption lands on a defined state.
    void toggleCaptions()
    {
        QCOMPARE(ShiftList::nextToggle(ShiftList::pendingLabel()), ShiftList::acceptedLabel());
        QCOMPARE(ShiftList::nextToggle(ShiftList::acceptedLabel()), ShiftList::pendingLabel());
        QCOMPARE(ShiftList::nextToggle(QStringLiteral("anything")), ShiftList::pendingLabel());
        QCOMPARE(ShiftList::pendingLabel(), QStringLiteral("Pending"));
    }

    // Writes a loaded list, reads it back and compares the two, then looks at the raw entry to see
    // which fields were really stored.
    void storedListKeepsSevenFieldsAndOrder()
    {
        QObject owner;
        QCOMPARE(ShiftList::read(QStringLiteral("101"), &owner).found, false);
        const QList<ShiftVO *> shifts = load(QStringLiteral("101"), &owner);
        // One minute in the past, so that the check fails if the time of writing or reading were
        // returned in place of the time handed in.
        const QDateTime when = QDateTime::currentDateTime().addSecs(-60);
        ShiftList::write(QStringLiteral("101"), shifts, when);
        const ShiftList::Cached c = ShiftList::read(QStringLiteral("101"), &owner);
        QVERIFY(c.found);
        // Compared in whole seconds, so milliseconds lost in storage do not matter.
        QCOMPARE(c.updateTime.toSecsSinceEpoch(), when.toSecsSinceEpoch());
        QCOMPARE(ids(c.shifts), ids(shifts));
        const ShiftVO *a = shifts.at(3), *b = c.shifts.at(3);
        // The names have to be spelled as the properties are, Shift and Date_ included: property()
        // gives an invalid value for an unknown name, and two of those would compare equal.
        for (const char *f : {"crShiftNumber", "id", "status", "dateFrom", "dateTo", "Shift", "Date_"})
            QCOMPARE(b->property(f).toString(), a->property(f).toString());
        // The location is not among the seven fields; read() fills it in from the id it was asked
        // for.
        QCOMPARE(b->locationId(), QStringLiteral("101"));
        const QVariantList raw
            = EncryptedLocalStorageHelper::getValueByNameId(QStringLiteral("shifts"), QStringLiteral("101"))
                  .value(QStringLiteral("data"))
                  .toList();
        // Exactly seven keys, so a field added to what is stored has to be added to the list of
        // names above as well.
        QCOMPARE(raw.at(0).toMap().size(), 7);
        // An empty list is stored as such: found, and nothing in it.
        ShiftList::write(QStringLiteral("102"), {});
        QVERIFY(ShiftList::read(QStringLiteral("102"), &owner).found);
    }

    // Each row is one decision on a freshly reset shift book. A row has either a body or a
    // refusal, and decisions() derives from these whether the call should succeed and whether the
    // book should have recorded it.
    void decisions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shiftId");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("body"); // as recorded; empty when refused
        QTest::addColumn<QString>("refusal"); // the toast text; empty when it succeeded
        QTest::addColumn<QString>("status"); // the shift's status in the next list
        // Auto means that the back office chooses, so neither shift nor shiftDate appears in the
        // body.
        QTest::newRow("accept auto") << "accept"
                                     << "101"
                                     << "101062"
                                     << "Auto"
                                     << "Auto"
                                     << R"({"shiftId":101062})"
                                     << ""
                                     << "1";
        // The shift number goes out as a JSON integer although it is handed over as text; the date
        // stays text.
        QTest::newRow("accept shift 2 and a date") << "accept"
                                                   << "101"
                                                   << "101062"
                                                   << "2"
                                                   << "03/05/24"
                                                   << R"({"shiftId":101062,"shift":2,"shiftDate":"03/05/24"})"
                                                   << ""
                                                   << "1";
        // This shift can't be accepted with both values on Auto and stays pending; the next row
        // accepts the same shift once a number and a date are given.
        QTest::newRow("needs number and date") << "accept"
                                               << "101"
                                               << "101041"
                                               << "Auto"
                                               << "Auto"
                                               << ""
                                               << "Shift was not accepted"
                                               << "0";
        QTest::newRow("number and date given") << "accept"
                                               << "101"
                                               << "101041"
                                               << "1"
                                               << "12/24/26"
                                               << R"({"shiftId":101041,"shift":1,"shiftDate":"12/24/26"})"
                                               << ""
                                               << "1";
        // The message of the back office is shown as it stands.
        QTest::newRow("closed period") << "accept"
                                       << "101"
                                       << "101042"
                                       << "Auto"
                                       << "Auto"
                                       << ""
                                       << "The period of this shift is closed"
                                       << "0";
        // With no message in the refusal, the toast falls back to a general text.
        QTest::newRow("refused without message") << "accept"
                                                 << "101"
                                                 << "101051"
                                                 << "Auto"
                                                 << "Auto"
                                                 << ""
                                                 << "Shift was not accepted"
                                                 << "0";
        // There is no month 13 and no day 45. The request is still sent, and it is the reply that
        // refuses the date.
        QTest::newRow("not a date") << "accept"
                                    << "101"
                                    << "101062"
                                    << "Auto"
                                    << "13/45/24"
                                    << ""
                                    << "shiftDate must be a date as MM/dd/yy"
                                    << "0";
        // Text that is no number is not turned into 0 or dropped; it reaches the back office,
        // which refuses it.
        QTest::newRow("not a number") << "accept"
                                      << "101"
                                      << "101062"
                                      << "two"
                                      << "Auto"
                                      << ""
                                      << "shift must be an integer"
                                      << "0";
        // The shift exists, but under 101. A decision finds a shift only within the location named
        // in the path.
        QTest::newRow("another location's shift") << "accept"
                                                  << "102"
                                                  << "101062"
                                                  << "Auto"
                                                  << "Auto"
                                                  << ""
                                                  << "No such shift: 101062"
                                                  << "0";
        // No status is expected, because the list of this location is refused as well and there
        // would be nothing to look it up in.
        QTest::newRow("another account") << "accept"
                                         << "201"
                                         << "201062"
                                         << "Auto"
                                         << "Auto"
                                         << ""
                                         << "Shift was not accepted"
                                         << "";
        QTest::newRow("reject") << "reject"
                                << "101"
                                << "101061"
                                << ""
                                << ""
                                << R"({"shiftId":101061,"rejectComment":"Drawer short"})"
                                << ""
                                << "3";
        // Without a comment the key is still sent, with null as its value.
        QTest::newRow("reject without comment") << "reject"
                                                << "101"
                                                << "101061"
                                                << ""
                                                << ""
                                                << R"({"shiftId":101061,"rejectComment":null})"
                                                << ""
                                                << "3";
        QTest::newRow("undo a pending shift") << "undo"
                                              << "101"
                                              << "101061"
                                              << ""
                                              << ""
                                              << ""
                                              << "The shift is pending; there is nothing to undo"
                                              << "0";
        // Undoing takes the shift from accepted back to pending, status 1 to 0.
        QTest::newRow("undo an accepted shift") << "undo"
                                                << "101"
                                                << "101022"
                                                << ""
                                                << ""
                                                << R"({"shiftId":101022})"
                                                << ""
                                                << "0";
    }
    void decisions()
    {
        QFETCH(QString, action);
        QFETCH(QString, location);
        QFETCH(QString, shiftId);
        QFETCH(QString, shift);
        QFETCH(QString, date);
        QFETCH(QString, body);
        QFETCH(QString, refusal);
        QFETCH(QString, status);
        // The action column picks the call and, further down, also serves as the path segment of
        // its request.
        brenlo::IServiceRequest *r = nullptr;
        // The reject branch chooses its comment by the name of the data row, so renaming the row
        // called reject would send null instead.
        if (action == QLatin1String("accept"))
            r = ShiftCalls::accept(service.get(), location, shiftId, shift, date);
        else if (action == QLatin1String("reject"))
            r = ShiftCalls::reject(service.get(), location, shiftId,
                QTest::currentDataTag() == QByteArray("reject") ? QCborValue(QStringLiteral("Drawer short"))
                                                                : QCborValue(QCborValue::Null));
        else
            r = ShiftCalls::undo(service.get(), location, shiftId);
        const Outcome o = wait(r);
        QCOMPARE(o.failed, !refusal.isEmpty());
        if (o.failed)
            QCOMPARE(ShiftCalls::refusalText(o.value), refusal);
        // These are the decisions the book recorded, so a refused one counts 0. The request log
        // read next counts the attempt itself, which is 1 either way.
        const auto posts = sim::ShiftBook::posts(sim->server());
        QCOMPARE(posts.size(), body.isEmpty() ? 0 : 1);
        const auto sent = sim->server().requestsTo(
            QStringLiteral("/app.php/api/cash-register/1.0/shift/") + action + u'/' + location);
        QCOMPARE(sent.size(), 1);
        // Compared as text, so the order of the keys and the number formats count too.
        if (!body.isEmpty())
            QCOMPARE(QString::fromUtf8(sent.at(0).body), body);
        // Loads the list anew to see what the decision did on the server, rather than trusting the
        // reply.
        if (!status.isEmpty()) {
            QObject owner;
            for (const ShiftVO *s : load(location, &owner))
                if (s->id() == shiftId)
                    QCOMPARE(s->status(), status);
        }
    }

    // The checks run from the outside in: first whether the body is a JSON object, then whether
    // the id is an integer, then whether such a shift exists.
    void bodiesTheBackOfficeRefuses_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("no JSON") << QByteArray("shiftId=101062") << "The body must be a JSON object";
        QTest::newRow("an array") << QByteArray("[101062]") << "The body must be a JSON object";
        QTest::newRow("id as text") << QByteArray(R"({"shiftId":"101062"})") << "shiftId must be an integer";
        QTest::newRow("fractional id") << QByteArray(R"({"shiftId":101062.5})") << "shiftId must be an integer";
        QTest::newRow("unknown id") << QByteArray(R"({"shiftId":5})") << "No such shift: 5";
    }
    void bodiesTheBackOfficeRefuses()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Built by hand, since these malformed bodies can't be made through ShiftCalls::accept().
        // The string has to go out unchanged: encoded as a JSON string, even the last three rows
        // would fail at the object check.
        brenlo::IServiceRequest *r = service->createRequest()
                                         ->url(QStringLiteral("/app.php/api/cash-register/1.0/shift/accept/101"))
                                         ->method(QStringLiteral("POST"))
                                         ->contentType(QStringLiteral("application/json"))
                                         ->data(QCborValue(QString::fromUtf8(body)));
        const Outcome o = wait(r);
        QVERIFY(o.failed);
        QCOMPARE(o.value.toMap().value(QStringLiteral("message")).toString(), message);
        // A refused body must leave no trace among the recorded decisions.
        QCOMPARE(sim::ShiftBook::posts(sim->server()).size(), 0);
    }
};

LW_TEST_MAIN(TestShiftList)
#include "tst_shiftlist.moc"

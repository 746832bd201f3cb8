// The back office's legacy operation gateway "/rest/i49.php" and the document-flow lists, from
// the gateway_*.json and docflow.json data files.
#include "DocflowBook.h"
#include "LegacyMethods.h"
#include "ShiftBook.h"
#include "SimServer.h"
#include "UserData.h"

#include <QCborArray>
#include <QCborMap>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace sim {

namespace {

using Key = QPair<QByteArray, QString>;

// The one table of gateway handlers, shared by all servers of the process. It is created on first
// use, so a route file may add to it during static initialisation, whichever file is initialised
// first. LegacyMethods::add() fills it and gateway() reads it through LegacyMethods::find().
QHash<Key, LegacyMethods::Handler> &registry()
{
    static QHash<Key, LegacyMethods::Handler> handlers;
    return handlers;
}

// Kept above `registered` so that it is initialised before install() can be asked for.
const QString GatewayPath = QStringLiteral("/rest/i49.php");

// A missing argument and an empty one both give empty text, so the handlers cannot tell them
// apart.
QString arg(const SimRequest &r, const char *name)
{
    return r.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// The data files are maps from location id to that location's record. An unknown location gives an
// undefined value, whose toMap() is empty, so callers can chain lookups without testing each step.
QCborValue locationData(SimServer &s, const char *file, const QString &locationId)
{
    return s.data(QString::fromLatin1(file)).toMap().value(locationId);
}

SimReply unauthorized()
{
    return SimReply::error(401, QStringLiteral("Unauthorized"));
}

// The route of every gateway call: the caller must hold a live token, and a location must be one
// of its account's.
SimReply gateway(SimServer &s, const SimRequest &r)
{
    // The order of the checks decides the error: a bad token gives 401, then an unknown method
    // 400, then a foreign location 403.
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return unauthorized();
    const QString account = accountOfEmail(s, email);
    const QString method = arg(r, "method");
    const QString location = arg(r, "locationId");
    SimReply reply;
    // A scripted reply replaces the handler and also skips the method and location checks, so a
    // test can script a method that has no handler. The token is still required.
    if (std::optional<SimReply> scripted = s.takeMethodScript(method)) {
        reply = *scripted;
    } else {
        const LegacyMethods::Handler handler = LegacyMethods::find(r.method, method);
        if (!handler)
            return SimReply::error(400, QStringLiteral("Unknown method: ") + method);
        // Calls that concern the whole account, such as "locations", send no location and pass
        // here.
        if (!location.isEmpty() && !locationOfAccount(s, location, account))
            return SimReply::error(403, QStringLiteral("No such location: ") + location);
        reply = handler(s, r, account);
    }
    // Added to any delay the reply already has: a key-figure reply of 300 ms at a location delayed
    // by 200 ms takes 500 ms. The error replies returned above are not delayed.
    reply.delayMs += s.locationDelay(location);
    return reply;
}

// Generated locations come first, then those of the data file. The file holds account_id as a
// number while the account is text, so 17 is turned into "17" before comparing.
QCborArray accountLocations(SimServer &s, const QString &account)
{
    QCborArray out = generatedLocations(s, account);
    for (const QCborValue &l : s.data(QStringLiteral("gateway_locations")).toArray())
        if (QString::number(l.toMap().value(QStringLiteral("account_id")).toInteger()) == account)
            out.append(l);
    return out;
}

// A per-location member of a data file; an empty array for a location without one.
LegacyMethods::Handler perLocation(const char *file, const char *member, QCborValue fallback = QCborArray())
{
    // Both names are captured as bare pointers and read on each call, long after installMethods()
    // has returned, so pass string literals. The fallback stands in only for a missing member; a
    // null in the data is sent as null.
    return [file, member, fallback](SimServer &s, const SimRequest &r, const QString &) {
        const QCborValue v = locationData(s, file, arg(r, "locationId")).toMap().value(QString::fromLatin1(member));
        return SimReply::json(v.isUndefined() ? fallback : v);
    };
}

// An empty id or "-1" asks for the next load, any other id for that order. An empty map means
// nothing was found, which callers test with isEmpty().
QCborMap findOrder(SimServer &s, const QString &location, const QString &orderId)
{
    const QCborArray orders
        = locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("orders")).toArray();
    if (orderId.isEmpty() || orderId == QLatin1String("-1")) {
        // The next load: the first order that is not yet delivered.
        for (const QCborValue &o : orders) {
            // The order of the data file decides, not the dates: with statuses completed, open,
            // open the second order is taken. An order without a status counts as not delivered.
            const QString status = o.toMap().value(QStringLiteral("status")).toString();
            if (status != QLatin1String("completed"))
                return o.toMap();
        }
        return {};
    }
    for (const QCborValue &o : orders)
        if (o.toMap().value(QStringLiteral("orderid")).toString() == orderId)
            return o.toMap();
    return {};
}

SimReply nextLoad(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    const QCborArray all = locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("orders")).toArray();
    const QCborMap order = findOrder(s, location, arg(r, "orderId"));
    // An unknown order, or a location with all loads delivered, answers an empty object with
    // status 200, not an error.
    if (order.isEmpty())
        return SimReply::json(QCborMap());
    const QCborArray grades
        = locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("fuelInventory")).toArray();
    const QCborArray items = order.value(QStringLiteral("GasOrdersItems")).toArray();
    const QCborArray ordered = order.value(QStringLiteral("products")).toArray();
    QCborArray products;
    // Items, ordered products and the location's inventory are matched by position, so the three
    // lists in the data must have the same order. A list that is too short gives undefined values,
    // not a failure.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QCborMap item = items[i].toMap();
        const QCborMap grade = grades.at(i).toMap();
        QCborMap p;
        // Going through a variant reads the product id whether it is stored as 12 or "12"; a
        // missing one becomes 0.
        p.insert(
            QStringLiteral("id"), ordered.at(i).toMap().value(QStringLiteral("veskproductid")).toVariant().toInt());
        p.insert(QStringLiteral("Inventory"), grade.value(QStringLiteral("inventory")));
        p.insert(QStringLiteral("sales"), 0);
        p.insert(QStringLiteral("name"), item.value(QStringLiteral("type")));
        p.insert(QStringLiteral("volume"), item.value(QStringLiteral("projectedvolume")));
        p.insert(QStringLiteral("stickReading"), QString());
        p.insert(QStringLiteral("retail"), QString());
        products.append(p);
    }
    // Neighbours by position in the file. For 102 among 101, 102, 103 the previous order is "101"
    // and the next "103"; at either end the text stays empty.
    QString prev, next;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].toMap().value(QStringLiteral("orderid")) == order.value(QStringLiteral("orderid"))) {
            prev = i > 0 ? all[i - 1].toMap().value(QStringLiteral("orderid")).toString() : QString();
            next = i + 1 < all.size() ? all[i + 1].toMap().value(QStringLiteral("orderid")).toString() : QString();
        }
    QCborMap o;
    o.insert(QStringLiteral("confirmNumber"), order.value(QStringLiteral("confirmNumber")));
    o.insert(QStringLiteral("status"), order.value(QStringLiteral("status")));
    o.insert(QStringLiteral("orderDate"), order.value(QStringLiteral("orderdate")));
    // The two neighbours differ in type: the next id is a number, 0 when there is none, while the
    // previous id is text, empty when there is none.
    o.insert(QStringLiteral("nextOrderId"), next.toInt());
    o.insert(QStringLiteral("prevOrderId"), prev);
    o.insert(QStringLiteral("products"), products);
    o.insert(QStringLiteral("orderId"), order.value(QStringLiteral("orderid")));
    return SimReply::json(o);
}

// Answers the location's orders cut down to five fields, in a map keyed by location id. A location
// without orders still gets its key, with an empty list.
SimReply gasolineOrders(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    QCborArray list;
    for (const QCborValue &v :
        locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("orders")).toArray()) {
        const QCborMap o = v.toMap();
        QCborMap row;
        for (const char *k : {"orderid", "orderdate", "status", "confirmNumber", "GasOrdersItems"})
            row.insert(QString::fromLatin1(k), o.value(QString::fromLatin1(k)));
        list.append(row);
    }
    QCborMap orders;
    orders.insert(location, list);
    QCborMap reply;
    reply.insert(QStringLiteral("orders"), orders);
    return SimReply::json(reply);
}

SimReply fuelOrder(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    const QCborMap fuel = locationData(s, "gateway_fuel", location).toMap();
    QCborArray fuels;
    for (const QCborValue &p : fuel.value(QStringLiteral("products")).toArray()) {
        QCborMap f;
        f.insert(QStringLiteral("id"), p.toMap().value(QStringLiteral("id")));
        f.insert(QStringLiteral("name"), p.toMap().value(QStringLiteral("name")));
        fuels.append(f);
    }
    QCborArray shifts;
    // The two shifts are fixed and the same for any location; the data can only switch them off,
    // below.
    for (const auto &[n, from, to] : {std::tuple {"1", "06:00", "14:00"}, std::tuple {"2", "14:00", "22:00"}}) {
        QCborMap sh;
        sh.insert(QStringLiteral("shiftnumber"), QString::fromLatin1(n));
        sh.insert(QStringLiteral("starttime"), QString::fromLatin1(from));
        sh.insert(QStringLiteral("endtime"), QString::fromLatin1(to));
        shifts.append(sh);
    }
    QCborMap options;
    // A location may leave the day's shifts out of its order options.
    if (fuel.value(QStringLiteral("orderOptions")).toMap().value(QStringLiteral("shifts")).toBool(true))
        options.insert(QStringLiteral("shifts"), shifts);
    options.insert(QStringLiteral("fuels"), fuels);
    QCborMap reply;
    reply.insert(QStringLiteral("options"), options);
    // "-1" asks for the options of a new order, so no order is added. A missing orderId is not
    // "-1": findOrder() then picks the next undelivered load. An unknown id answers the options
    // alone.
    const QString orderId = arg(r, "orderId");
    if (orderId != QLatin1String("-1")) {
        const QCborMap found = findOrder(s, location, orderId);
        if (!found.isEmpty()) {
            QCborMap order;
            order.insert(QStringLiteral("products"), found.value(QStringLiteral("products")));
            order.insert(QStringLiteral("scheduleDate"), found.value(QStringLiteral("scheduleDate")));
            order.insert(QStringLiteral("number"), found.value(QStringLiteral("number")));
            order.insert(QStringLiteral("status"), found.value(QStringLiteral("status")));
            reply.insert(QStringLiteral("order"), order);
        }
    }
    return SimReply::json(reply);
}

// The file's status goes through ShiftBook, where shiftAccept() records an acceptance, since the
// data file itself is not changed. Entries that are not maps pass through as they are.
SimReply shiftList(SimServer &s, const SimRequest &r, const QString &)
{
    QCborArray out;
    for (const QCborValue &v :
        locationData(s, "gateway_shifts", arg(r, "locationId")).toMap().value(QStringLiteral("shifts")).toArray()) {
        QCborMap shift = v.toMap();
        if (v.isMap())
            shift.insert(QStringLiteral("status"),
                ShiftBook::status(
                    s, shift.value(QStringLiteral("id")).toString(), shift.value(QStringLiteral("status")).toString()));
        out.append(v.isMap() ? QCborValue(shift) : v);
    }
    return SimReply::json(out);
}

// A shift without a report answers an empty object with status 200, whereas shiftAccept() answers
// 404 for the same shift.
SimReply shiftReport(SimServer &s, const SimRequest &r, const QString &)
{
    const QCborValue report = locationData(s, "gateway_shifts", arg(r, "locationId"))
                                  .toMap()
                                  .value(QStringLiteral("reports"))
                                  .toMap()
                                  .value(arg(r, "shiftId"));
    return SimReply::json(report.isMap() ? report : QCborValue(QCborMap()));
}

SimReply shiftAccept(SimServer &s, const SimRequest &r, const QString &)
{
    const QString id = arg(r, "shiftId");
    const QCborValue report = locationData(s, "gateway_shifts", arg(r, "locationId"))
                                  .toMap()
                                  .value(QStringLiteral("reports"))
                                  .toMap()
                                  .value(id);
    QCborMap reply;
    // The report, not the shift list, decides whether a shift can be accepted: one that is listed
    // but has no report is refused with success false.
    reply.insert(QStringLiteral("success"), report.isMap());
    if (!report.isMap())
        return SimReply::json(reply, 404);
    // Written to ShiftBook before the reply is built, so the status reported below is already
    // recorded.
    ShiftBook::setStatus(s, id, QStringLiteral("1"));
    reply.insert(QStringLiteral("status"), QStringLiteral("1"));
    return SimReply::json(reply);
}

// A date argument as the app writes it: year-month-day, or month/day/year.
QDate readDate(const QString &text)
{
    // The formats are tried in order and the first that fits wins. With slashes the month comes
    // before the day: "03/04/2024" is 4 March. Text that fits none gives an invalid date, which
    // callers must test.
    for (const char *f : {"yyyy-MM-dd", "MM/dd/yyyy", "M/d/yyyy", "yyyy/MM/dd", "yyyy-MM-dd HH:mm:ss"}) {
        const QDate d = QDate::fromString(text.trimmed(), QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

// Document flow ---------------------------------------------------------------------------------

// The document-flow lists name their type ("invoice", "fuel", "expenses", "lottery"); the vendor
// lists give its id ("1"-"4"). Anything else is refused.
QString docTypeOfName(const QString &name)
{
    static const QHash<QString, QString> ids = {
        {QStringLiteral("invoice"), QStringLiteral("1")},
        {QStringLiteral("fuel"), QStringLiteral("2")},
        {QStringLiteral("expenses"), QStringLiteral("3")},
        {QStringLiteral("lottery"), QStringLiteral("4")},
    };
    // The name must match exactly, case included; an unknown one gives empty text, which the
    // callers turn into a 400.
    return ids.value(name);
}

SimReply docflowBadRequest(const QString &message)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("message"), message);
    return SimReply::json(m, 400);
}

// The deletions live in a property of the server object, so they belong to one simulator and end
// with it. The property does not exist before the first deletion, which reads as an empty set.
QSet<QString> deletedPages(SimServer &s)
{
    const QStringList l = s.property("lwDeletedPages").toStringList();
    return QSet<QString>(l.begin(), l.end());
}

// Page numbers repeat between documents, so the document id is part of the key: page 2 of document
// 77 is "77/2".
QString pageKey(const QString &documentId, const QString &pageNum)
{
    return documentId + u'/' + pageNum;
}

// page_num may be stored as 2 or "2". Both must give the same text, or a deleted page would not be
// recognised by its key or by the request's argument.
QString pageNumText(const QCborValue &v)
{
    return v.isInteger() ? QString::number(v.toInteger()) : v.toString();
}

// A document as the back office sends it now: without the pages deleted in this run.
QCborValue withoutDeletedPages(SimServer &s, const QCborMap &doc)
{
    const QSet<QString> deleted = deletedPages(s);
    if (deleted.isEmpty())
        return doc;
    const QString id = doc.value(QStringLiteral("id")).toString();
    QCborArray pages;
    for (const QCborValue &p : doc.value(QStringLiteral("images")).toArray())
        if (!deleted.contains(pageKey(id, pageNumText(p.toMap().value(QStringLiteral("page_num"))))))
            pages.append(p);
    // Works on a copy, so the caller's document keeps all its pages. Once anything has been
    // deleted on this server, a document without images leaves here with an empty list.
    QCborMap out = doc;
    out.insert(QStringLiteral("images"), pages);
    return out;
}

QCborArray documents(SimServer &s)
{
    return DocflowBook::documents(s);
}

// Every document-flow call: a live token, and a `station_id` of the caller's account.
SimReply docflowRoute(SimServer &s, const SimRequest &r, const std::function<SimReply(const QString &)> &answer)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return unauthorized();
    const QString account = accountOfEmail(s, email);
    const QString station = arg(r, "station_id");
    // Unlike in gateway(), the location is checked even when the argument is missing.
    if (!locationOfAccount(s, station, account))
        return SimReply::error(403, QStringLiteral("No such location: ") + station);
    // Reached only when both checks have passed. It runs before this function returns, which is
    // why the callers' lambdas may capture the request and the server by reference.
    return answer(account);
}

SimReply docflowDay(SimServer &s, const SimRequest &r)
{
    return docflowRoute(s, r, [&](const QString &) {
        const QString type = docTypeOfName(arg(r, "document_type"));
        if (type.isEmpty())
            return docflowBadRequest(QStringLiteral("Unknown document type: ") + arg(r, "document_type"));
        const QDate date = readDate(arg(r, "date"));
        if (!date.isValid())
            return docflowBadRequest(QStringLiteral("Unreadable date: ") + arg(r, "date"));
        // The argument may come in several notations, so it is brought to the one the documents
        // use before comparing. The first ten characters of date_document are its day: "2024-05-03
        // 14:20:00" matches "2024-05-03".
        const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
        const QString station = arg(r, "station_id");
        QCborArray out;
        for (const QCborValue &v : documents(s)) {
            const QCborMap doc = v.toMap();
            if (doc.value(QStringLiteral("station_id")).toString() == station
                && doc.value(QStringLiteral("doc_type")).toString() == type
                && doc.value(QStringLiteral("date_document")).toString().left(10) == day)
                out.append(withoutDeletedPages(s, doc));
        }
        return SimReply::envelope(out);
    });
}

// One entry per day with documents: pending (status "1", "2" or any other), bad ("3") and
// processed ("4") counts, oldest day first.
SimReply docflowMonth(SimServer &s, const SimRequest &r)
{
    return docflowRoute(s, r, [&](const QString &) {
        const QString type = docTypeOfName(arg(r, "document_type"));
        if (type.isEmpty())
            return docflowBadRequest(QStringLiteral("Unknown document type: ") + arg(r, "document_type"));
        const QDate start = readDate(arg(r, "start")), end = readDate(arg(r, "end"));
        if (!start.isValid() || !end.isValid())
            return docflowBadRequest(QStringLiteral("Unreadable dates: ") + arg(r, "start") + u' ' + arg(r, "end"));
        const QString station = arg(r, "station_id");
        // Keyed by year-month-day text, whose alphabetical order is also the order of time, so the
        // map gives the oldest day first without a sort.
        QMap<QString, std::array<int, 3>> days;
        for (const QCborValue &v : documents(s)) {
            const QCborMap doc = v.toMap();
            if (doc.value(QStringLiteral("station_id")).toString() != station
                || doc.value(QStringLiteral("doc_type")).toString() != type)
                continue;
            const QString day = doc.value(QStringLiteral("date_document")).toString().left(10);
            const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
            // Both ends of the range count. A document whose date cannot be read is left out too,
            // as an invalid date compares as earlier than any valid one.
            if (d < start || d > end)
                continue;
            const QString status = doc.value(QStringLiteral("current_status")).toString();
            // A day seen for the first time starts with three zeros. Statuses "1", "3", "4", "4"
            // on one day give 1 pending, 1 bad and 2 processed.
            auto &c = days[day];
            if (status == QLatin1String("4"))
                ++c[2];
            else if (status == QLatin1String("3"))
                ++c[1];
            else
                ++c[0];
        }
        QCborArray out;
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            QCborMap e;
            e.insert(QStringLiteral("date"), it.key());
            // The counts are sent as text, not as numbers.
            e.insert(QStringLiteral("openCount"), QString::number(it.value()[0]));
            e.insert(QStringLiteral("badCount"), QString::number(it.value()[1]));
            e.insert(QStringLiteral("completedCount"), QString::number(it.value()[2]));
            out.append(e);
        }
        return SimReply::envelope(out);
    });
}

// The id is what follows the fixed part of the path. There is no station_id to check, so the
// document's own location must belong to the caller's account; a document of another account gets
// the same 404 as an unknown one.
SimReply docflowDocument(SimServer &s, const SimRequest &r)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return unauthorized();
    const QString account = accountOfEmail(s, email);
    const QString id = r.path.mid(QStringLiteral("/app.php/docflow/documents/").size());
    for (const QCborValue &v : documents(s))
        if (v.toMap().value(QStringLiteral("id")).toString() == id
            && locationOfAccount(s, v.toMap().value(QStringLiteral("station_id")).toString(), account))
            return SimReply::envelope(withoutDeletedPages(s, v.toMap()));
    return SimReply::error(404, QStringLiteral("No such document: ") + id);
}

// Vendors per type id; a location may have its own lists ("byStation"), which replace the
// common ones type by type.
SimReply docflowVendors(SimServer &s, const SimRequest &r)
{
    return docflowRoute(s, r, [&](const QString &) {
        if (arg(r, "scanner") != QLatin1String("true"))
            return docflowBadRequest(QStringLiteral("scanner=true is required"));
        // Here the type is already the id "1" to "4"; the names that docflowDay() and
        // docflowMonth() take are refused.
        const QString type = arg(r, "document_type");
        static const QSet<QString> types
            = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        if (!types.contains(type))
            return docflowBadRequest(QStringLiteral("Unknown document type: ") + type);
        const QCborMap vendors = s.data(QStringLiteral("docflow")).toMap().value(QStringLiteral("vendors")).toMap();
        const QCborMap own = vendors.value(QStringLiteral("byStation")).toMap().value(arg(r, "station_id")).toMap();
        // A location's own list wins even when it is empty. If it has its own list only for "2",
        // then "1", "3" and "4" still come from the common ones.
        const QCborValue list = own.contains(type) ? own.value(type) : vendors.value(type);
        return SimReply::envelope(list.isArray() ? list : QCborValue(QCborArray()));
    });
}

// The categories are common to all accounts, so a live token is enough and no location is asked
// for.
SimReply docflowExpenses(SimServer &s, const SimRequest &r)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return unauthorized();
    return SimReply::envelope(s.data(QStringLiteral("docflow")).toMap().value(QStringLiteral("expenses_categories")));
}

// DELETE ?document_id&page_num: the page is gone for the rest of the run.
SimReply docflowDeletePage(SimServer &s, const SimRequest &r)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return unauthorized();
    const QString account = accountOfEmail(s, email);
    const QString id = arg(r, "document_id"), page = arg(r, "page_num");
    // Read once before the search, so a page deleted earlier counts as missing and deleting it a
    // second time gives 404.
    const QSet<QString> deleted = deletedPages(s);
    for (const QCborValue &v : documents(s)) {
        const QCborMap doc = v.toMap();
        if (doc.value(QStringLiteral("id")).toString() != id
            || !locationOfAccount(s, doc.value(QStringLiteral("station_id")).toString(), account))
            continue;
        for (const QCborValue &p : doc.value(QStringLiteral("images")).toArray()) {
            const QString key = pageKey(id, pageNumText(p.toMap().value(QStringLiteral("page_num"))));
            if (pageNumText(p.toMap().value(QStringLiteral("page_num"))) == page && !deleted.contains(key)) {
                // toStringList() gives a copy, so the extended list must be set back on the
                // server. docflowDay() and docflowDocument() leave the page out from then on,
                // while the document data stays as it was.
                QStringList l = s.property("lwDeletedPages").toStringList();
                l.append(key);
                s.setProperty("lwDeletedPages", l);
                QCborMap ok;
                ok.insert(QStringLiteral("success"), true);
                return SimReply::json(ok);
            }
        }
    }
    // Also the answer for a document of another account.
    return SimReply::error(404, QStringLiteral("No such page: ") + id + u'/' + page);
}

void installMethods()
{
    // Shorthand for the GET methods below. A call with another HTTP method does not find these
    // handlers, even though the gateway route takes any.
    auto get = [](const char *method, LegacyMethods::Handler h) {
        LegacyMethods::add("GET", QString::fromLatin1(method), std::move(h));
    };
    get("locations", [](SimServer &s, const SimRequest &, const QString &account) {
        return SimReply::json(accountLocations(s, account));
    });
    get("locationKpi", [](SimServer &s, const SimRequest &r, const QString &account) {
        // The account's entry for the asked location, sent as a list of one. Without a match the
        // list is empty.
        QCborArray out;
        for (const QCborValue &l : accountLocations(s, account))
            if (l.toMap().value(QStringLiteral("id")).toString() == arg(r, "locationId"))
                out.append(l);
        return SimReply::json(out);
    });
    get("locationIds", [](SimServer &s, const SimRequest &, const QString &account) {
        QCborArray out;
        for (const QCborValue &l : accountLocations(s, account))
            out.append(l.toMap().value(QStringLiteral("id")));
        return SimReply::json(out);
    });
    // Tags are kept per account, not per location, and both methods below answer the same data.
    const LegacyMethods::Handler tags = [](SimServer &s, const SimRequest &, const QString &account) {
        const QCborValue v = s.data(QStringLiteral("gateway_tags")).toMap().value(account);
        return SimReply::json(v.isArray() ? v : QCborValue(QCborArray()));
    };
    get("customTags", tags);
    get("tagsTree", tags);
    // The key figures of a location answer after its "replyDelayMs".
    auto kpis = [](const char *member, QCborValue fallback) {
        return [member, fallback](SimServer &s, const SimRequest &r, const QString &) {
            const QCborMap location = locationData(s, "gateway_kpis", arg(r, "locationId")).toMap();
            const QCborValue v = location.value(QString::fromLatin1(member));
            SimReply reply = SimReply::json(v.isUndefined() ? fallback : v);
            // Sets the reply's own delay; gateway() adds the location's delay on top. A missing
            // "replyDelayMs" reads as 0.
            reply.delayMs = int(location.value(QStringLiteral("replyDelayMs")).toInteger());
            return reply;
        };
    };
    get("StoreKpi", kpis("StoreKpi", QCborArray()));
    get("FuelKpi", kpis("FuelKpi", QCborArray()));
    get("profitProjection", kpis("profitProjection", QCborMap()));
    get("shifts", shiftList);
    get("shiftReport", shiftReport);
    get("shiftAccept", shiftAccept);
    for (const char *m : {"gpm", "fuelSales", "StoreProfitByCategory", "StoreSalesDetailed", "poolMargin",
             "categoryInventoryLevel", "inventoryAdjustmentHistory"})
        get(m, perLocation("gateway_reports", m));
    // These methods fall back to an empty object, those above to an empty list, so a caller gets
    // the same kind of value when the location has no data.
    for (const char *m : {"itemSalesByTags", "competitorsGasPrices", "gasolinePricesHistory", "vipReport"})
        get(m, perLocation("gateway_reports", m, QCborMap()));
    get("fuelInventory", perLocation("gateway_fuel", "fuelInventory"));
    // dailyFuelInventory: FuelLoadRoutes.cpp
    get("nextLoad", nextLoad);
    get("gasolineOrders", gasolineOrders);
    get("fuelOrder", fuelOrder);
    // Like perLocation(), but puts the value inside an object under a name of its own: the member
    // "gasolineInvoices" is answered as "invoices". Both names must be string literals, because
    // the handler keeps only the pointers.
    auto wrapped = [](const char *member, const char *name, QCborValue fallback) {
        return [member, name, fallback](SimServer &s, const SimRequest &r, const QString &) {
            const QCborValue v
                = locationData(s, "gateway_fuel", arg(r, "locationId")).toMap().value(QString::fromLatin1(member));
            QCborMap reply;
            reply.insert(QString::fromLatin1(name), v.isUndefined() ? fallback : v);
            return SimReply::json(reply);
        };
    };
    get("bols", wrapped("bols", "bols", QCborArray()));
    get("gasolineInvoices", wrapped("gasolineInvoices", "invoices", QCborMap()));
    get("creditCards", wrapped("creditcards", "creditcards", QCborArray()));
    // dailyFuelSales, storeSales: DailyEntryRoutes.cpp
}

void install(SimServer &server)
{
    // The handler table is shared by the process while routes are added to each server, so the
    // static makes sure the methods are added once, however many servers are installed.
    static const bool methods = (installMethods(), true);
    Q_UNUSED(methods)
    server.addRoute("*", GatewayPath, gateway);
    server.addRoute("GET", QStringLiteral("/app.php/docflow/documents"), docflowDay);
    // This path also fits the wildcard of the next route, where "month" would be taken for a
    // document id.
    server.addRoute("GET", QStringLiteral("/app.php/docflow/documents/month"), docflowMonth);
    server.addRoute("GET", QStringLiteral("/app.php/docflow/documents/*"), docflowDocument);
    server.addRoute("GET", QStringLiteral("/app.php/docflow/vendors"), docflowVendors);
    server.addRoute("GET", QStringLiteral("/app.php/docflow/expenses_categories"), docflowExpenses);
    server.addRoute("DELETE", QStringLiteral("/app.php/docflow/page"), docflowDeletePage);
}

const bool registered = SimRoutes::add(install);

} // namespace

bool LegacyMethods::add(const QByteArray &httpMethod, const QString &method, Handler handler)
{
    // A second handler for the same HTTP method and name replaces the first.
    registry().insert({httpMethod, method}, std::move(handler));
    // The constant result lets a route file call this from the initialiser of a namespace-scope
    // constant.
    return true;
}

LegacyMethods::Handler LegacyMethods::find(const QByteArray &httpMethod, const QString &method)
{
    // A missing entry gives an empty function, which must be tested before the call, as gateway()
    // does; calling it would throw.
    return registry().value({httpMethod, method});
}

QString legacyCaller(SimServer &server, const SimRequest &request)
{
    // The bearer form is tried first; the OAuth form is read only when it yields no e-mail.
    const QString bearer = server.authorizedEmail(request);
    if (!bearer.isEmpty())
        return bearer;
    // The whole header must have this form: OAuth access_token="abc" gives the token abc, while an
    // extra parameter or a missing quote gives no match and so an empty e-mail.
    static const QRegularExpression oauth(QStringLiteral("^OAuth access_token=\"([^\"]*)\"$"));
    const auto m = oauth.match(QString::fromLatin1(request.header("Authorization")));
    return m.hasMatch() ? server.emailForToken(m.captured(1)) : QString();
}

QString accountOfEmail(SimServer &server, const QString &email)
{
    // The e-mail is compared exactly, case included, and the first matching account wins.
    // account_id must be text in this file, unlike in gateway_locations, where it is a number.
    for (const QCborValue &a : server.data(QStringLiteral("accounts")).toArray())
        if (a.toMap().value(QStringLiteral("email")).toString() == email)
            return a.toMap().value(QStringLiteral("account_id")).toString();
    return {};
}

bool locationOfAccount(SimServer &server, const QString &locationId, const QString &account)
{
    // Generated locations are asked for by account, so finding the id among them is already the
    // answer.
    for (const QCborValue &l : generatedLocations(server, account))
        if (l.toMap().value(QStringLiteral("id")).toString() == locationId)
            return true;
    // The first entry with this id decides, even when it belongs to another account; later
    // duplicates are not looked at. An empty account matches nothing here, because a number's text
    // is never empty.
    for (const QCborValue &l : server.data(QStringLiteral("gateway_locations")).toArray())
        if (l.toMap().value(QStringLiteral("id")).toString() == locationId)
            return QString::number(l.toMap().value(QStringLiteral("account_id")).toInteger()) == account;
    return false;
}

} // namespace sim

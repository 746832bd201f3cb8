// Document-flow saves and their page pictures:
//   POST /app.php/docflow/documents?station_id   a new document, body {data:{...}}
//   PUT  /app.php/docflow/documents/<id>          an existing one
//   POST /app.php/docflow/draft/uncompleted       form `drafts`: those of the caller still waiting
//   POST /app.php/docflow/image/complete          form `draft_id`, `image_source` (Base64 JPEG)
#include "DocflowBook.h"
#include "LegacyMethods.h"
#include "brenlo/json/Json.h"

#include <QDateTime>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace sim {

namespace {

// Saves a document in two stages: the save itself checks the body, merges it into the stored
// document and registers a draft for each new page; the caller then asks which drafts still wait
// and uploads a picture for each. The DocflowBook functions at the end hold what both stages
// share. Their state lives in properties of the server object, so it is separate for each server
// and ends with it.
const QString DocumentsPath = QStringLiteral("/app.php/docflow/documents");

// A property that was never set reads as an empty map, so nothing has to be set up before the
// first save.
QCborMap state(SimServer &s, const char *name)
{
    return s.property(name).value<QCborMap>();
}
// Replaces the whole map. state() hands out a copy, so a change counts only after it has been
// written back here.
void setState(SimServer &s, const char *name, const QCborMap &m)
{
    s.setProperty(name, QVariant::fromValue(m));
}

SimReply refused(const QString &message, int status = 400)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("message"), message);
    return SimReply::json(m, status);
}

// An unknown word gives an empty id, which save() refuses.
QString typeIdOfWord(const QString &word)
{
    static const QHash<QString, QString> ids = {
        {QStringLiteral("invoice"), QStringLiteral("1")},
        {QStringLiteral("fuel"), QStringLiteral("2")},
        {QStringLiteral("expenses"), QStringLiteral("3")},
        {QStringLiteral("lottery"), QStringLiteral("4")},
    };
    return ids.value(word);
}

// An id without a name, such as "3", gives an empty text; the document is still accepted and keeps
// its payment_type.
QString paymentName(const QString &id)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("0"), QStringLiteral("Cash")},
        {QStringLiteral("1"), QStringLiteral("Credit")},
        {QStringLiteral("2"), QStringLiteral("Check")},
        {QStringLiteral("4"), QStringLiteral("Money order")},
    };
    return names.value(id);
}

// A station's own list for a type replaces the general one, it does not add to it: a vendor found
// only in the general list then has no name here.
QString vendorName(SimServer &s, const QString &typeId, const QString &station, const QString &vendorId)
{
    const QCborMap vendors = s.data(QStringLiteral("docflow")).toMap().value(QStringLiteral("vendors")).toMap();
    const QCborMap own = vendors.value(QStringLiteral("byStation")).toMap().value(station).toMap();
    const QCborArray list = (own.contains(typeId) ? own.value(typeId) : vendors.value(typeId)).toArray();
    for (const QCborValue &v : list)
        if (v.toMap().value(QStringLiteral("id")).toString() == vendorId)
            return v.toMap().value(QStringLiteral("name")).toString();
    return {};
}

// The id becomes part of a picture path and of a comma-separated list, so only hex digits and
// hyphens may pass. Braces are refused; both letter cases are accepted.
bool isUuid(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return re.match(text).hasMatch();
}

// Pages added by a save carry page_num as an integer, while other pages may carry it as a text.
// Anything else gives an empty text, which counts as 0.
QString pageNumText(const QCborValue &v)
{
    return v.isInteger() ? QString::number(v.toInteger()) : v.toString();
}

// The members of a save body and their kinds; every one must be there.
std::optional<QString> checkMembers(const QCborMap &data)
{
    static const char *texts[] = {"id", "date_scan", "date_document", "document_id", "station_id", "shift_number",
        "vendor_id", "expenses_category_id", "document_type", "payment_type", "total_cost", "check_number"};
    for (const char *t : texts)
        if (!data.value(QString::fromLatin1(t)).isString())
            return QStringLiteral("Missing or not a text: ") + QLatin1String(t);
    if (!data.value(QStringLiteral("is_operator")).isBool())
        return QStringLiteral("is_operator must be a boolean");
    if (!data.value(QStringLiteral("images")).isArray() || !data.value(QStringLiteral("messages")).isArray())
        return QStringLiteral("images and messages must be arrays");
    // The 12 texts, one boolean and two arrays checked above make 15, so an equal count means
    // there is nothing besides them. A new member needs both its own check and a higher number
    // here.
    if (data.size() != 15)
        return QStringLiteral("Unexpected members");
    return std::nullopt;
}

// Serves both POST, with create set, and PUT. The two differ only in where the document comes
// from; the merging of pages, messages and fields is shared.
SimReply save(SimServer &s, const SimRequest &r, bool create)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    QString parseError;
    // A body that is no object turns into an empty map, so the test for empty data below catches
    // it as well as a missing data member.
    const QCborMap body = brenlo::Json::parse(QByteArrayView(r.body), &parseError).toMap();
    const QCborMap data = body.value(QStringLiteral("data")).toMap();
    if (!parseError.isEmpty() || data.isEmpty())
        return refused(QStringLiteral("The body must be {data:{...}}"));
    if (const auto bad = checkMembers(data))
        return refused(*bad);
    const QString station = data.value(QStringLiteral("station_id")).toString();
    if (!locationOfAccount(s, station, account))
        return refused(QStringLiteral("No such location: ") + station, 403);
    const QString typeId = typeIdOfWord(data.value(QStringLiteral("document_type")).toString());
    if (typeId.isEmpty())
        return refused(
            QStringLiteral("Unknown document type: ") + data.value(QStringLiteral("document_type")).toString());

    QCborMap doc;
    if (create) {
        if (r.query.queryItemValue(QStringLiteral("station_id")) != station)
            return refused(QStringLiteral("station_id of the query and the body differ"));
        if (!data.value(QStringLiteral("id")).toString().isEmpty()
            || !data.value(QStringLiteral("date_scan")).toString().isEmpty())
            return refused(QStringLiteral("A new document has no id or date_scan"));
        // Drawn before the pages are checked, because their picture paths contain it. A save
        // refused further down therefore leaves a gap in the ids.
        doc.insert(QStringLiteral("id"), DocflowBook::nextId(s));
        doc.insert(QStringLiteral("station_id"), station);
        doc.insert(
            QStringLiteral("date_scan"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        doc.insert(QStringLiteral("current_status"), QStringLiteral("1"));
        doc.insert(QStringLiteral("images"), QCborArray());
        doc.insert(QStringLiteral("messages"), QCborArray());
    } else {
        // Skips the slash too: "/app.php/docflow/documents/95001" gives "95001".
        const QString id = r.path.mid(DocumentsPath.size() + 1);
        // Searches the merged list, so documents created or changed earlier in this run are found
        // in their latest state.
        for (const QCborValue &v : DocflowBook::documents(s))
            if (v.toMap().value(QStringLiteral("id")).toString() == id)
                doc = v.toMap();
        if (doc.isEmpty())
            return SimReply::error(404, QStringLiteral("No such document: ") + id);
        // The station checked above came from the body. The stored document has its own, which
        // must belong to the caller's account as well.
        if (!locationOfAccount(s, doc.value(QStringLiteral("station_id")).toString(), account))
            return refused(QStringLiteral("Not your document: ") + id, 403);
        if (data.value(QStringLiteral("id")).toString() != id)
            return refused(QStringLiteral("The body's id is not the document's"));
    }
    const QString id = doc.value(QStringLiteral("id")).toString();

    // Pages: the document's as served, or new ones with a draft id.
    const QCborArray served = doc.value(QStringLiteral("images")).toArray();
    QCborArray pages;
    QList<QPair<QString, QString>> drafts; // draft id, picture path
    // New pages are numbered after the highest existing one, not by count: with pages 1 and 3, the
    // next is 4.
    int nextPage = 1;
    for (const QCborValue &p : served)
        nextPage = std::max(nextPage, pageNumText(p.toMap().value(QStringLiteral("page_num"))).toInt() + 1);
    QSet<QString> seenDrafts;
    for (const QCborValue &p : data.value(QStringLiteral("images")).toArray()) {
        const QCborMap page = p.toMap();
        // A page counts as the document's only if it equals the served one in every member,
        // including whether a number came as integer or text. Served pages that the body leaves
        // out are dropped from the document.
        if (served.contains(p)) {
            pages.append(p);
            continue;
        }
        const QString draft = page.value(QStringLiteral("draft_id")).toString();
        if (page.value(QStringLiteral("is_image")) != QCborValue(QStringLiteral("1")) || !isUuid(draft)
            || seenDrafts.contains(draft))
            return refused(QStringLiteral("A page is neither the document's nor a new one with a draft_id"));
        seenDrafts.insert(draft);
        QCborMap added;
        added.insert(QStringLiteral("page_num"), nextPage);
        // Only the path uses lower case. The draft is registered under the id as sent, and later
        // look-ups must use that same spelling.
        const QString path = QStringLiteral("/images/docflow/%1/draft-%2.jpg").arg(id, draft.toLower());
        added.insert(QStringLiteral("relative_file_path"), path);
        pages.append(added);
        drafts.append({draft, path});
        ++nextPage;
    }
    // Messages are added to the stored ones, so the body should carry only new ones; one sent
    // again appears twice. The user name is the caller's, whatever the body says.
    QCborArray messages = doc.value(QStringLiteral("messages")).toArray();
    for (const QCborValue &m : data.value(QStringLiteral("messages")).toArray()) {
        QCborMap msg;
        msg.insert(QStringLiteral("message"), m.toMap().value(QStringLiteral("message")));
        msg.insert(QStringLiteral("message_date"), m.toMap().value(QStringLiteral("message_date")));
        msg.insert(QStringLiteral("user_name"), email);
        msg.insert(QStringLiteral("was_read"), QStringLiteral("1"));
        messages.append(msg);
    }

    // checkMembers() has already made sure that these members are there and are texts.
    auto text = [&](const char *key) { return data.value(QString::fromLatin1(key)).toString(); };
    doc.insert(QStringLiteral("doc_type"), typeId);
    doc.insert(QStringLiteral("date_document"), text("date_document"));
    doc.insert(QStringLiteral("document_id"), text("document_id"));
    doc.insert(QStringLiteral("shift_number"), text("shift_number"));
    doc.insert(QStringLiteral("vendor_id"), text("vendor_id"));
    doc.insert(QStringLiteral("vendor_name"), vendorName(s, typeId, station, text("vendor_id")));
    doc.insert(QStringLiteral("payment_type"), text("payment_type"));
    doc.insert(QStringLiteral("payment_type_name"), paymentName(text("payment_type")));
    // An empty cost, or one that is no number, is stored as null, which keeps it apart from a real
    // 0. "12.50" becomes 12.5.
    bool number = false;
    const double cost = text("total_cost").toDouble(&number);
    doc.insert(QStringLiteral("total_cost"), number ? QCborValue(cost) : QCborValue(QCborValue::Null));
    doc.insert(QStringLiteral("check_number"), text("check_number"));
    const QString category = text("expenses_category_id");
    // The word "null" sent as a text means no category and is stored empty.
    doc.insert(QStringLiteral("expenses_category_id"), category == QLatin1String("null") ? QString() : category);
    doc.insert(QStringLiteral("images"), pages);
    doc.insert(QStringLiteral("messages"), messages);
    doc.insert(QStringLiteral("has_comment"), !messages.isEmpty());
    DocflowBook::keep(s, doc);
    // Registered only now that the document is kept, so a refused save leaves no draft waiting for
    // a picture.
    for (const auto &d : drafts)
        DocflowBook::addDraft(s, d.first, account, d.second);
    // The caller learns the new id, page numbers and picture paths from this reply.
    return SimReply::envelope(doc);
}

SimReply uncompleted(SimServer &s, const SimRequest &r)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    QCborArray waiting;
    const QString drafts = r.form().queryItemValue(QStringLiteral("drafts"), QUrl::FullyDecoded);
    // Unknown and finished drafts have an empty account and other callers' drafts a different one,
    // so they are left out without an error.
    for (const QString &id : drafts.split(u',', Qt::SkipEmptyParts))
        if (DocflowBook::waitingAccount(s, id) == account)
            waiting.append(id);
    return SimReply::envelope(waiting);
}

SimReply completeImage(SimServer &s, const SimRequest &r)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    const QUrlQuery form = r.form();
    const QString id = form.queryItemValue(QStringLiteral("draft_id"), QUrl::FullyDecoded);
    // Strict decoding: a single character outside the Base64 alphabet gives an empty array, which
    // then fails the JPEG test, instead of a picture with bytes missing.
    const QByteArray jpeg
        = QByteArray::fromBase64(form.queryItemValue(QStringLiteral("image_source"), QUrl::FullyDecoded).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
    // The leading bytes alone are not enough; Qt must also be able to decode the data as a
    // picture.
    const bool isJpeg = jpeg.startsWith("\xff\xd8") && !QImage::fromData(jpeg, "JPEG").isNull();
    // complete() stands last because it stores the picture, so it runs only for a real JPEG and
    // the caller's own draft. A refusal is no error status: the reply maps the draft id to false.
    const bool taken = isJpeg && DocflowBook::waitingAccount(s, id) == account && DocflowBook::complete(s, id, jpeg);
    QCborMap out;
    out.insert(id, taken);
    return SimReply::envelope(out);
}

void install(SimServer &server)
{
    server.addRoute("POST", DocumentsPath, [](SimServer &s, const SimRequest &r) { return save(s, r, true); });
    // The wildcard stands for the document id, which save() cuts out of the path.
    server.addRoute("PUT", DocumentsPath + QStringLiteral("/*"),
        [](SimServer &s, const SimRequest &r) { return save(s, r, false); });
    server.addRoute("POST", QStringLiteral("/app.php/docflow/draft/uncompleted"), uncompleted);
    server.addRoute("POST", QStringLiteral("/app.php/docflow/image/complete"), completeImage);
}

// Hands install over while the program's globals are initialised, before main() creates a server.
const bool registered = SimRoutes::add(install);

} // namespace

namespace DocflowBook {

// Changed documents keep their place in the data file's order; those created in this run follow at
// the end.
QCborArray documents(SimServer &server)
{
    const QCborMap saved = state(server, "lwDocflowSaved");
    QCborArray out;
    QSet<QString> seen;
    for (const QCborValue &v :
        server.data(QStringLiteral("docflow")).toMap().value(QStringLiteral("documents")).toArray()) {
        const QString id = v.toMap().value(QStringLiteral("id")).toString();
        // Remembers the file's ids so that the second loop does not append a changed document
        // again.
        seen.insert(id);
        out.append(saved.contains(id) ? saved.value(id) : v);
    }
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        if (!seen.contains(it.key().toString()))
            out.append(it.value());
    return out;
}

// The document is stored whole, not merged, so the caller has to pass every member that should
// survive.
void keep(SimServer &server, const QCborMap &document)
{
    QCborMap saved = state(server, "lwDocflowSaved");
    saved.insert(document.value(QStringLiteral("id")).toString(), document);
    setState(server, "lwDocflowSaved", saved);
}

// The counter starts at 0 when unset, so the first id is "95001". The data file must not use ids
// from this range, or documents() would show the saved document in place of the file's.
QString nextId(SimServer &server)
{
    const int n = server.property("lwDocflowNextId").toInt() + 1;
    server.setProperty("lwDocflowNextId", n);
    return QString::number(95000 + n);
}

// Registering the same id again replaces its account and path. If its picture was already
// uploaded, the draft still does not wait again.
void addDraft(SimServer &server, const QString &draftId, const QString &account, const QString &path)
{
    QCborMap drafts = state(server, "lwDocflowDrafts");
    QCborMap d;
    d.insert(QStringLiteral("account"), account);
    d.insert(QStringLiteral("path"), path);
    drafts.insert(draftId, d);
    setState(server, "lwDocflowDrafts", drafts);
}

// There is no separate flag: a draft waits while it is registered and has no uploaded picture.
QString waitingAccount(SimServer &server, const QString &draftId)
{
    const QCborMap d = state(server, "lwDocflowDrafts").value(draftId).toMap();
    if (d.isEmpty() || uploaded(server).contains(draftId))
        return {};
    return d.value(QStringLiteral("account")).toString();
}

// The first picture stays: once it is stored the draft no longer waits, and a second upload
// returns false.
bool complete(SimServer &server, const QString &draftId, const QByteArray &jpeg)
{
    if (waitingAccount(server, draftId).isEmpty())
        return false;
    QCborMap up = uploaded(server);
    up.insert(draftId, jpeg);
    setState(server, "lwDocflowUploaded", up);
    return true;
}

// Drafts are keyed by id, so the path is searched for. No value means the path belongs to no draft
// of this run, which differs from the empty array of one still waiting.
std::optional<QByteArray> picture(SimServer &server, const QString &path)
{
    const QCborMap drafts = state(server, "lwDocflowDrafts");
    for (auto it = drafts.cbegin(); it != drafts.cend(); ++it)
        if (it.value().toMap().value(QStringLiteral("path")).toString() == path)
            return uploaded(server).value(it.key()).toByteArray();
    return std::nullopt;
}

QCborMap uploaded(SimServer &server)
{
    return state(server, "lwDocflowUploaded");
}

} // namespace DocflowBook
} // namespace sim

// The price book of the caller's account, from pricebook.json: departments, categories, the
// item search of a location, the item by GTIN-14 with its retail update, the item-setup form and
// its code checks; and the outside UPC database under /upc, from upc_database.json. Items made or
// changed are kept per server for the run. Picture addresses that begin with "/" are served by
// this simulator and answered in full.
#include "LegacyMethods.h"
#include "SimServer.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QImage>

namespace sim {

namespace {

SimReply listOf(SimServer &s, const SimRequest &r, const QString &kind)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QCborArray all
        = s.data(QStringLiteral("pricebook")).toMap().value(kind).toMap().value(accountOfEmail(s, email)).toArray();
    bool ok = false;
    const int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    QCborArray out;
    for (const QCborValue &v : all) {
        if (ok && out.size() >= limit)
            break;
        out.append(v);
    }
    return SimReply::envelope(out);
}

QCborValue withFullAddresses(SimServer &s, QCborValue v)
{
    if (v.isString() && v.toString().startsWith(QLatin1Char('/')))
        return s.baseUrl() + v.toString();
    if (v.isArray()) {
        QCborArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            a[i] = withFullAddresses(s, a.at(i));
        return a;
    }
    if (v.isMap()) {
        QCborMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            it.value() = withFullAddresses(s, it.value());
        return m;
    }
    return v;
}

// The items of each account as this run left them, one book per server.
QCborArray &itemsOf(SimServer &s, const QString &account)
{
    static QHash<SimServer *, QHash<QString, QCborArray>> books;
    static QHash<SimServer *, QMetaObject::Connection> gone;
    if (!gone.contains(&s))
        gone.insert(&s, QObject::connect(&s, &QObject::destroyed, [p = &s] {
            books.remove(p);
            gone.remove(p);
        }));
    QHash<QString, QCborArray> &book = books[&s];
    if (!book.contains(account))
        book.insert(account,
            s.data(QStringLiteral("pricebook"))
                .toMap()
                .value(QStringLiteral("items"))
                .toMap()
                .value(account)
                .toArray());
    return book[account];
}

/** Form or query fields by their decoded names ("ItemData[UPC]"). */
QHash<QString, QString> fieldsOf(const QUrlQuery &q)
{
    QHash<QString, QString> out;
    for (const auto &[key, value] : q.queryItems(QUrl::FullyDecoded))
        out.insert(key, value);
    return out;
}

bool allowed(SimServer &s, const QString &email, const QString &permissionId)
{
    const QCborArray list = s.data(QStringLiteral("users"))
                                .toMap()
                                .value(email)
                                .toMap()
                                .value(QStringLiteral("rights"))
                                .toMap()
                                .value(QStringLiteral("permissions"))
                                .toArray();
    for (const QCborValue &p : list)
        if (p.toMap().value(QStringLiteral("id")).toString() == permissionId)
            return p.toMap().value(QStringLiteral("allowed")).isTrue();
    return false;
}

/** The caller's e-mail when the token lives and every `stations[]` is one of its account's. */
QString stationCaller(SimServer &s, const SimRequest &r, SimReply &refusal)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty()) {
        refusal = SimReply::error(401, QStringLiteral("Unauthorized"));
        return {};
    }
    const QStringList stations = r.query.allQueryItemValues(QStringLiteral("stations[]"), QUrl::FullyDecoded);
    if (stations.isEmpty()) {
        refusal = SimReply::error(400, QStringLiteral("No location"));
        return {};
    }
    for (const QString &id : stations)
        if (!locationOfAccount(s, id, accountOfEmail(s, email))) {
            refusal = SimReply::error(403, QStringLiteral("No such location: ") + id);
            return {};
        }
    return email;
}

qsizetype indexOfGtin(const QCborArray &items, const QString &gtin)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).toMap().value(QStringLiteral("gtin")).toString() == gtin)
            return i;
    return -1;
}

qsizetype indexOfUpc(const QCborArray &items, const QString &upc)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).toMap().value(QStringLiteral("upc")).toString() == upc)
            return i;
    return -1;
}

/** The page the back office shows when it does not take a form; a 200 like its success. */
SimReply refusalPage(const QString &why)
{
    return SimReply::raw("<html><body><div class=\"error\">" + why.toHtmlEscaped().toUtf8() + "</div></body></html>",
        "text/html; charset=utf-8");
}

SimReply items(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    const QStringList stations = r.query.allQueryItemValues(QStringLiteral("stations[]"), QUrl::FullyDecoded);
    if (stations.isEmpty())
        return SimReply::error(400, QStringLiteral("No location"));
    for (const QString &id : stations)
        if (!locationOfAccount(s, id, account))
            return SimReply::error(403, QStringLiteral("No such location: ") + id);
    bool ok = false;
    const int page = r.query.queryItemValue(QStringLiteral("page")).toInt(&ok);
    const int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    if (!ok || page < 1 || limit < 1)
        return SimReply::error(400, QStringLiteral("page and limit are whole numbers from 1"));
    const QString search = r.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    QCborArray found;
    for (const QCborValue &v : itemsOf(s, account)) {
        const QCborMap m = v.toMap();
        const auto has = [&](const char *key) {
            return m.value(QLatin1String(key)).toString().contains(search, Qt::CaseInsensitive);
        };
        if (search.isEmpty() || has("name") || has("upc") || has("product_full_code") || has("gtin"))
            found.append(v);
    }
    QCborArray out;
    for (qsizetype i = qsizetype(page - 1) * limit; i < found.size() && out.size() < limit; ++i)
        out.append(withFullAddresses(s, found.at(i)));
    return SimReply::envelope(out);
}

SimReply item(SimServer &s, const SimRequest &r)
{
    SimReply refusal;
    const QString email = stationCaller(s, r, refusal);
    if (email.isEmpty())
        return refusal;
    const QString gtin = r.path.mid(r.path.lastIndexOf(QLatin1Char('/')) + 1);
    const QCborArray &items = itemsOf(s, accountOfEmail(s, email));
    const qsizetype at = indexOfGtin(items, gtin);
    if (at < 0)
        return SimReply::error(404, QStringLiteral("No such item"));
    return SimReply::envelope(withFullAddresses(s, items.at(at)));
}

// The retail update: exactly the four retail members, each a text or null (price may be left out).
SimReply putItem(SimServer &s, const SimRequest &r)
{
    SimReply refusal;
    const QString email = stationCaller(s, r, refusal);
    if (email.isEmpty())
        return refusal;
    const QString gtin = r.path.mid(r.path.lastIndexOf(QLatin1Char('/')) + 1);
    QCborArray &items = itemsOf(s, accountOfEmail(s, email));
    const qsizetype at = indexOfGtin(items, gtin);
    if (at < 0)
        return SimReply::error(404, QStringLiteral("No such item"));
    const QCborValue body = brenlo::Json::parse(r.body);
    if (!body.isMap())
        return SimReply::error(400, QStringLiteral("The body is no JSON object"));
    const QStringList members {QStringLiteral("price"), QStringLiteral("min_retail"), QStringLiteral("max_retail"),
        QStringLiteral("recommended_retail")};
    const QCborMap m = body.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (!members.contains(it.key().toString()) || !(it.value().isString() || it.value().isNull()))
            return SimReply::error(400, QStringLiteral("Unexpected member: ") + it.key().toString());
    for (const QString &name : members.mid(1))
        if (!m.contains(name))
            return SimReply::error(400, QStringLiteral("Missing member: ") + name);
    QCborMap kept = items.at(at).toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        kept.insert(it.key(), it.value());
    items[at] = kept;
    return SimReply::envelope(withFullAddresses(s, kept));
}

// The item-setup form: "Add" makes an item, "Edit" changes the one named by the query's UPC.
// Whatever it does not take answers with a refusal page and keeps nothing.
SimReply itemSetup(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QHash<QString, QString> query = fieldsOf(r.query);
    const QHash<QString, QString> form = fieldsOf(r.form());
    const QString mode = query.value(QStringLiteral("text_hidden"));
    if (form.value(QStringLiteral("text_hidden")) != QLatin1String("Save") || (mode != "Add" && mode != "Edit"))
        return refusalPage(QStringLiteral("Unknown action."));
    QCborArray &items = itemsOf(s, accountOfEmail(s, email));
    const QString upc = form.value(QStringLiteral("dbUPC"));
    const QString full = form.value(QStringLiteral("ItemData[UPC]"));
    qsizetype at = -1;
    QCborMap item;
    if (mode == QLatin1String("Add")) {
        if (!allowed(s, email, QStringLiteral("70")))
            return refusalPage(QStringLiteral("You may not set up items."));
        if (upc.isEmpty() || full.isEmpty() || indexOfUpc(items, upc) >= 0)
            return refusalPage(QStringLiteral("An item with this UPC already exists."));
        item.insert(QStringLiteral("gtin"), full.rightJustified(14, QLatin1Char('0')));
        item.insert(QStringLiteral("gtintype"), QStringLiteral("0"));
        for (const char *key : {"name", "crname", "size", "customcategoryid", "plu", "departmentid"})
            item.insert(QLatin1String(key), QString());
        item.insert(QStringLiteral("recommended_retail"), QCborValue(QCborValue::Null));
        for (const char *key : {"image", "description"})
            item.insert(QLatin1String(key), QString());
        for (const char *key : {"price", "min_retail", "max_retail"})
            item.insert(QLatin1String(key), QCborValue(QCborValue::Null));
        item.insert(QStringLiteral("img"), QString());
        item.insert(QStringLiteral("upc"), upc);
        item.insert(QStringLiteral("product_full_code"), full);
    } else {
        at = indexOfUpc(items, query.value(QStringLiteral("ItemData[UPC]")));
        if (at < 0)
            return refusalPage(QStringLiteral("No such item."));
        item = items.at(at).toMap();
    }
    struct Field
    {
        const char *form;
        const char *member;
        const char *permission;
    };
    static const Field fields[]
        = {{"ItemData[Name]", "name", "104"}, {"ItemData[CRName]", "crname", "104"}, {"ItemData[PLU]", "plu", "104"},
            {"ItemData[DepartmentId]", "departmentid", "1"}, {"ItemData[CustomCategoryId]", "customcategoryid", "2"}};
    for (const Field &f : fields) {
        const QString name = QLatin1String(f.form);
        if (!form.contains(name))
            continue;
        const QString value = form.value(name).trimmed();
        if (value == item.value(QLatin1String(f.member)).toString())
            continue;
        if (!allowed(s, email, QLatin1String(f.permission)))
            return refusalPage(QStringLiteral("You may not change ") + QLatin1String(f.member) + u'.');
        item.insert(QLatin1String(f.member), value);
    }
    if (item.value(QStringLiteral("name")).toString().isEmpty())
        return refusalPage(QStringLiteral("The description is required."));
    if (mode == QLatin1String("Edit") && !upc.isEmpty() && upc != item.value(QStringLiteral("upc")).toString()) {
        if (indexOfUpc(items, upc) >= 0)
            return refusalPage(QStringLiteral("An item with this UPC already exists."));
        item.insert(QStringLiteral("upc"), upc);
        item.insert(QStringLiteral("product_full_code"), full);
        item.insert(QStringLiteral("gtintype"), QStringLiteral("0"));
        item.insert(QStringLiteral("gtin"), full.rightJustified(14, QLatin1Char('0')));
    }
    if (at < 0)
        items.append(item);
    else
        items[at] = item;
    return SimReply::raw("<html><body><div class=\"ok\">Saved.</div></body></html>", "text/html; charset=utf-8");
}

// The code checks of the form: {status, UPC}, UPC naming the item that already holds the value.
SimReply checkInput(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QHash<QString, QString> form = fieldsOf(r.form());
    QCborMap out;
    if (form.value(QStringLiteral("action")) != QLatin1String("checkInput")) {
        out.insert(QStringLiteral("status"), QStringLiteral("error"));
        return SimReply::json(out);
    }
    const QString parameter = form.value(QStringLiteral("parameter"));
    QString holder;
    for (const QCborValue &v : itemsOf(s, accountOfEmail(s, email))) {
        const QCborMap m = v.toMap();
        const QString code = m.value(QStringLiteral("product_full_code")).toString();
        const bool hit = parameter == QLatin1String("UPC")
            ? !form.value(QStringLiteral("UPC")).isEmpty() && code == form.value(QStringLiteral("UPC"))
            : parameter == QLatin1String("PluValue") && !form.value(QStringLiteral("PLU")).isEmpty()
                && m.value(QStringLiteral("plu")).toString() == form.value(QStringLiteral("PLU"));
        if (hit) {
            holder = code.isEmpty() ? m.value(QStringLiteral("upc")).toString() : code;
            break;
        }
    }
    out.insert(QStringLiteral("status"), QStringLiteral("ok"));
    out.insert(QStringLiteral("UPC"), holder);
    return SimReply::json(out);
}

SimReply upcLookup(SimServer &s, const SimRequest &r)
{
    const QString code = r.path.mid(r.path.lastIndexOf(QLatin1Char('/')) + 1);
    const QCborValue hit = s.data(QStringLiteral("upc_database")).toMap().value(code);
    if (!hit.isMap())
        return SimReply::error(404, QStringLiteral("Not found"));
    return SimReply::json(withFullAddresses(s, hit));
}

// Pictures uploaded for items this run, by id; their bytes are served under UploadedPrefix.
const QString UploadedPrefix = QStringLiteral("/images/uploads/");
QHash<QString, QByteArray> &uploadsOf(SimServer &s)
{
    static QHash<SimServer *, QHash<QString, QByteArray>> books;
    static QHash<SimServer *, QMetaObject::Connection> gone;
    if (!gone.contains(&s))
        gone.insert(&s, QObject::connect(&s, &QObject::destroyed, [p = &s] {
            books.remove(p);
            gone.remove(p);
        }));
    return books[&s];
}

/** The bytes of the multipart part whose file name is `fileName`, or null. */
QByteArray filePart(const SimRequest &r, const QByteArray &fileName)
{
    const QByteArray type = r.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return {};
    const QByteArray delimiter = "--" + type.mid(at + 9).trimmed();
    qsizetype from = 0;
    while ((from = r.body.indexOf(delimiter, from)) >= 0) {
        from += delimiter.size();
        const qsizetype end = r.body.indexOf(delimiter, from);
        if (end < 0)
            break;
        const QByteArray part = r.body.mid(from, end - from);
        const qsizetype head = part.indexOf("\r\n\r\n");
        if (head >= 0 && part.left(head).contains("filename=\"" + fileName + "\"")) {
            QByteArray bytes = part.mid(head + 4);
            if (bytes.endsWith("\r\n"))
                bytes.chop(2);
            return bytes;
        }
    }
    return {};
}

// The item picture upload: a JPEG file part named "itemImage", kept and served for the run.
SimReply uploadImage(SimServer &s, const SimRequest &r)
{
    if (s.authorizedEmail(r).isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    if (r.query.queryItemValue(QStringLiteral("contentType")) != QLatin1String("true")
        || r.query.queryItemValue(QStringLiteral("type")) != QLatin1String("media_lib"))
        return SimReply::error(400, QStringLiteral("contentType and type are required"));
    const QByteArray bytes = filePart(r, "itemImage");
    if (bytes.isEmpty() || QImage::fromData(bytes, "JPEG").isNull())
        return SimReply::error(400, QStringLiteral("No JPEG picture named itemImage"));
    QHash<QString, QByteArray> &uploads = uploadsOf(s);
    const QString id = QString::number(9000 + uploads.size());
    uploads.insert(id, bytes);
    QCborMap data;
    data.insert(QStringLiteral("id"), id);
    data.insert(QStringLiteral("full_path"), s.baseUrl() + UploadedPrefix + id + QStringLiteral(".jpg"));
    return SimReply::envelope(data);
}

SimReply uploadedImage(SimServer &s, const SimRequest &r)
{
    QString id = r.path.mid(UploadedPrefix.size());
    id.chop(4);
    const QHash<QString, QByteArray> &uploads = uploadsOf(s);
    if (!r.path.endsWith(QLatin1String(".jpg")) || !uploads.contains(id))
        return SimReply::error(404, QStringLiteral("No such picture"));
    return SimReply::raw(uploads.value(id), "image/jpeg");
}

// The link of an uploaded picture to an item (a POST overriding to PATCH): the item shows it.
SimReply linkImage(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    if (r.header("X-HTTP-Method-Override") != "PATCH")
        return SimReply::error(405, QStringLiteral("PATCH only"));
    const QStringList parts = r.path.mid(QStringLiteral("/app.php/api/brenlo/images/").size()).split(u'/');
    if (parts.size() != 3 || parts.at(1) != QLatin1String("items") || !uploadsOf(s).contains(parts.at(0)))
        return SimReply::error(404, QStringLiteral("No such picture"));
    QCborArray &items = itemsOf(s, accountOfEmail(s, email));
    const qsizetype at = indexOfGtin(items, parts.at(2));
    if (at < 0)
        return SimReply::error(404, QStringLiteral("No such item"));
    QCborMap item = items.at(at).toMap();
    const QString path = UploadedPrefix + parts.at(0) + QStringLiteral(".jpg");
    item.insert(QStringLiteral("img"), path);
    item.insert(QStringLiteral("image"), path);
    items[at] = item;
    return SimReply::envelope(QCborValue(true));
}

void install(SimServer &server)
{
    server.addRoute("POST", QStringLiteral("/app.php/api/brenlo/items/0/images"), uploadImage);
    server.addRoute("GET", UploadedPrefix + u'*', uploadedImage);
    server.addRoute("POST", QStringLiteral("/app.php/api/brenlo/images/*"), linkImage);
    server.addRoute("GET", QStringLiteral("/app.php/api/brenlo/items"), items);
    server.addRoute("GET", QStringLiteral("/app.php/api/brenlo/items/*"), item);
    server.addRoute("PUT", QStringLiteral("/app.php/api/brenlo/items/*"), putItem);
    server.addRoute("POST", QStringLiteral("/PriceBook/ItemSetup/AccountItemSetup.php"), itemSetup);
    server.addRoute("POST", QStringLiteral("/PriceBook/ItemSetup/ajax.actions.php"), checkInput);
    server.addRoute("GET", QStringLiteral("/upc/api/v1/upc/*"), upcLookup);
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/departments/"),
        [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("departments")); });
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/categories/"),
        [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("categories")); });
}

const bool registered = SimRoutes::add(install);

} // namespace

} // namespace sim

// One HTTP call against the simulated back office over TLS: what goes on the wire, how each reply
// ends the request, the order of states and handlers, and what the request log shows.
#include "TestSupport.h"

#include "brenlo/json/Json.h"
#include "brenlo/services/impl/RequestAuthType.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "brenlo/services/impl/RequestStatus.h"
#include "brenlo/services/impl/ServiceRequest.h"

#include <QCborArray>
#include <QCborMap>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <limits>
#include <stdexcept>

using namespace brenlo;
using Headers = QList<QPair<QByteArray, QByteArray>>;
using Plant = std::function<void(ServiceRequest *, sim::SimReply &)>;

// Table columns keep their cells as meta types, so addColumn and QFETCH can carry the CBOR types,
// the header list, the optional and the Plant callback only if QMetaType knows them. Headers needs
// no line here because Qt derives the meta type of a QList of QPair by itself.
Q_DECLARE_METATYPE(QCborValue)
Q_DECLARE_METATYPE(QCborMap)
Q_DECLARE_METATYPE(RequestHeaders)
Q_DECLARE_METATYPE(std::optional<RequestHeaders>)
Q_DECLARE_METATYPE(Plant)

namespace {

// Only letters and digits, so percent-encoding, form encoding and JSON quoting all leave the
// marker as it is. One plain text search of the log then finds it whichever way the value was
// written.
const QString Planted = QStringLiteral("zq7PLANTEDzq7");

// Goes through Json::parse so that records keep their members in written order, which the tables
// rely on: {"z","a","m"} must come out as z, a, m. QJsonObject would sort them. The text is read
// as UTF-8.
QCborValue json(const char *text)
{
    return Json::parse(QByteArray(text));
}

/** Collects what the request log writes while it lives. */
class LogCapture
{
public:
    // Starts from empty lists, switches the category on at every level and then takes over Qt's
    // message handler. The lists are shared by all instances, so creating a second capture while
    // one is alive also empties what the first one shows; copy text() and entries() before doing
    // that.
    LogCapture()
    {
        s_lines.clear();
        s_entries.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("bl.ServiceRequest*=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler found at construction, so nested captures must end in reverse order,
    // as locals do. The empty rules drop the filter set by the constructor instead of restoring an
    // earlier one.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // The dashed separator shows where one message ends and the next begins when a failed check
    // prints the whole log, since a single message spans many lines.
    QString text() const { return s_lines.join(QStringLiteral("\n----\n")); }
    QList<QPair<QtMsgType, QString>> entries() const { return s_entries; }

private:
    // Keeps exact matches of the category only, although the filter rule ends in a wildcard.
    // Messages of other categories are swallowed and not passed on to the previous handler, so
    // QTest::ignoreMessage cannot see a message while a capture is alive.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (QLatin1String(context.category) == QLatin1String("bl.ServiceRequest")) {
            s_lines.append(message);
            s_entries.append({type, message});
        }
    }
    // Static because Qt takes a plain function pointer as message handler and gives it no way to
    // reach an instance.
    static inline QStringList s_lines;
    static inline QList<QPair<QtMsgType, QString>> s_entries;
    QtMessageHandler m_previous;
};

} // namespace

/** A record the replies are mapped to. */
class ReplyItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(double price READ price WRITE setPrice)
public:
    // Invokable so that an instance can be created through QMetaObject::newInstance; mapRecords is
    // given nothing but the static meta object.
    Q_INVOKABLE explicit ReplyItem(QObject *parent = nullptr) : QObject(parent) { }
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    double price() const { return m_price; }
    // A double on purpose: the replies send the price as text, such as "2.5", so a test that reads
    // 2.5 back also covers the conversion while mapping.
    void setPrice(double v) { m_price = v; }

private:
    QString m_name;
    double m_price = 0;
};

// One simulator serves the whole run. Qt Test calls a slot once per row of its _data slot, with
// init() before each row, so a row starts with no recorded calls and no scripts. Requests are
// children of this object and stay valid until the end of the run unless a test deletes them, also
// when a failed check leaves the function early.
class TestServiceRequest : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

    // Builds a request that points at the simulator but does not send it, so a test can still set
    // method, body and handlers. The request belongs to the test object, and callers need not
    // delete it.
    ServiceRequest *make(const QString &path = QStringLiteral("/echo/call"))
    {
        auto *r = new ServiceRequest(this);
        r->endpoint(sim->baseUrl())->url(path);
        return r;
    }
    /** Waits for the request's attempt to end (final or held); events run meanwhile. */
    static bool settled(ServiceRequest *r, int ms = 15000)
    {
        // SUSPEND is asked for separately because a held request is not complete and would
        // otherwise run into the limit. The condition is tested before any waiting, so a request
        // that ended inside send() returns at once. False means that neither state came within the
        // given milliseconds.
        return QTest::qWaitFor([r] { return r->isComplete() || r->status() == RequestStatus::SUSPEND; }, ms);
    }
    // Needs at least one recorded call, as last() on an empty list is not allowed. With several
    // requests in flight it gives whichever arrived last, so the tests let one settle before they
    // look. The copy stays valid when later calls are recorded.
    sim::SimRequest lastReceived() { return sim->server().requests().last(); }

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    // Undoes what the row before may have left behind, so rows do not depend on their order or on
    // the success of the previous one.
    void init()
    {
        sim->server().clearRequests();
        sim->server().clearScripts();
        sim->server().setDelay(0);
        // The unmanaged "refused" row of lostConnection() ends with the listener stopped. Without
        // this the rows after it would be refused as well.
        if (!sim->server().isListening())
            sim->server().resumeListening();
    }

    // --- the wire -----------------------------------------------------------------------------

    void query_data()
    {
        // The expected text is the raw query as received, before any decoding, so a wrong escape
        // shows up even where it would decode to the same value.
        QTest::addColumn<QCborValue>("params");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("blank and ampersand") << json(R"({"q":"a b&c"})") << QByteArray("q=a%20b%26c");
        QTest::newRow("member order") << json(R"({"z":"1","a":"2","m":"3"})") << QByteArray("z=1&a=2&m=3");
        // Square brackets stay raw in a key, whereas in a value they are escaped, as the array row
        // below shows. The second key differs from the first by a trailing blank alone; it must
        // stay a parameter of its own, with the blank sent as %20.
        QTest::newRow("bracket key, raw")
            << json(R"({"stations[]":"12","stations[] ":"13"})") << QByteArray("stations[]=12&stations[]%20=13");
        // Numbers and Booleans go as their JSON text, and null is sent as the word null; the
        // parameter is not left out.
        QTest::newRow("numbers and Booleans as JSON")
            << json(R"({"n":5,"x":1.5,"t":true,"f":false,"z":null})") << QByteArray("n=5&x=1.5&t=true&f=false&z=null");
        // Nested values are written as compact JSON first and then escaped like any text, so [1,2]
        // becomes %5B1%2C2%5D.
        QTest::newRow("array and record as JSON text")
            << json(R"({"ids":[1,2],"r":{"a":"b"}})") << QByteArray("ids=%5B1%2C2%5D&r=%7B%22a%22%3A%22b%22%7D");
        // These are the marks that JavaScript's encodeURIComponent leaves alone. The literal is an
        // ordinary one because the value ends in a parenthesis followed by a quote, which would
        // close a raw string early.
        QTest::newRow("unreserved marks stay") << json("{\"m\":\"-_.!~*'()\"}") << QByteArray("m=-_.!~*'()");
        // The percent sign becomes %25 exactly once. A second pass over the finished URL would
        // turn it into %2525.
        QTest::newRow("encoded once") << json(R"({"p":"50%/a=b?"})") << QByteArray("p=50%25%2Fa%3Db%3F");
        // Each UTF-8 byte gets an escape of its own, so é goes as %C3%A9 and Ü as %C3%9C.
        QTest::newRow("UTF-8") << json(R"({"name":"Café Ü"})") << QByteArray("name=Caf%C3%A9%20%C3%9C");
        QTest::newRow("empty record: no question mark") << json("{}") << QByteArray();
    }
    // Checks the URL the request reports as well as what the server received. The path is compared
    // separately, so a question mark or parameter that ended up in the path would be noticed too.
    void query()
    {
        QFETCH(QCborValue, params);
        QFETCH(QByteArray, wire);
        auto *r = make(QStringLiteral("/echo/query"));
        r->urlParams(params.toMap());
        // Read before send(), so the URL must already be right while the request is pending.
        QVERIFY(!r->requestUrl().endsWith(QLatin1Char('?')));
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), RequestStatus::COMPLETE);
        QCOMPARE(lastReceived().path, QStringLiteral("/echo/query"));
        QCOMPARE(lastReceived().rawQuery, wire);
        // The reported URL has a question mark exactly when something was sent as query, which
        // ties the empty record to a bare URL.
        QCOMPARE(r->requestUrl().contains(QLatin1Char('?')), !wire.isEmpty());
    }

    // A column holds one type, but the point here is the type passed to data(). The row therefore
    // carries a number, and bodyKinds() picks the matching call.
    void bodyKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("text") << 0 << QByteArray("plain");
        QTest::newRow("record") << 1 << QByteArray(R"({"b":2,"a":1})");
        QTest::newRow("list") << 2 << QByteArray("[1,\"x\"]");
        // The length is given because the first byte is zero; without it the text would end there
        // and the expected body would be empty.
        QTest::newRow("bytes") << 3 << QByteArray("\x00\x01", 2);
        // QVariantMap sorts by key, so a comes before b although b is inserted first. The CBOR
        // record with the same members keeps its insertion order and goes as b, a.
        QTest::newRow("variant map") << 4 << QByteArray(R"({"a":1,"b":2})");
    }
    // Leaves the content type at its default and varies only the argument of data(): text and
    // bytes must go unchanged, while records and lists are written as JSON.
    void bodyKinds()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, wire);
        auto *r = make(QStringLiteral("/echo/kinds"));
        r->method(RequestMethod::POST);
        QCborMap record;
        record.insert(QStringLiteral("b"), 2);
        record.insert(QStringLiteral("a"), 1);
        switch (kind) {
        case 0:
            r->data(QStringLiteral("plain"));
            break;
        case 1:
            r->data(record);
            break;
        case 2:
            r->data(QCborArray {1, QStringLiteral("x")});
            break;
        case 3:
            r->data(QByteArray("\x00\x01", 2));
            break;
        default:
            r->data(QVariantMap {{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}});
            break;
        }
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(lastReceived().body, wire);
    }

    // The absolute URL replaces both endpoint and path, but the parameters are still appended to
    // it. Both addresses lead to the same simulator, so the path recorded there tells which one
    // was used.
    void absoluteUrlWins()
    {
        auto *r = make(QStringLiteral("/echo/ignored"));
        r->absoluteUrl(sim->baseUrl() + QStringLiteral("/echo/absolute"))
            ->urlParams(json(R"({"a":"1"})").toMap())
            ->send();
        QVERIFY(settled(r));
        QCOMPARE(lastReceived().path, QStringLiteral("/echo/absolute"));
        QCOMPARE(lastReceived().rawQuery, QByteArray("a=1"));
    }

    // Each row pairs a content type with a body, and gives the bytes and the Content-Type header
    // that must arrive. The body is serialized according to the type only if it is a record; text
    // and bytes pass through unchanged.
    void body_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QCborValue>("body");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("wireType");
        QTest::newRow("JSON record keeps order")
            << RequestContentType::APPLICATION_JSON << json(R"({"z":1,"a":[true,null],"s":"x"})")
            << QByteArray(R"({"z":1,"a":[true,null],"s":"x"})") << QByteArray("application/json");
        // The parameter after the semicolon must not stop the type from being recognised as JSON,
        // and the header goes out with it intact.
        QTest::newRow("JSON with charset") << QStringLiteral("application/json; charset=utf-8") << json(R"({"a":1})")
                                           << QByteArray(R"({"a":1})") << QByteArray("application/json; charset=utf-8");
        // Forms write a blank as + where the query uses %20. Values that are not text are turned
        // into JSON text before they are escaped, so the list [1,2] arrives as %5B1%2C2%5D and the
        // number 5 as plain 5.
        QTest::newRow("form fields in text form")
            << RequestContentType::FORM_URLENCODED
            << json(R"({"grant_type":"password","username":"a b@x.com","n":5,"ok":true,"list":[1,2]})")
            << QByteArray("grant_type=password&username=a+b%40x.com&n=5&ok=true&list=%5B1%2C2%5D")
            << QByteArray("application/x-www-form-urlencoded");
        // Text counts as a finished body. It gets no quotes even though the type is JSON, and the
        // ampersand is not escaped.
        QTest::newRow("text goes unchanged")
            << RequestContentType::APPLICATION_JSON << QCborValue(QStringLiteral("a=1&b")) << QByteArray("a=1&b")
            << QByteArray("application/json");
        // The part holds the control bytes 1 and 2 and CRLF line ends. A conversion to text or a
        // changed line end would break the multipart framing, so the bytes have to match exactly.
        QTest::newRow("multipart bytes unchanged")
            << RequestContentType::MULTIPART_FORMDATA + QStringLiteral("; boundary=XyZ")
            << QCborValue(
                   QByteArray("--XyZ\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\n\x01\x02\r\n--XyZ--\r\n"))
            << QByteArray("--XyZ\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\n\x01\x02\r\n--XyZ--\r\n")
            << QByteArray("multipart/form-data; boundary=XyZ");
        QTest::newRow("bytes under any type") << QStringLiteral("image/jpeg") << QCborValue(QByteArray("\xff\xd8\xff"))
                                              << QByteArray("\xff\xd8\xff") << QByteArray("image/jpeg");
        // A record has no XML form, so nothing is sent as body. The call is still made and still
        // carries its Content-Type.
        QTest::newRow("record under XML: no body")
            << RequestContentType::TEXT_XML << json(R"({"a":1})") << QByteArray() << QByteArray("text/xml");
        QTest::newRow("XML text") << RequestContentType::TEXT_XML << QCborValue(QStringLiteral("<a>ü</a>"))
                                  << QByteArray("<a>\xc3\xbc</a>") << QByteArray("text/xml");
        // Undefined stands for "no body".
        QTest::newRow("no body") << RequestContentType::APPLICATION_JSON << QCborValue(QCborSimpleType::Undefined)
                                 << QByteArray() << QByteArray("application/json");
    }
    // Sets the type before the body, and compares the received header in full, so a parameter such
    // as the boundary cannot get lost unnoticed.
    void body()
    {
        QFETCH(QString, contentType);
        QFETCH(QCborValue, body);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, wireType);
        auto *r = make(QStringLiteral("/echo/body"));
        r->method(RequestMethod::POST)->contentType(contentType)->data(body)->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), RequestStatus::COMPLETE);
        QCOMPARE(lastReceived().method, QByteArray("POST"));
        QCOMPARE(lastReceived().body, wire);
        QCOMPARE(lastReceived().header("Content-Type"), wireType);
    }

    // A row lists headers that must be present with an exact value and names that must be missing
    // altogether. Headers in neither list are not checked, so those that the HTTP library adds do
    // no harm.
    void headers_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("kind");
        // The optional tells "no override set" from "override set to an empty list". The two
        // behave differently: the first sends the defaults, the second drops Accept and
        // Authorization.
        QTest::addColumn<std::optional<RequestHeaders>>("override");
        QTest::addColumn<RequestHeaders>("extra");
        QTest::addColumn<QByteArray>("wireMethod");
        QTest::addColumn<Headers>("present");
        QTest::addColumn<QByteArrayList>("absent");

        const std::optional<RequestHeaders> none;
        // Content-Type is among the defaults even for a GET without a body.
        const Headers defaults {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        QTest::newRow("defaults, no token") << "GET"
                                            << ""
                                            << "" << none << RequestHeaders {} << QByteArray("GET") << defaults
                                            << QByteArrayList {"Authorization", "X-HTTP-Method-Override"};
        QTest::newRow("bearer") << "GET"
                                << "t0k" << RequestAuthType::BEARER << none << RequestHeaders {} << QByteArray("GET")
                                << (defaults + Headers {{"Authorization", "Bearer t0k"}}) << QByteArrayList {};
        // An empty kind means that authType() is not called. The token then goes in the OAuth
        // form, the same as with ACCESS_TOKEN set in the next row.
        QTest::newRow("OAuth form, kind unset")
            << "GET"
            << "t0k"
            << "" << none << RequestHeaders {} << QByteArray("GET")
            << Headers {{"Authorization", "OAuth access_token=\"t0k\""}} << QByteArrayList {};
        QTest::newRow("OAuth form, kind set")
            << "DELETE"
            << "t0k" << RequestAuthType::ACCESS_TOKEN << none << RequestHeaders {} << QByteArray("DELETE")
            << Headers {{"Authorization", "OAuth access_token=\"t0k\""}} << QByteArrayList {};
        // An empty override still leaves Content-Type in place. Only Accept and Authorization
        // disappear, although a token was given.
        QTest::newRow("empty override: no Accept, no Authorization")
            << "POST"
            << "t0k" << RequestAuthType::BEARER << std::optional<RequestHeaders>(RequestHeaders {}) << RequestHeaders {}
            << QByteArray("POST") << Headers {{"Content-Type", "application/json"}}
            << QByteArrayList {"Accept", "Authorization"};
        // With entries in the override the token is not sent either, and Accept comes from the
        // list. A caller who overrides has to supply the authorization itself.
        QTest::newRow("override list replaces defaults")
            << "GET"
            << "t0k" << RequestAuthType::BEARER
            << std::optional<RequestHeaders>(RequestHeaders {{"X-Device", "tablet"}, {"Accept", "text/csv"}})
            << RequestHeaders {} << QByteArray("GET") << Headers {{"X-Device", "tablet"}, {"Accept", "text/csv"}}
            << QByteArrayList {"Authorization"};
        // An extra header with the name of a default does not replace it. The values are joined,
        // default first: "application/json, text/xml".
        QTest::newRow("extra headers beside the defaults")
            << "GET"
            << ""
            << "" << none << RequestHeaders {{"Accept", "text/xml"}, {"X-Trace", "7"}} << QByteArray("GET")
            << Headers {{"Accept", "application/json, text/xml"}, {"X-Trace", "7"}} << QByteArrayList {};
        // Names are matched without regard to case, both against the defaults and among the
        // extras. X-Trace 7 and x-TRACE 8 arrive as one header "7, 8", in the order given.
        QTest::newRow("a name given twice, in other cases")
            << "GET"
            << ""
            << "" << none << RequestHeaders {{"accept", "text/xml"}, {"X-Trace", "7"}, {"x-TRACE", "8"}}
            << QByteArray("GET") << Headers {{"Accept", "application/json, text/xml"}, {"X-Trace", "7, 8"}}
            << QByteArrayList {};
        // PATCH travels as POST, and the real method is named in X-HTTP-Method-Override.
        QTest::newRow("PATCH as POST") << "PATCH"
                                       << "t0k" << RequestAuthType::BEARER << none << RequestHeaders {}
                                       << QByteArray("POST")
                                       << Headers {{"X-HTTP-Method-Override", "PATCH"}, {"Authorization", "Bearer t0k"}}
                                       << QByteArrayList {};
        QTest::newRow("PATCH with empty override")
            << "PATCH"
            << ""
            << "" << std::optional<RequestHeaders>(RequestHeaders {}) << RequestHeaders {} << QByteArray("POST")
            << Headers {{"X-HTTP-Method-Override", "PATCH"}} << QByteArrayList {"Accept"};
        // The switch to POST depends on the override being absent or empty. Once the list has
        // entries, the method stays PATCH and no override header is added, whereas the row above
        // with an empty list still goes as POST.
        QTest::newRow("PATCH with an override list goes as PATCH")
            << "PATCH"
            << ""
            << "" << std::optional<RequestHeaders>(RequestHeaders {{"X-A", "1"}}) << RequestHeaders {}
            << QByteArray("PATCH") << Headers {{"X-A", "1"}} << QByteArrayList {"X-HTTP-Method-Override", "Accept"};
        QTest::newRow("PUT") << "PUT"
                             << ""
                             << "" << none << RequestHeaders {} << QByteArray("PUT") << defaults << QByteArrayList {};
    }
    // Calls only the setters that a row asks for, because calling one with an empty value is not
    // the same as leaving it out.
    void headers()
    {
        QFETCH(QString, method);
        QFETCH(QString, token);
        QFETCH(QString, kind);
        QFETCH(std::optional<RequestHeaders>, override);
        QFETCH(RequestHeaders, extra);
        QFETCH(QByteArray, wireMethod);
        QFETCH(Headers, present);
        QFETCH(QByteArrayList, absent);

        auto *r = make(QStringLiteral("/echo/headers"));
        r->method(method)->auth(token);
        if (!kind.isEmpty())
            r->authType(kind);
        // Tests whether the optional is set, not whether the list has entries, so that an empty
        // list is passed on as well.
        if (override)
            r->overrideHeaders(*override);
        if (!extra.isEmpty())
            r->extraHeaders(extra);
        // GET and DELETE are sent without a body here; the other methods get a small record, so
        // their Content-Type describes something real.
        if (method != RequestMethod::GET && method != RequestMethod::DELETE)
            r->data(json(R"({"a":1})"));
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), RequestStatus::COMPLETE);
        const sim::SimRequest got = lastReceived();
        QCOMPARE(got.method, wireMethod);
        for (const auto &h : present)
            QCOMPARE(got.header(h.first), h.second);
        // hasHeader() is asked instead of comparing with an empty value, since a header sent empty
        // would otherwise pass for one that is missing.
        for (const QByteArray &name : absent)
            QVERIFY2(!got.hasHeader(name), name.constData());
    }

    // The client keeps no cookie, also when a request asks it to.
    void cookiesStayOff_data()
    {
        // One path gets its reply from a script, the other from the simulator's own route. The
        // last row asks for managed cookies, and the outcome must be the same.
        QTest::addColumn<QString>("planter");
        QTest::addColumn<bool>("asked");
        QTest::newRow("scripted Set-Cookie") << "/echo/cookie" << false;
        QTest::newRow("session cookie") << "/set-cookie" << false;
        QTest::newRow("session cookie, cookies asked for") << "/set-cookie" << true;
    }
    // Sends two requests to the same path. The first must see the Set-Cookie header in its reply;
    // the second must arrive without a Cookie header.
    void cookiesStayOff()
    {
        QFETCH(QString, planter);
        QFETCH(bool, asked);
        // The lambda is called on the spot, only to add a header to the envelope before it is
        // handed over. Rows that use the other path never reach this script.
        sim->server().script(QStringLiteral("/echo/cookie"), [] {
            sim::SimReply r = sim::SimReply::envelope(QCborValue(1));
            r.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=abc; Path=/")));
            return r;
        }());
        auto *first = make(planter);
        first->managedCookies(asked)->send();
        QVERIFY(settled(first));
        QCOMPARE(first->status(), RequestStatus::COMPLETE);
        const RequestHeaders got = first->httpStatus().responseHeaders;
        // Without this check the test would also pass if no cookie had been offered at all, and
        // the missing Cookie header below would prove nothing.
        QVERIFY(std::any_of(
            got.cbegin(), got.cend(), [](const RequestHeader &h) { return h.name == QLatin1String("Set-Cookie"); }));
        auto *second = make(planter);
        second->managedCookies(asked)->send();
        QVERIFY(settled(second));
        QVERIFY(!lastReceived().hasHeader("Cookie"));
    }

    // A redirect, here to a second back office on another port, is a failure; nothing follows it there.
    void redirectsAreNotFollowed()
    {
        // A whole second simulator, because a different port makes a different origin. If the
        // redirect were followed, the bearer token set below could go there too, and the call
        // would be recorded on that server.
        lwtest::SimFixture second;
        const QString target = second.baseUrl() + QStringLiteral("/echo/landed");
        auto *r = make(QStringLiteral("/redirect"));
        // Managed, to show that a 302 is final even then; a managed 401 would be held instead.
        r->urlParams(QCborMap {{QStringLiteral("to"), target}})
            ->auth(QStringLiteral("t0k"))
            ->authType(RequestAuthType::BEARER)
            ->managed(true)
            ->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), RequestStatus::ERROR);
        QCOMPARE(r->statusCode(), 302);
        QVERIFY(r->error().toString().contains(QLatin1String("Moved")));
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/redirect")).size(), 1);
        QCOMPARE(second->requests().size(), 0);
        // The second one answers when asked directly.
        auto *direct = new ServiceRequest(this);
        // The count of zero above has a meaning only if this address can be reached. One direct
        // call takes it from 0 to 1.
        direct->absoluteUrl(target)->send();
        QVERIFY(settled(direct));
        QCOMPARE(direct->status(), RequestStatus::COMPLETE);
        QCOMPARE(second->requests().size(), 1);
    }

    // Every number goes as its shortest literal, in queries, forms and JSON bodies alike.
    void numbersAsTheirLiterals_data()
    {
        // The literals follow the way JavaScript prints numbers: plain digits below 1e21, an
        // exponent from there on, and an exponent again below 1e-6.
        QTest::addColumn<QCborValue>("number");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("101.0") << QCborValue(101.0) << QByteArray("101");
        QTest::newRow("3.0") << QCborValue(3.0) << QByteArray("3");
        QTest::newRow("2.5") << QCborValue(2.5) << QByteArray("2.5");
        QTest::newRow("0.1") << QCborValue(0.1) << QByteArray("0.1");
        QTest::newRow("negative") << QCborValue(-12.75) << QByteArray("-12.75");
        QTest::newRow("minus zero") << QCborValue(-0.0) << QByteArray("0");
        QTest::newRow("1e20 in full") << QCborValue(1e20) << QByteArray("100000000000000000000");
        // The nearest double has the shortest digits 9223372036854776, padded with zeros to
        // 9223372036854776000. The value is one above the largest qint64, so a cast to an integer
        // on the way would overflow.
        QTest::newRow("2^63 does not wrap") << QCborValue(9223372036854775808.0) << QByteArray("9223372036854776000");
        QTest::newRow("1e21 with an exponent") << QCborValue(1e21) << QByteArray("1e+21");
        QTest::newRow("small") << QCborValue(0.000001) << QByteArray("0.000001");
        QTest::newRow("smaller, with an exponent") << QCborValue(1.5e-7) << QByteArray("1.5e-7");
        // The sum is not the same double as 0.3, so it needs 17 digits to read back as itself.
        QTest::newRow("shortest that reads back") << QCborValue(0.1 + 0.2) << QByteArray("0.30000000000000004");
        // Held as an integer, not as a double, so its 19 digits must survive. A detour through
        // double would give 9223372036854776000, as for 2^63 above.
        QTest::newRow("largest integer") << QCborValue(std::numeric_limits<qint64>::max())
                                         << QByteArray("9223372036854775807");
        QTest::newRow("integer") << QCborValue(-42) << QByteArray("-42");
    }
    // Sends the same record three times, as query, form and JSON body, which are three separate
    // ways of writing a value that have to agree.
    void numbersAsTheirLiterals()
    {
        QFETCH(QCborValue, number);
        QFETCH(QByteArray, literal);
        const QCborMap values {{QStringLiteral("n"), number}};
        auto *query = make(QStringLiteral("/echo/number"));
        query->urlParams(values)->send();
        QVERIFY(settled(query));
        // Decoded before comparing because the + in 1e+21 is itself escaped in a query or a form.
        // The subject here is the literal, not its escaping.
        QCOMPARE(lastReceived().query.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded).toLatin1(), literal);

        auto *form = make(QStringLiteral("/echo/number"));
        form->method(RequestMethod::POST)->contentType(RequestContentType::FORM_URLENCODED)->data(values)->send();
        QVERIFY(settled(form));
        QCOMPARE(lastReceived().form().queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded).toLatin1(), literal);

        auto *body = make(QStringLiteral("/echo/number"));
        body->method(RequestMethod::PUT)->data(values)->send();
        QVERIFY(settled(body));
        // The whole body is compared, so a number that was sent as quoted text would fail here.
        QCOMPARE(lastReceived().body, "{\"n\":" + literal + '}');
        for (ServiceRequest *r : {query, form, body})
            QCOMPARE(r->status(), RequestStatus::COMPLETE);
    }

    // --- replies ------------------------------------------------------------------------------

    void statusTable_data()
    {
        // The rows are the contract for how a status code and body end a request. Three groups
        // matter: 200 and 201 look inside the envelope, a few codes have a rule of their own, and
        // the other failures report the body as parsed.
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QCborValue>("value"); // result, or error()
        QTest::addColumn<bool>("statusRecord"); // error handlers get the status record

        const QByteArray list = R"({"success":true,"data":[1,2]})";
        const QByteArray no = R"({"success":false,"message":"nope"})";
        auto C = RequestStatus::COMPLETE;
        auto F = RequestStatus::ERROR;
        QTest::newRow("200 envelope") << 200 << list << false << C << json("[1,2]") << false;
        QTest::newRow("201 envelope") << 201 << list << false << C << json("[1,2]") << false;
        // When a member is repeated, the first one counts: data is 1, not 2. In the next row the
        // leading success:false makes the request fail, and the error still shows both members.
        QTest::newRow("200 repeated data: the first")
            << 200 << QByteArray(R"({"success":true,"data":1,"data":2})") << false << C << QCborValue(1) << false;
        QTest::newRow("200 repeated success: the first")
            << 200 << QByteArray(R"({"success":false,"success":true,"data":1})") << false << F
            << json(R"({"success":false,"success":true,"data":1})") << false;
        // A successful envelope without data gives null, not undefined and not the envelope
        // itself.
        QTest::newRow("200 envelope without data")
            << 200 << QByteArray(R"({"success":true})") << false << C << QCborValue(QCborValue::Null) << false;
        QTest::newRow("200 success false") << 200 << no << false << F << json(no) << false;
        QTest::newRow("200 error text") << 200 << QByteArray(R"({"error":"bad"})") << false << F
                                        << json(R"({"error":"bad"})") << false;
        // Only null, the empty text and empty lists count as no error.
        QTest::newRow("200 error false") << 200 << QByteArray(R"({"error":false,"v":1})") << false << F
                                         << json(R"({"error":false,"v":1})") << false;
        QTest::newRow("200 error 0") << 200 << QByteArray(R"({"error":0})") << false << F << json(R"({"error":0})")
                                     << false;
        QTest::newRow("200 error null") << 200 << QByteArray(R"({"error":null})") << false << C
                                        << json(R"({"error":null})") << false;
        QTest::newRow("200 empty error") << 200 << QByteArray(R"({"error":"","v":2})") << false << C
                                         << json(R"({"error":"","v":2})") << false;
        QTest::newRow("200 empty error list")
            << 200 << QByteArray(R"({"error":[]})") << false << C << json(R"({"error":[]})") << false;
        QTest::newRow("200 plain record")
            << 200 << QByteArray(R"({"a":1})") << false << C << json(R"({"a":1})") << false;
        // Only a record can be an envelope. The success:false inside the array is ordinary data,
        // and the request completes with the whole array.
        QTest::newRow("200 array is no envelope")
            << 200 << QByteArray(R"([{"success":false}])") << false << C << json(R"([{"success":false}])") << false;
        QTest::newRow("200 number") << 200 << QByteArray("42") << false << C << QCborValue(42) << false;
        // The same body fails under 200. Under 202 nothing inside is examined, so it completes and
        // the result is the entire reply.
        QTest::newRow("202 skips the envelope") << 202 << no << false << C << json(no) << false;
        // With no content the result is null, while an empty body under 200 gives an empty text,
        // as replyValue_data() shows.
        QTest::newRow("204") << 204 << QByteArray() << false << C << QCborValue(QCborValue::Null) << false;
        // A redirect is never followed: it fails like any other status outside the table.
        for (int code : {301, 302, 303, 307, 308})
            QTest::addRow("%d fails", code)
                << code << QByteArray(R"({"moved":true})") << true << F << json(R"({"moved":true})") << false;
        QTest::newRow("400") << 400 << QByteArray(R"({"error":"x"})") << true << F << json(R"({"error":"x"})") << false;
        // The body is parsed when it can be; "oops" is not JSON and stays text.
        QTest::newRow("500") << 500 << QByteArray("oops") << true << F << QCborValue(QStringLiteral("oops")) << false;
        QTest::newRow("401 unmanaged") << 401 << QByteArray(R"({"error":"u"})") << false << F
                                       << json(R"({"error":"u"})") << false;
        // Being managed turns a 401 from an error into a held request. The value column is not
        // compared for a held request.
        QTest::newRow("401 managed") << 401 << QByteArray(R"({"error":"u"})") << true << RequestStatus::SUSPEND
                                     << QCborValue(QCborSimpleType::Undefined) << false;
        // For these codes error() keeps the body as raw text even though it would parse as JSON,
        // and the error handlers receive the status record instead of that text.
        for (int code : {403, 404, 405, 413, 502, 503})
            QTest::addRow("%d", code) << code << QByteArray(R"({"error":"raw"})") << true << F
                                      << QCborValue(QStringLiteral(R"({"error":"raw"})")) << true;
        // The status decides before the envelope does: success:true does not rescue the request,
        // and the error is the whole record, not its data.
        for (int code : {409, 422, 504, 418, 599})
            QTest::addRow("%d outside the table fails", code)
                << code << QByteArray(R"({"success":true,"data":1})") << false << F
                << json(R"({"success":true,"data":1})") << false;
    }
    // Runs a row twice, with and without a result handler, and records state changes and handler
    // calls in one list. That pins their order as well as their number.
    void statusTable()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, reply);
        QFETCH(bool, managed);
        QFETCH(QString, state);
        QFETCH(QCborValue, value);
        QFETCH(bool, statusRecord);

        // With a result handler the value is built as the request completes; without one it is
        // built when first asked for. Both must give the same.
        for (const bool reader : {true, false}) {
            // Set anew for each pass, so the second request meets the same reply as the first.
            sim->server().script(QStringLiteral("/echo/status"), sim::SimReply::raw(reply, "application/json", code));
            // The expected warning has to be announced before it is written. Qt Test fails the row
            // if it never appears, which makes this a check that a held request is reported.
            if (state == RequestStatus::SUSPEND)
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression(QStringLiteral("/echo/status --- Execution suspended")));
            auto *r = make(QStringLiteral("/echo/status"));
            QStringList order;
            QCborValue handed;
            r->managed(managed)
                ->onStatusChange([&](IServiceRequest *q) { order << q->status(); })
                ->onError([&](const QCborValue &v) {
                    order << QStringLiteral("error");
                    handed = v;
                })
                ->onComplete([&](IServiceRequest *) { order << QStringLiteral("complete"); });
            if (reader)
                r->onResult([&](const QCborValue &v) {
                    order << QStringLiteral("result");
                    handed = v;
                });
            r->send();
            QVERIFY(settled(r));
            QCOMPARE(r->status(), state);
            QCOMPARE(r->statusCode(), code);
            if (state == RequestStatus::COMPLETE) {
                QStringList expected {RequestStatus::IN_PROGRESS, state, "result", "complete"};
                // Without a result handler nothing adds "result"; the rest of the order stays the
                // same: in progress, complete, then the complete handler.
                if (!reader)
                    expected.removeOne(QStringLiteral("result"));
                QCOMPARE(order, expected);
                QCOMPARE(r->result(), value);
                // Comparing the encoded bytes as well holds the value to the same types and member
                // order throughout, and it reads result() a second time, which must give the same
                // value.
                QCOMPARE(r->result().toCbor(), value.toCbor());
                if (reader)
                    QCOMPARE(handed, value);
            } else if (state == RequestStatus::ERROR) {
                QCOMPARE(order, (QStringList {RequestStatus::IN_PROGRESS, state, "error", "complete"}));
                QCOMPARE(r->error(), value);
                // Here error() and the handler's argument differ on purpose: the raw reply text on
                // one side, a record with status and responseHeaders on the other.
                if (statusRecord) {
                    QCOMPARE(handed.toMap().value(QStringLiteral("status")).toInteger(), code);
                    QVERIFY(handed.toMap().value(QStringLiteral("responseHeaders")).isArray());
                    QCOMPARE(r->httpStatus().status, code);
                } else {
                    QCOMPARE(handed, value);
                }
            } else {
                // A held request has called neither the error handler nor the complete handler. A
                // 401 is an answer from the server, so it does not count as an I/O error.
                QCOMPARE(order, (QStringList {RequestStatus::IN_PROGRESS, RequestStatus::SUSPEND}));
                QVERIFY(!r->isIOError());
            }
            // The handlers refer to locals of this pass, so the request goes before they do.
            delete r;
        }
    }

    // A result handler added while the request completes (by a status handler) still gets the value.
    void resultHandlerAddedAtCompletion()
    {
        // The status handlers run before the result handlers, so one added from inside a status
        // handler is still in time. When the request was sent there was no result handler, so the
        // value had not been asked for yet.
        sim->server().script(QStringLiteral("/echo/late"),
            sim::SimReply::raw(R"({"success":true,"data":{"n":[1,2]}})", "application/json"));
        auto *r = make(QStringLiteral("/echo/late"));
        QCborValue handed;
        r->onStatusChange([&](IServiceRequest *q) {
            if (q->status() == RequestStatus::COMPLETE)
                q->onResult([&](const QCborValue &v) { handed = v; });
        });
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(handed, json(R"({"n":[1,2]})"));
        // Handing the value to the handler must not use it up; result() still gives it afterwards.
        QCOMPARE(r->result(), handed);
    }

    // The same, when a status handler also reads the value before adding the result handler.
    void resultHandlerAddedAfterReading()
    {
        // Calling result() first builds the value early. The handler added after that must receive
        // the built value, not an empty one left over from the reading.
        sim->server().script(QStringLiteral("/echo/late2"),
            sim::SimReply::raw(R"({"success":true,"data":{"n":[1,2]}})", "application/json"));
        auto *r = make(QStringLiteral("/echo/late2"));
        QCborValue handed;
        QCborValue seen;
        r->onStatusChange([&](IServiceRequest *q) {
            if (q->status() == RequestStatus::COMPLETE) {
                seen = q->result();
                q->onResult([&](const QCborValue &v) { handed = v; });
            }
        });
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(seen, json(R"({"n":[1,2]})"));
        QCOMPARE(handed, json(R"({"n":[1,2]})"));
    }

    // The rows are replies under 200 that are not plain compact JSON. They show when a value is
    // taken out of the surrounding text and when the text is kept as it came.
    void replyValue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QCborValue>("value");
        // The call around the JSON, with its closing semicolon, is removed, and only the argument
        // is parsed.
        QTest::newRow("callback wrapper")
            << QByteArray(R"(handle({"a":[1,2]});)") << QByteArray("text/javascript") << json(R"({"a":[1,2]})");
        QTest::newRow("JSON over many lines, whole")
            << QByteArray("{\n  \"rows\": [\n    {\"id\": 1},\n    {\"id\": 2}\n  ]\n}\n")
            << QByteArray("application/json") << json(R"({"rows":[{"id":1},{"id":2}]})");
        QTest::newRow("not JSON") << QByteArray("Service unavailable") << QByteArray("text/plain")
                                  << QCborValue(QStringLiteral("Service unavailable"));
        // The braces look like the start of a record, but their content does not parse. The whole
        // text is then the value, not the part between the braces.
        QTest::newRow("text with a span that is no JSON")
            << QByteArray("Unknown {code} given") << QByteArray("text/plain")
            << QCborValue(QStringLiteral("Unknown {code} given"));
        // An empty text, not null and not undefined.
        QTest::newRow("empty") << QByteArray() << QByteArray("text/plain") << QCborValue(QString());
        // The JSON inside the element must not be picked out. The content type alone marks the
        // reply as XML, so it stays one text with its line breaks.
        QTest::newRow("XML by type, whole")
            << QByteArray("<r>\n<v>{\"a\":1}</v>\n</r>") << QByteArray("text/xml; charset=utf-8")
            << QCborValue(QStringLiteral("<r>\n<v>{\"a\":1}</v>\n</r>"));
        // The type says plain text, so the XML is recognised by its first mark after leading
        // blanks. The blanks stay in the value, and [1] is not taken for an array.
        QTest::newRow("XML by its first mark, whole")
            << QByteArray("  <?xml version=\"1.0\"?><e>[1]</e>") << QByteArray("text/plain")
            << QCborValue(QStringLiteral("  <?xml version=\"1.0\"?><e>[1]</e>"));
    }
    void replyValue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, type);
        QFETCH(QCborValue, value);
        sim->server().script(QStringLiteral("/echo/reply"), sim::SimReply::raw(reply, type));
        auto *r = make(QStringLiteral("/echo/reply"));
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), RequestStatus::COMPLETE);
        QCOMPARE(r->result(), value);
    }

    // Reads one reply in two unparsed ways. As text the envelope stays closed, so the result is
    // the whole reply and not 1; in binary format the same content comes back as a byte array.
    void unparsedAndBytes()
    {
        const QByteArray body = R"({"success":true,"data":1})";
        sim->server().script(QStringLiteral("/echo/raw"), sim::SimReply::raw(body, "application/json"), 2);
        auto *text = make(QStringLiteral("/echo/raw"));
        text->dontParseResult(true)->send();
        auto *bytes = make(QStringLiteral("/echo/raw"));
        bytes->dataFormat(ServiceRequest::BINARY_FORMAT)->send();
        QVERIFY(settled(text) && settled(bytes));
        QCOMPARE(text->result(), QCborValue(QString::fromUtf8(body)));
        QCOMPARE(bytes->result(), QCborValue(body));

        // The length of 16 is needed because the header contains zero bytes: 8 bytes of signature,
        // 4 up to the carriage return and 4 for IHDR.
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        sim->server().script(QStringLiteral("/echo/picture"), sim::SimReply::raw(png, "image/png", 404));
        auto *missing = make(QStringLiteral("/echo/picture"));
        missing->dataFormat(ServiceRequest::BINARY_FORMAT)->send();
        QVERIFY(settled(missing));
        // The binary format also holds for failures. Without it a 404 gives its body as text,
        // which would damage bytes that are not valid UTF-8.
        QCOMPARE(missing->error(), QCborValue(png));
    }

    // --- transport failures -------------------------------------------------------------------

    void lostConnection_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::addColumn<bool>("idle");
        QTest::newRow("managed, refused") << true << false;
        QTest::newRow("unmanaged, refused") << false << false;
        QTest::newRow("managed, idle time-out") << true << true;
        QTest::newRow("unmanaged, idle time-out") << false << true;
    }
    // Brings about the loss in two ways, by a server that does not listen and by one that answers
    // too late, and expects the same error record from both. Managed requests are held and can be
    // sent again; unmanaged ones fail for good.
    void lostConnection()
    {
        QFETCH(bool, managed);
        QFETCH(bool, idle);
        auto *r = make(QStringLiteral("/echo/slow"));
        if (idle) {
            sim::SimReply slow = sim::SimReply::envelope(QCborValue(1));
            // Four seconds of silence against an idle time-out of one second, so the time-out wins
            // by a wide margin.
            slow.delayMs = 4000;
            sim->server().script(QStringLiteral("/echo/slow"), slow);
            r->idleTimeout(1);
        } else {
            sim->server().stopListening();
        }
        QCborValue handed;
        int completes = 0;
        if (managed) // a managed request is held, and the log says so
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("/echo/slow --- Execution suspended --- IOError")));
        r->managed(managed)
            ->onError([&](const QCborValue &v) { handed = v; })
            ->onComplete([&](IServiceRequest *) { ++completes; })
            ->send();
        QVERIFY(settled(r));
        // The error is available for a held request too, although its error handler was not
        // called.
        QCOMPARE(r->error().toMap().value(QStringLiteral("errorID")).toInteger(), ServiceRequest::IO_ERROR_CODE);
        QVERIFY(!r->error().toMap().value(QStringLiteral("text")).toString().isEmpty());
        QVERIFY(r->isIOError());
        // No status line was received, so the code is 0.
        QCOMPARE(r->statusCode(), 0);
        if (managed) {
            QCOMPARE(r->status(), RequestStatus::SUSPEND);
            QCOMPARE(completes, 0);
            QVERIFY(handed.isUndefined());
            // The next attempt starts afresh.
            sim->server().resumeListening();
            // Removes the slow reply, which would otherwise send the second attempt into the same
            // time-out.
            sim->server().clearScripts();
            r->send();
            // Checked before any event has run, so send() itself must have cleared the old error,
            // not the reply that arrives later.
            QCOMPARE(r->statusCode(), 0);
            QVERIFY(r->error().isUndefined());
            QVERIFY(!r->isIOError());
            QVERIFY(settled(r));
            QCOMPARE(r->status(), RequestStatus::COMPLETE);
        } else {
            QCOMPARE(r->status(), RequestStatus::ERROR);
            QCOMPARE(completes, 1);
            // Handlers receive the error record alone, and the static check lets them recognise a
            // transport failure without the request at hand.
            QVERIFY(ServiceRequest::isIOErrorValue(handed));
        }
    }

    // The idle time-out counts time without bytes, not the call's whole time: a reply that keeps
    // trickling in for longer than the time-out completes, one that stops halfway fails.
    void idleTimeOutCountsSilenceOnly_data()
    {
        // With -1 the server never stops early. With 10 it sends ten bytes in about 0.4 s and then
        // keeps the connection open without a word.
        QTest::addColumn<int>("stopAfter"); // bytes of the body sent before the server goes quiet
        QTest::newRow("bytes keep coming") << -1;
        QTest::newRow("silent halfway") << 10;
    }
    // Uses a bare TCP server over plain HTTP, because the test needs control over the moment each
    // byte is sent.
    void idleTimeOutCountsSilenceOnly()
    {
        QFETCH(int, stopAfter);
        const QByteArray body = R"({"success":true,"data":"trickled"})";
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // The socket belongs to the server and may go away while the timer is running; QPointer
        // turns null then, and the timer's handler checks for that.
        QPointer<QTcpSocket> peer;
        QTimer drip;
        qsizetype sent = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, this, [&] {
                // Waits for the blank line that ends the request header, and answers only once:
                // the running timer marks that the reply has begun.
                if (!peer->readAll().contains("\r\n\r\n") || drip.isActive())
                    return;
                // Announces the full length although the bytes follow one at a time, so the client
                // keeps waiting for the rest and cannot take the short body for a complete one.
                peer->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n");
                drip.start(40); // the whole body takes over 1.3 s, the time-out is 1 s
            });
        });
        connect(&drip, &QTimer::timeout, this, [&] {
            // The timer keeps firing after the last byte, but sends nothing more. The count starts
            // at 0, so a stopAfter of -1 never matches.
            if (!peer || sent == body.size() || sent == stopAfter)
                return;
            peer->write(body.mid(sent++, 1));
        });
        auto *r = new ServiceRequest(this);
        r->absoluteUrl(QStringLiteral("http://127.0.0.1:%1/trickle").arg(server.serverPort()))->idleTimeout(1)->send();
        QVERIFY(settled(r));
        if (stopAfter < 0) {
            QCOMPARE(r->status(), RequestStatus::COMPLETE);
            QCOMPARE(r->result(), QCborValue(QStringLiteral("trickled")));
        } else {
            QCOMPARE(r->status(), RequestStatus::ERROR);
            QVERIFY(r->isIOError());
            // Shows that the failure came after the first ten bytes had been sent, not before the
            // reply had begun.
            QCOMPARE(sent, qsizetype(stopAfter));
        }
    }

    // Without an endpoint the path alone is no usable address. There is no wait before the checks,
    // so both the state and the complete call must be there when send() returns.
    void badUrlFailsAtOnce()
    {
        auto *r = new ServiceRequest(this);
        int completes = 0;
        r->url(QStringLiteral("/no/endpoint"))->onComplete([&](IServiceRequest *) { ++completes; })->send();
        QCOMPARE(r->status(), RequestStatus::ERROR);
        QCOMPARE(completes, 1);
        QVERIFY(r->error().toMap().value(QStringLiteral("text")).toString().startsWith(QLatin1String("Invalid URL")));
    }

    // --- lifecycle ----------------------------------------------------------------------------

    void cancelling()
    {
        // Not cancellable: nothing changes.
        auto *fixed = make();
        // cancel() comes right after send(), before any event has run, so the request is certainly
        // still in progress when it is refused.
        fixed->cancellable(false)->send();
        fixed->cancel();
        QCOMPARE(fixed->status(), RequestStatus::IN_PROGRESS);
        QVERIFY(settled(fixed));
        QCOMPARE(fixed->status(), RequestStatus::COMPLETE);

        // Pending: cancelled, one complete call, no result or error.
        auto *pending = make();
        QStringList calls;
        pending->onResult([&](const QCborValue &) { calls << "result"; })
            ->onError([&](const QCborValue &) { calls << "error"; })
            ->onComplete([&](IServiceRequest *q) { calls << "complete:" + q->status(); });
        // The second call must do nothing, hence the single "complete" entry below.
        pending->cancel();
        pending->cancel();
        QCOMPARE(calls, QStringList {"complete:cancelled"});
        // Cancelled is final: sending afterwards does not revive the request.
        pending->send();
        QCOMPARE(pending->status(), RequestStatus::CANCELLED);

        // In flight: the reply never reaches the handlers.
        sim::SimReply slow = sim::SimReply::envelope(QCborValue(1));
        // The delay leaves 300 ms in which the call has arrived but is not yet answered.
        slow.delayMs = 300;
        sim->server().script(QStringLiteral("/echo/flight"), slow);
        auto *flying = make(QStringLiteral("/echo/flight"));
        calls.clear();
        flying->onResult([&](const QCborValue &) { calls << "result"; })
            ->onComplete([&](IServiceRequest *q) { calls << "complete:" + q->status(); })
            ->send();
        // Waits until the server has recorded the call, so that cancel() meets a request which is
        // really on the wire and not one still connecting.
        QVERIFY(
            QTest::qWaitFor([&] { return !sim->server().requestsTo(QStringLiteral("/echo/flight")).isEmpty(); }, 5000));
        flying->cancel();
        QCOMPARE(flying->status(), RequestStatus::CANCELLED);
        // The complete handler has run by the time cancel() returns, and it already sees the
        // cancelled state.
        QCOMPARE(calls, QStringList {"complete:cancelled"});

        // Done: nothing.
        auto *done = make();
        done->send();
        QVERIFY(settled(done));
        calls.clear();
        // The handler is added after the end. It is not called for the completion that is past,
        // and cancel() does not trigger it either.
        done->onComplete([&](IServiceRequest *) { calls << "complete"; });
        done->cancel();
        QCOMPARE(done->status(), RequestStatus::COMPLETE);
        QVERIFY(calls.isEmpty());
    }

    // The before-send handler counts attempts on the client and the request list counts calls on
    // the server, so a suppressed attempt shows on both sides.
    void sendRules()
    {
        // A second send while in flight makes no second call.
        auto *r = make(QStringLiteral("/echo/once"));
        int before = 0;
        r->beforeSend([&](IServiceRequest *) { ++before; });
        r->send();
        r->send();
        QVERIFY(settled(r));
        QCOMPARE(before, 1);
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/once")).size(), 1);
        // Nor once it is final.
        r->send();
        QCOMPARE(before, 1);

        // A before-send handler that cancels stops the attempt before any call.
        auto *stopped = make(QStringLiteral("/echo/never"));
        QStringList states;
        // The only state seen is cancelled. In progress is never reported, because the before-send
        // handlers run before that change.
        stopped->onStatusChange([&](IServiceRequest *q) { states << q->status(); })
            ->beforeSend([](IServiceRequest *q) { q->cancel(); })
            ->send();
        QCOMPARE(stopped->status(), RequestStatus::CANCELLED);
        QCOMPARE(states, QStringList {RequestStatus::CANCELLED});
        // A call that was wrongly made would need time to arrive. Letting another request go out
        // and finish first gives it that time, so the empty list below means something.
        auto *after = make(QStringLiteral("/echo/after"));
        after->send();
        QVERIFY(settled(after));
        QVERIFY(sim->server().requestsTo(QStringLiteral("/echo/never")).isEmpty());
    }

    void throwingHandlers_data()
    {
        QTest::addColumn<bool>("onSuccess");
        QTest::newRow("result handler") << true;
        QTest::newRow("error handler") << false;
    }
    // Registers two handlers, of which the first throws. The second and the complete handler must
    // then be skipped, but the exception must not escape into the event loop, and the owner still
    // has to be told.
    void throwingHandlers()
    {
        QFETCH(bool, onSuccess);
        // Created before the request is sent, since the exception is reported while the reply is
        // being handled.
        LogCapture log;
        if (!onSuccess)
            sim->server().script(QStringLiteral("/echo/throw"), sim::SimReply::error(400, QStringLiteral("x")));
        auto *r = make(QStringLiteral("/echo/throw"));
        QStringList calls;
        auto thrower = [&](const QCborValue &) {
            calls << "first";
            throw std::runtime_error("handler broke");
        };
        auto second = [&](const QCborValue &) { calls << "second"; };
        // Only the second callback matters here; it is the one told about the end of the request.
        r->setOwnerHandlers([](IServiceRequest *) {}, [&](IServiceRequest *) { calls << "owner"; });
        if (onSuccess)
            r->onResult(thrower)->onResult(second);
        else
            r->onError(thrower)->onError(second);
        r->onComplete([&](IServiceRequest *) { calls << "complete"; })->send();
        QVERIFY(settled(r));
        // The others stop; the queue owner still hears of the end.
        QCOMPARE(calls, (QStringList {"first", "owner"}));
        // The two cases are logged differently: for a result handler the critical entry contains
        // the request's log, for an error handler the text of the exception.
        const QString expected = onSuccess ? QStringLiteral("log: Request: GET ") : QStringLiteral("handler broke");
        bool reported = false;
        // The request writes other entries too, so a critical one with the expected text is
        // searched for instead of relying on its position.
        for (const auto &e : log.entries())
            reported = reported || (e.first == QtCriticalMsg && e.second.contains(expected));
        QVERIFY2(reported, qPrintable(log.text()));
    }

    // --- records straight from the reply -------------------------------------------------------

    void records_data()
    {
        // Repeats the envelope rules of statusTable_data() for replies that are mapped straight to
        // objects. The names column lists the objects to expect, in the order of the reply.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QCborValue>("value"); // the result, or the error
        // A reply that was mapped leaves no result, so undefined is the expected value wherever
        // the records were taken over.
        const QCborValue none(QCborSimpleType::Undefined);
        // The members need not match the class: the first record gives its price as text, the
        // second has no price and a member x that ReplyItem does not know.
        QTest::newRow("envelope") << QByteArray(
            R"({"success":true,"data":[{"name":"a","price":"1.5"},{"name":"b","x":1}]})")
                                  << 200 << RequestStatus::COMPLETE << QStringList {"a", "b"} << none;
        QTest::newRow("201 as 200, one record") << QByteArray(R"({"success":true,"data":{"name":"a"}})") << 201
                                                << RequestStatus::COMPLETE << QStringList {"a"} << none;
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << 200 << RequestStatus::COMPLETE
                                 << QStringList {} << none;
        QTest::newRow("plain array") << QByteArray(R"([{"name":"a"}])") << 200 << RequestStatus::COMPLETE
                                     << QStringList {"a"} << none;
        QTest::newRow("other status: no envelope") << QByteArray(R"([{"name":"a"},{"name":"b"}])") << 202
                                                   << RequestStatus::COMPLETE << QStringList {"a", "b"} << none;
        // The failure is decided before anything is handed out, so no object is made known to the
        // handler although data holds a record. The error then contains the whole reply.
        QTest::newRow("success false fails with the reply")
            << QByteArray(R"({"success":false,"data":[{"name":"a"}]})") << 200 << RequestStatus::ERROR << QStringList {}
            << json(R"({"success":false,"data":[{"name":"a"}]})");
        QTest::newRow("error member fails")
            << QByteArray(R"({"error":"bad","name":"a"})") << 200 << RequestStatus::ERROR << QStringList {}
            << json(R"({"error":"bad","name":"a"})");
        // An empty error counts as none, and the record around it is mapped as a single object.
        QTest::newRow("empty error: one record")
            << QByteArray(R"({"error":"","name":"a"})") << 200 << RequestStatus::COMPLETE << QStringList {"a"} << none;
        // There is nothing to map in a text, so the value is kept as an ordinary result and no
        // object is created.
        QTest::newRow("data that is no record")
            << QByteArray(R"({"success":true,"data":"ok"})") << 200 << RequestStatus::COMPLETE << QStringList {}
            << QCborValue(QStringLiteral("ok"));
        QTest::newRow("callback-wrapped")
            << QByteArray("cb([{\"name\":\"a\"}])") << 200 << RequestStatus::COMPLETE << QStringList {"a"} << none;
        QTest::newRow("400 fails with the parsed reply")
            << QByteArray(R"([{"name":"a"}])") << 400 << RequestStatus::ERROR << QStringList {}
            << json(R"([{"name":"a"}])");
    }
    // Registers the typed records handler beside plain result and error handlers, to see which of
    // them runs and with what.
    void records()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, state);
        QFETCH(QStringList, names);
        QFETCH(QCborValue, value);
        sim->server().script(QStringLiteral("/echo/records"), sim::SimReply::raw(reply, "application/json", status));
        auto *r = make(QStringLiteral("/echo/records"));
        QStringList got;
        QList<QCborValue> results, errors;
        r->onRecords<ReplyItem>([&](const QList<ReplyItem *> &items) {
             for (ReplyItem *i : items) {
                 got << i->name();
                 // A parent would delete the object a second time or keep it alive; without one,
                 // the delete below is the handler's duty.
                 QVERIFY(!i->parent()); // the handler owns them
                 delete i;
             }
         })
            ->onResult([&](const QCborValue &v) { results << v; })
            ->onError([&](const QCborValue &v) { errors << v; })
            ->send();
        QVERIFY(settled(r));
        QCOMPARE(r->status(), state);
        QCOMPARE(got, names);
        if (state == RequestStatus::COMPLETE) {
            // Mapped replies leave the result undefined; a reply without records keeps its value.
            QCOMPARE(results, QList<QCborValue> {value});
            QCOMPARE(r->result(), value);
        } else {
            QCOMPARE(errors, QList<QCborValue> {value});
        }
    }

    // The other way to get the objects: name the class with mapRecords() and collect them after
    // the end, without a handler.
    void recordsFilled()
    {
        sim->server().script(QStringLiteral("/echo/records"),
            sim::SimReply::raw(R"({"success":true,"data":[{"name":"a","price":"2.5"}]})", "application/json"));
        auto *r = make(QStringLiteral("/echo/records"));
        r->mapRecords(&ReplyItem::staticMetaObject)->send();
        QVERIFY(settled(r));
        // Taking the records passes ownership to the caller, which is why the object goes into a
        // unique_ptr right away.
        QList<QObject *> records = r->takeRecords();
        QCOMPARE(records.size(), 1);
        std::unique_ptr<QObject> item(records.first());
        QCOMPARE(item->property("price").toDouble(), 2.5);
        QVERIFY(r->takeRecords().isEmpty()); // handed over once
    }

    // --- the request log ----------------------------------------------------------------------

    void logWrittenOnDemand()
    {
        // Nothing is written while the category is off; the log is still there to read.
        QLoggingCategory::setFilterRules(QStringLiteral("bl.ServiceRequest.debug=false\nbl.ServiceRequest.info=false"));
        auto *r = make(QStringLiteral("/echo/quiet"));
        r->urlParams(json(R"({"id":"7"})").toMap())->send();
        QVERIFY(settled(r));
        // The rules are global to the process, so they are reset before the checks below, any of
        // which may leave the function.
        QLoggingCategory::setFilterRules(QString());
        const QStringList entries = r->log();
        // The four parts are the request line, the call's details, the response status and the
        // duration with the result.
        QCOMPARE(entries.size(), 4);
        QVERIFY2(entries.at(0).startsWith(QStringLiteral("Request: GET ")), qPrintable(entries.at(0)));
        QVERIFY(entries.at(1).contains(QLatin1String("URL Params: \n    id: 7")));
        QVERIFY(entries.at(2).startsWith(QLatin1String("HTTP Response Status: 200")));
        // The result is shown as indented JSON, four blanks per level, so the first member stands
        // on a line of its own.
        QVERIFY2(QRegularExpression(QStringLiteral("^Duration: \\d+ ms\nResult: \\{\n    \""))
                     .match(entries.at(3))
                     .hasMatch(),
            qPrintable(entries.at(3)));
    }

    // Pins the written form of the log, once for a success and once for a failure, including the
    // level of the entries.
    void logShape()
    {
        LogCapture log;
        auto *r = make(QStringLiteral("/echo/log"));
        r->method(RequestMethod::PATCH)
            ->urlParams(json(R"({"id":"7","list":[1,2],"gone":null})").toMap())
            ->data(json(R"({"a":1})"))
            ->send();
        QVERIFY(settled(r));
        // Copied now because the second capture further down clears the lists that both captures
        // share.
        const QString text = log.text();
        const auto entries = log.entries();
        QVERIFY(entries.size() >= 2);
        // The call itself is a debug entry and the outcome an info entry; a failure ends in a
        // critical entry instead, as checked below.
        QCOMPARE(entries.first().first, QtDebugMsg);
        QCOMPARE(entries.last().first, QtInfoMsg);
        const QString call = entries.first().second;
        // Shows POST and not PATCH: the log gives the method that goes over the wire, and the real
        // one stands among the headers.
        QVERIFY2(call.startsWith(
                     QStringLiteral("Request: POST ") + sim->baseUrl() + QStringLiteral("/echo/log\nStarted At: ")),
            qPrintable(call));
        QVERIFY(
            QRegularExpression(QStringLiteral("Started At: \\d\\d:\\d\\d:\\d\\d '\\d{1,3}\n")).match(call).hasMatch());
        QVERIFY2(call.contains(
                     QStringLiteral("\nURL Params: \n    id: 7\n    list: [\n        1,\n        2\n    ]\nHeaders: \n"
                                    "    Content-Type: application/json\n    Accept: application/json\n"
                                    "    X-HTTP-Method-Override: PATCH\nPOST Data: {\n    \"a\": 1\n}")),
            qPrintable(call));
        // The parameter with a null value is missing from the log, although in the query itself
        // null is sent as text.
        QVERIFY(!call.contains(QLatin1String("gone")));
        const QString result = entries.last().second;
        QVERIFY2(result.contains(QStringLiteral("\nHTTP Response Status: 200\nHTTP Response Headers: \n    ")),
            qPrintable(result));
        QVERIFY(QRegularExpression(QStringLiteral("\nDuration: \\d+ ms\nResult: \\{\n    \"method\": \"POST\","))
                    .match(result)
                    .hasMatch());

        // Both captures are alive from here on and use the same lists, so the entries seen through
        // this one belong to the second request only.
        LogCapture failed;
        sim->server().script(QStringLiteral("/echo/log"), sim::SimReply::raw(R"({"e":1})", "application/json", 404));
        auto *missing = make(QStringLiteral("/echo/log"));
        missing->send();
        QVERIFY(settled(missing));
        QCOMPARE(failed.entries().last().first, QtCriticalMsg);
        // In a failure "ms" follows the number without a blank, unlike in a success. The body is
        // shown as indented JSON even though error() keeps it as text for a 404.
        QVERIFY(QRegularExpression(QStringLiteral("\nDuration: \\d+ms\nError: \\{\n    \"e\": 1\n\\}$"))
                    .match(failed.entries().last().second)
                    .hasMatch());
        QVERIFY(failed.text().contains(QLatin1String("URL Params: Empty")));
    }

    // Sends credentials as form record, query parameter, Authorization header and text body, and
    // lets them come back in a result and in an error. The captured log must contain their names
    // but not their values.
    void logHidesCredentials()
    {
        LogCapture log;
        const QString token = QStringLiteral("tok-SECRET-1");
        const QString password = QStringLiteral("pw-SECRET-2");
        const QString clientSecret = QStringLiteral("cs-SECRET-3");
        // Back comes every kind of token.
        sim->server().script(QStringLiteral("/echo/token"),
            sim::SimReply::json(json(R"({"access_token":"at-SECRET-4","refresh_token":"rt-SECRET-5",)"
                                     R"("id_token":"it-SECRET-6","token_type":"Bearer"})")));
        auto *form = make(QStringLiteral("/echo/token"));
        QCborMap body;
        body.insert(QStringLiteral("grant_type"), QStringLiteral("password"));
        body.insert(QStringLiteral("username"), QStringLiteral("manager@example.com"));
        body.insert(QStringLiteral("password"), password);
        body.insert(QStringLiteral("client_secret"), clientSecret);
        QCborMap query;
        // The same token is used in the query and in the header, so it has to be hidden in two
        // places.
        query.insert(QStringLiteral("access_token"), token);
        form->method(RequestMethod::POST)
            ->contentType(RequestContentType::FORM_URLENCODED)
            ->data(body)
            ->urlParams(query)
            ->auth(token)
            ->authType(RequestAuthType::BEARER)
            ->send();
        QVERIFY(settled(form));
        QCOMPARE(form->status(), RequestStatus::COMPLETE);
        QCOMPARE(lastReceived().form().queryItemValue(QStringLiteral("password")), password); // it did go out

        // A text body, and a failure that repeats the secrets.
        sim->server().script(QStringLiteral("/echo/token"),
            sim::SimReply::raw(R"({"error":"bad","password":"pw-SECRET-2"})", "application/json", 403));
        auto *text = make(QStringLiteral("/echo/token"));
        text->method(RequestMethod::POST)
            ->contentType(RequestContentType::FORM_URLENCODED)
            ->data(QCborValue(
                QStringLiteral("username=a&password=") + password + QStringLiteral("&client_secret=") + clientSecret))
            ->overrideHeaders({{QStringLiteral("authorization"), QStringLiteral("Basic ") + token}})
            ->send();
        QVERIFY(settled(text));
        QCOMPARE(text->status(), RequestStatus::ERROR);

        const QString all = log.text();
        QVERIFY(all.contains(QLatin1String("Authorization: ********")));
        QVERIFY(all.contains(QLatin1String("authorization: ********")));
        // Only credentials are masked. The user name stays readable, so hiding the whole body
        // would not pass.
        QVERIFY(all.contains(QLatin1String("manager@example.com")));
        QVERIFY(all.contains(QLatin1String("\"token_type\": \"********\""))); // its name holds "token"
        // The six values share the word SECRET in capitals, so one search covers them. It is
        // case-sensitive, since names such as client_secret do belong in the log.
        const QRegularExpression secret(QStringLiteral("SECRET"));
        QVERIFY2(!all.contains(secret), qPrintable(all));
    }

    // Credentials wherever they stand, by name in any letter case: none reaches the log.
    void plantedCredentials_data()
    {
        // A row is a function that puts the marker somewhere in the request, in the reply, or in
        // both. It is run before the request is sent.
        QTest::addColumn<Plant>("plant");
        const QString S = Planted;
        // Captures only the pointer, which is enough because the rows pass string literals, and
        // those live as long as the program. %S is replaced when the row runs.
        auto body = [](const char *text) {
            return Plant([text](ServiceRequest *r, sim::SimReply &) {
                r->method(RequestMethod::POST)->data(Json::parse(QByteArray(text).replace("%S", Planted.toUtf8())));
            });
        };
        // Here the place for the marker is %1, filled in by QString::arg().
        auto header = [](const char *name, const char *value) {
            return Plant([name, value](ServiceRequest *r, sim::SimReply &) {
                r->extraHeaders({{QString::fromLatin1(name), QString::fromLatin1(value).arg(Planted)}});
            });
        };
        QTest::newRow("password member") << body(R"({"user":"a","password":"%S"})");
        QTest::newRow("name in capitals") << body(R"({"PassWord":"%S"})");
        QTest::newRow("nested") << body(R"({"user":{"login":{"Client_Secret":"%S"}}})");
        QTest::newRow("inside an array") << body(R"({"items":[{"n":1},{"refresh_token":"%S"}]})");
        QTest::newRow("session and api key") << body(R"({"sessionId":"%S","x-api-key":"%S","apiKey":"%S"})");
        // The name token covers all that lies below it. Neither "value" nor the list entry has a
        // telling name of its own, so masking by the direct name alone would miss them.
        QTest::newRow("a record under a secret name") << body(R"({"token":{"value":"%S","list":["%S"]}})");
        QTest::newRow("query parameter") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->urlParams(QCborMap {{QStringLiteral("Access_Token"), S}});
        });
        // The parameter is called filter, which is harmless; the secret name is inside the record
        // that is sent as its JSON text.
        QTest::newRow("JSON in a query parameter") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->urlParams(QCborMap {{QStringLiteral("filter"), QCborMap {{QStringLiteral("apiKey"), S}}}});
        });
        // Here the query is part of the given address and never passes through urlParams(), so the
        // log has to look into the URL itself.
        QTest::newRow("query of an absolute URL") << Plant([this, S](ServiceRequest *r, sim::SimReply &) {
            r->absoluteUrl(sim->baseUrl() + QStringLiteral("/echo/planted?x=1&Session=") + S);
        });
        QTest::newRow("query in the path") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->url(QStringLiteral("/echo/planted?api_key=") + S + QStringLiteral("&y=2"));
        });
        QTest::newRow("form text") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->method(RequestMethod::POST)
                ->contentType(RequestContentType::FORM_URLENCODED)
                ->data(QStringLiteral("user=a&Password=") + S);
        });
        // Contains "password" as a value, under grant_type, beside a real secret. Names decide
        // what is masked, not values.
        QTest::newRow("form record") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->method(RequestMethod::POST)
                ->contentType(RequestContentType::FORM_URLENCODED)
                ->data(QCborMap {
                    {QStringLiteral("client_secret"), S}, {QStringLiteral("grant_type"), QStringLiteral("password")}});
        });
        // The body is a text and not a record, so the member name can be found only by looking
        // into that text.
        QTest::newRow("JSON text body") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->method(RequestMethod::POST)->data(QStringLiteral(R"({"a":[{"id_token":"%1"}]})").arg(S));
        });
        QTest::newRow("Authorization") << Plant(
            [S](ServiceRequest *r, sim::SimReply &) { r->auth(S)->authType(RequestAuthType::BEARER); });
        QTest::newRow("overridden authorization") << Plant([S](ServiceRequest *r, sim::SimReply &) {
            r->overrideHeaders({{QStringLiteral("AUTHORIZATION"), QStringLiteral("Basic ") + S}});
        });
        QTest::newRow("Cookie header") << header("Cookie", "sid=%1");
        QTest::newRow("Proxy-Authorization header") << header("Proxy-Authorization", "Basic %1");
        QTest::newRow("token header") << header("X-Auth-Token", "%1");
        QTest::newRow("Set-Cookie in the reply") << Plant([S](ServiceRequest *, sim::SimReply &reply) {
            reply.headers.append(qMakePair(QByteArray("Set-Cookie"), ("sid=" + S + "; Secure").toUtf8()));
        });
        QTest::newRow("reply members") << Plant([](ServiceRequest *, sim::SimReply &reply) {
            reply = sim::SimReply::raw(QByteArray(R"({"success":true,"data":{"account":{"keys":[{"Secret":"%S"}]}}})")
                                           .replace("%S", Planted.toUtf8()),
                "application/json");
        });
        // With mapping the log still shows the reply, and ReplyItem has no password property. The
        // masking therefore has to work on the reply, not on the mapped objects.
        QTest::newRow("records from the reply") << Plant([](ServiceRequest *r, sim::SimReply &reply) {
            r->mapRecords(&ReplyItem::staticMetaObject);
            reply = sim::SimReply::raw(
                QByteArray(R"({"success":true,"data":[{"name":"a","password":"%S"}]})").replace("%S", Planted.toUtf8()),
                "application/json");
        });
        QTest::newRow("error reply") << Plant([](ServiceRequest *, sim::SimReply &reply) {
            reply = sim::SimReply::raw(QByteArray(R"({"error":"bad","password":"%S"})").replace("%S", Planted.toUtf8()),
                "application/json", 400);
        });
        // A 403 gives its body as raw text, so the name session has to be found in text that was
        // not parsed for error().
        QTest::newRow("raw error reply") << Plant([](ServiceRequest *, sim::SimReply &reply) {
            reply = sim::SimReply::raw(
                QByteArray(R"({"session":{"id":"%S"}})").replace("%S", Planted.toUtf8()), "application/json", 403);
        });
        // The marker is in the address the reply points to. Nothing is sent there, because
        // redirects are not followed, but the response headers are part of the log.
        QTest::newRow("redirect with a token in its address") << Plant([](ServiceRequest *, sim::SimReply &reply) {
            reply = sim::SimReply::redirect(("https://elsewhere.example/cb?code=1&access_token=" + Planted).toUtf8());
        });
    }
    // Lets the row plant the marker, makes the call and then searches both forms of the log, the
    // written messages and the list kept by the request.
    void plantedCredentials()
    {
        QFETCH(Plant, plant);
        LogCapture log;
        auto *r = make(QStringLiteral("/echo/planted"));
        // The request is not echoed back: the log shows what the app itself holds.
        sim::SimReply reply = sim::SimReply::envelope(QCborMap {{QStringLiteral("ok"), true}});
        // Comes before script(), because the row may change the reply or replace it altogether.
        plant(r, reply);
        sim->server().script(QStringLiteral("/echo/planted"), reply);
        r->send();
        QVERIFY(settled(r));
        // Deletes the objects of the row that maps its reply; for the other rows the list is
        // empty.
        qDeleteAll(r->takeRecords());
        // Exactly one call to the path proves that the planted request really went out, also in
        // the rows that put a query into the address.
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/planted")).size(), 1);
        const QString all = log.text() + r->log().join(QLatin1Char('\n'));
        // The mask must appear as well. Otherwise an empty log, or one that leaves the spot out,
        // would pass the search for the marker.
        QVERIFY2(all.contains(QLatin1String("********")), qPrintable(all));
        QVERIFY2(!all.contains(Planted), qPrintable(all));
    }
};

// The moc output is included after this line because the Q_OBJECT classes are declared in this
// source and not in a header; without it their meta objects would be missing at link time.
LW_TEST_MAIN(TestServiceRequest)
#include "tst_servicerequest.moc"

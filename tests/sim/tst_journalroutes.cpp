// The simulated journal's answers: the caller's locations, readable filters and dates, the
// filter applied, and the employees of the caller's account.
#include "TestSupport.h"

#include "brenlo/json/Json.h"
#include "routes/JournalRoutes.h"

#include <QCborArray>
#include <QCborMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {
// Two filter entries joined by a comma but without the array's brackets, so that a row can add
// entries before closing it. Dates are written month first.
const QString Period = QStringLiteral(R"({"property":"dateFrom","value":"12/14/2026 00:00:00"},)"
                                      R"({"property":"dateTo","value":"12/21/2026 23:59:59"})");
}

class TestJournalRoutes : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;
    QNetworkAccessManager nam;

    /** GET with the demo user's token; the status and the parsed body. */
    int get(const QString &path, const QUrlQuery &query, QCborValue *body = nullptr, const QString &email = {})
    {
        QUrl url(sim.baseUrl() + path);
        url.setQuery(query);
        QNetworkRequest req(url);
        // An empty email means the demo user; another address asks as a user of another account.
        req.setRawHeader(
            "Authorization", "Bearer " + sim->issueToken(email.isEmpty() ? sim->demoEmail() : email).toLatin1());
        std::unique_ptr<QNetworkReply> r(nam.get(req));
        QSignalSpy done(r.get(), &QNetworkReply::finished);
        if (!r->isFinished())
            done.wait(10000);
        // The body is parsed whatever the status, since refusals carry a JSON message too. A value
        // left over from an earlier call is overwritten.
        if (body)
            *body = brenlo::Json::parse(r->readAll());
        return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    // Builds the journal's query. The values are percent-encoded first because QUrlQuery keeps
    // such sequences and would leave a plus sign as it is; "[101]" goes in as %5B101%5D.
    static QUrlQuery journal(
        const QString &filter, const QString &stations = QStringLiteral("[101]"), const QString &lastParam = QString())
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("filter"), QString::fromLatin1(QUrl::toPercentEncoding(filter)));
        q.addQueryItem(QStringLiteral("stations"), QString::fromLatin1(QUrl::toPercentEncoding(stations)));
        q.addQueryItem(QStringLiteral("lastParam"), QString::fromLatin1(QUrl::toPercentEncoding(lastParam)));
        // The same start goes with every request; the place in the journal is varied through
        // lastParam alone.
        q.addQueryItem(QStringLiteral("start"), QStringLiteral("50"));
        return q;
    }

private slots:
    // Runs before the first test and sets the journal's day to the last day of Period, so the
    // fixed dates in the filters fit.
    void initTestCase() { sim::JournalRoutes::setDay(sim.server(), QDate(2026, 12, 21)); }

    void answers_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("stations");
        QTest::addColumn<QString>("lastParam");
        QTest::addColumn<int>("status");
        // In this column a number from 0 up is the exact count, and -1 stands for at least one row
        // and at most 50.
        QTest::addColumn<int>("rows");
        QTest::newRow("the period") << "[" + Period + "]"
                                    << "[101]"
                                    << "" << 200 << 50;
        // A station id may be a number or text; both forms get the same answer.
        QTest::newRow("station as text") << "[" + Period + "]"
                                         << R"(["101"])"
                                         << "" << 200 << 50;
        QTest::newRow("after a row") << "[" + Period + "]"
                                     << "[101]"
                                     << "2026-12-21 21:00:00" << 200 << -1;
        // The time lies just after the end of Period. Nothing left to show is a normal answer with
        // an empty list, not an error.
        QTest::newRow("past the end") << "[" + Period + "]"
                                      << "[101]"
                                      << "2026-12-22 00:00:00" << 200 << 0;
        QTest::newRow("another account's location") << "[" + Period + "]"
                                                    << "[201]"
                                                    << "" << 403 << 0;
        // An empty list is refused; it does not stand for all the caller's locations.
        QTest::newRow("no location") << "[" + Period + "]"
                                     << "[]"
                                     << "" << 403 << 0;
        // A bare 101 is not an array. Unreadable stations end in 403 like a foreign location,
        // whereas an unreadable filter ends in 400.
        QTest::newRow("stations not JSON") << "[" + Period + "]"
                                           << "101"
                                           << "" << 403 << 0;
        QTest::newRow("filter not an array") << "{}"
                                             << "[101]"
                                             << "" << 400 << 0;
        QTest::newRow("filter not JSON") << "["
                                         << "[101]"
                                         << "" << 400 << 0;
        // A property the journal does not know refuses the request instead of being skipped.
        QTest::newRow("unknown name") << "[" + Period + R"(,{"property":"colour","value":1}])"
                                      << "[101]"
                                      << "" << 400 << 0;
        QTest::newRow("entry without value") << "[" + Period + R"(,{"property":"sale"}])"
                                             << "[101]"
                                             << "" << 400 << 0;
        // Only dateFrom is in another notation while dateTo is good, so one unreadable date is
        // enough for the 400.
        QTest::newRow("date that does not read")
            << R"([{"property":"dateFrom","value":"2026-12-14"},{"property":"dateTo","value":"12/21/2026 23:59:59"}])"
            << "[101]"
            << "" << 400 << 0;
        // An empty filter is a proper array, but both dates are missing from it and the journal
        // does not fill in a period of its own.
        QTest::newRow("no dates") << "[]"
                                  << "[101]"
                                  << "" << 400 << 0;
        QTest::newRow("lastParam that does not read") << "[" + Period + "]"
                                                      << "[101]"
                                                      << "yesterday" << 400 << 0;
        QTest::newRow("refunds") << "[" + Period + R"(,{"property":"refund","value":1}])"
                                 << "[101]"
                                 << "" << 200 << -1;
        // Sales are asked for together with a code that matches none, so the code narrows the
        // result to nothing while the request itself stays valid.
        QTest::newRow("an unknown POS code")
            << "[" + Period + R"(,{"property":"sale_poscode","value":"999"},{"property":"sale","value":1}])"
            << "[101]"
            << "" << 200 << 0;
    }
    void answers()
    {
        QFETCH(QString, filter);
        QFETCH(QString, stations);
        QFETCH(QString, lastParam);
        QFETCH(int, status);
        QFETCH(int, rows);
        QCborValue body;
        QCOMPARE(
            get(QStringLiteral("/app.php/pjrarchive/reports/journal"), journal(filter, stations, lastParam), &body),
            status);
        const QCborMap reply = body.toMap();
        // A refused filter or date must explain itself: success is false and the message is not
        // empty. For a 403 the status is the whole check.
        if (status == 400) {
            QCOMPARE(reply.value(QStringLiteral("success")), QCborValue(false));
            QVERIFY(!reply.value(QStringLiteral("message")).toString().isEmpty());
            return;
        }
        if (status != 200)
            return;
        const QCborArray data = reply.value(QStringLiteral("data")).toArray();
        if (rows >= 0)
            QCOMPARE(data.size(), rows);
        else
            QVERIFY(data.size() > 0 && data.size() <= 50);
        // Starts from lastParam, so the first row may not lie before the requested time. With an
        // empty lastParam any text passes, as empty text sorts first.
        QString last = lastParam;
        for (const QCborValue &row : data) {
            const QString at = row.toMap().value(QStringLiteral("datetime")).toString();
            // Compares times as text, which works because year, month, day and time stand in that
            // order with fixed widths. Equal times are allowed.
            QVERIFY(at >= last);
            last = at;
            // Only the refund row has this word in its filter, and there each returned row must be
            // a refund.
            if (filter.contains(QLatin1String("refund")))
                QCOMPARE(row.toMap().value(QStringLiteral("event")).toString(), QStringLiteral("Refund"));
        }
    }

    // Clips come as the back office sends them: full addresses of files the camera servers serve.
    void clipsAtTheCameraServers()
    {
        // The camera servers start before the journal is asked, because the expected clip
        // addresses contain the port returned here.
        const quint16 port = sim->startCameras(0);
        QVERIFY(port != 0);
        const QString base = QStringLiteral("http://127.0.0.1:%1/clips/").arg(port);
        QCborValue body;
        QCOMPARE(
            get(QStringLiteral("/app.php/pjrarchive/reports/journal"),
                journal("[" + Period + "]", QStringLiteral("[101]"), QStringLiteral("2026-12-15 14:29:53")), &body),
            200);
        QStringList first; // the first file of each clip
        QCborMap event;
        for (const QCborValue &row : body.toMap().value(QStringLiteral("data")).toArray()) {
            if (row.toMap().value(QStringLiteral("id")).toString() == QLatin1String("101-00143"))
                event = row.toMap();
            // A row without video yields an empty array, so the loop passes over it.
            for (const QCborValue &clip : row.toMap().value(QStringLiteral("video")).toArray()) {
                const QCborArray paths = clip.toMap().value(QStringLiteral("paths")).toArray();
                QVERIFY(!paths.isEmpty());
                for (const QCborValue &p : paths)
                    QVERIFY2(p.toString().startsWith(base), qPrintable(p.toString()));
                first.append(paths.first().toString());
            }
        }
        // More than ten clips also guarantees that the five files and the last one fetched below
        // are different entries.
        QVERIFY(first.size() > 10);
        // Compares the whole text, so the order of members counts. Each @ is replaced by the base
        // address: "@101-00143/1.ts" becomes base followed by 101-00143/1.ts. The second clip has
        // no name member at all, and if the event was not on the page the comparison fails.
        QCOMPARE(QString::fromUtf8(brenlo::Json::stringify(event.value(QStringLiteral("video")), -1)),
            QStringLiteral(R"([{"num":1,"name":"Register 1","paths":["@101-00143/1.ts","@101-00143/2.ts"]},)"
                           R"({"num":2,"paths":["@101-00143-2/3.ts"]}])")
                .replace(u'@', base));
        // Fetches six files, the first five and the last, without an Authorization header: the
        // clips are served without credentials.
        for (const QString &file : first.mid(0, 5) + QStringList {first.last()}) {
            std::unique_ptr<QNetworkReply> r(nam.get(QNetworkRequest(QUrl(file))));
            QSignalSpy done(r.get(), &QNetworkReply::finished);
            if (!r->isFinished())
                done.wait(10000);
            QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QCOMPARE(r->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("video/mp2t"));
            QVERIFY(r->readAll().size() > 188); // MPEG-TS packets
        }
    }

    void withoutTokenUnauthorized()
    {
        // Built by hand because get() adds a token to each request.
        QNetworkRequest req(QUrl(sim.baseUrl() + "/app.php/pjrarchive/reports/journal"));
        std::unique_ptr<QNetworkReply> r(nam.get(req));
        QSignalSpy done(r.get(), &QNetworkReply::finished);
        if (!r->isFinished())
            done.wait(10000);
        QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
    }

    // The same path asked by users of two accounts gives 5 and then 2 employees, so the answer
    // follows the token and not the query, which is empty.
    void employeesOfTheAccount()
    {
        QCborValue body;
        QCOMPARE(get(QStringLiteral("/app.php/pjrarchive/rest/employees"), QUrlQuery(), &body), 200);
        const QCborArray demo = body.toMap().value(QStringLiteral("data")).toArray();
        QCOMPARE(demo.size(), 5);
        QCOMPARE(get(QStringLiteral("/app.php/pjrarchive/rest/employees"), QUrlQuery(), &body,
                     QStringLiteral("owner@northgate.test")),
            200);
        QCOMPARE(body.toMap().value(QStringLiteral("data")).toArray().size(), 2);
    }
};

LW_TEST_MAIN(TestJournalRoutes)
#include "tst_journalroutes.moc"

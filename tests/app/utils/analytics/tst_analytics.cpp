// Analytics: the event label, the hit rules, and the hits as the simulated collector received them.
#include "TestSupport.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/DebugModeCheck.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "platform/analytics/MeasurementClient.h"

#include <QNetworkAccessManager>

using namespace ledgerwick;

namespace {

/** A signed-in user and a selected location, as the shell leaves them. */
struct Context
{
    // GAContextBuilder holds plain pointers to the model and the profile. A Context is local to
    // its test, so cleanup() has to clear them before another test builds a label.
    Model model {nullptr};
    UserProfileController profile {nullptr};
    LocationModel location;
};

} // namespace

// The tracker and the label context are static and outlive a test, so the tests depend on
// cleanup() to start from nothing. Tests that expect traffic, or its absence, each bring their own
// simulated collector and network manager.
class TestAnalytics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    void cleanup()
    {
        GAAppTracker::reset();
        GAContextBuilder::m = nullptr;
        GAContextBuilder::profile = nullptr;
    }

    void labels_data()
    {
        QTest::addColumn<bool>("withLocation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QString>("label");
        // Shows the full order: location, account, user name, email, then the extra entries as
        // key:value.
        QTest::newRow("whole") << true << "Dana"
                               << "Whitfield" << QVariantMap {{"barcode", "0123"}}
                               << "lid:101,aid:5,uname:Dana Whitfield,uemail:dana@store.test,barcode:0123";
        // Without a selected location the whole label is empty, even though the user is known.
        QTest::newRow("no location") << false << "Dana"
                                     << "Whitfield" << QVariantMap() << "";
        // Letters with no Latin base are dropped. Both names vanish here and only the space
        // between them remains, hence "uname: ,".
        QTest::newRow("Cyrillic") << true << "Дана"
                                  << "Уитфилд" << QVariantMap() << "lid:101,aid:5,uname: ,uemail:dana@store.test";
        // Accented letters keep their base letter: "Zoé Lefèvre" becomes "Zoe Lefevre".
        QTest::newRow("accent") << true << "Zoé"
                                << "Lefèvre" << QVariantMap {{"product", "KRV"}}
                                << "lid:101,aid:5,uname:Zoe Lefevre,uemail:dana@store.test,product:KRV";
    }

    void labels()
    {
        QFETCH(bool, withLocation);
        QFETCH(QString, name);
        QFETCH(QString, lastName);
        QFETCH(QVariantMap, extra);
        QFETCH(QString, label);
        Context c;
        c.location.setId(QStringLiteral("101"));
        // The location has its id in either case; only being selected in the model puts it into
        // the label.
        if (withLocation)
            c.model.setSelectedLocation(&c.location);
        UserProfile *u = c.profile.currentUser();
        QVERIFY(u);
        u->setAccount_id(QStringLiteral("5"));
        u->setName(name);
        u->setLast_name(lastName);
        u->setEmail(QStringLiteral("dana@store.test"));
        // Before the first sign-in only the sender's field is there.
        QVERIFY(!GAContextBuilder::getEventLabelWithContext(extra).contains(QLatin1String("lid:")));
        // Set only after the check above, which needs the builder to be without a context.
        GAContextBuilder::m = &c.model;
        GAContextBuilder::profile = &c.profile;
        QCOMPARE(GAContextBuilder::getEventLabelWithContext(extra), label);
    }

    void nothingBeforeConfigure()
    {
        lwtest::SimFixture sim;
        QNetworkAccessManager network;
        // A collector is in place, so the missing configure() is the only reason for nothing to
        // arrive.
        GAAppTracker::setCollector(sim.baseUrl() + "/collect", &network);
        GAAppTracker::screenview(QStringLiteral("login"));
        GAAppTracker::eventInteraction(userGAEvents::USER, userGAEvents::SIGN_IN);
        GAAppTracker::exception(QStringLiteral("TypeError:1009"));
        QVERIFY(!GAAppTracker::tracker());
        // Lets pending events run once, so that a request already queued has a chance to show up
        // before the count.
        QTest::qWait(0);
        QCOMPARE(sim->requestsTo(QStringLiteral("/collect")).size(), 0);
    }

    // Hits as the collector received them: one form per hit, over TLS, under the property id.
    void hitsReachTheCollector()
    {
        lwtest::SimFixture sim;
        QNetworkAccessManager network;
        GAAppTracker::setCollector(sim.baseUrl() + "/collect", &network);
        GAAppTracker::configure(QStringLiteral("UA-000000-1"), false);
        // Has to be watching before the first hit, or a quick reply would go uncounted and the
        // wait below would run out.
        QSignalSpy done(&network, &QNetworkAccessManager::finished);
        GAAppTracker::screenview(QString()); // nothing
        GAAppTracker::eventInteraction(QString(), userGAEvents::SIGN_IN); // nothing
        GAAppTracker::screenview(QStringLiteral("location_summary"));
        GAAppTracker::eventInteraction(
            pricebookGAEvents::PRICEBOOK, pricebookGAEvents::BARCODE_SCANNED, QVariantMap {{QStringLiteral("a"), 1}});
        // The explicit 0 must be sent as ev=0, while the event before it, given no value, must
        // have no ev at all.
        GAAppTracker::eventInteraction(ads::ADS, ads::CALL_CLICK, QStringLiteral("product:KRV"), 0);
        GAAppTracker::exception(QStringLiteral("TypeError:1009"));
        // Six calls were made, but the two with an empty name or category are dropped, which
        // leaves four replies.
        QVERIFY(QTest::qWaitFor([&] { return done.count() == 4; }, 10000));

        // The hits may arrive in any order over parallel connections: put them in the order sent.
        QList<QUrlQuery> hits = sim->collectedHits();
        QCOMPARE(hits.size(), 4);
        // Ranks follow the order of the calls: screen view 0, PRICEBOOK event 1, the other event
        // 2, exception 3. They must stay distinct, because std::sort does not keep equal items in
        // order.
        const auto rank = [](const QUrlQuery &h) {
            const QString t = h.queryItemValue("t");
            return t == "screenview" ? 0 : t == "exception" ? 3 : h.queryItemValue("ec") == "PRICEBOOK" ? 1 : 2;
        };
        std::sort(hits.begin(), hits.end(), [&](const QUrlQuery &a, const QUrlQuery &b) { return rank(a) < rank(b); });
        const QString cid = hits.first().queryItemValue("cid");
        QVERIFY(!cid.isEmpty());
        for (const QUrlQuery &h : hits) {
            QCOMPARE(h.queryItemValue("v"), QStringLiteral("1"));
            QCOMPARE(h.queryItemValue("tid"), QStringLiteral("UA-000000-1"));
            QCOMPARE(h.queryItemValue("cid"), cid);
            QVERIFY(h.hasQueryItem("an") && h.hasQueryItem("ul"));
        }
        QCOMPARE(hits[0].queryItemValue("t"), QStringLiteral("screenview"));
        // By default queryItemValue() may leave some characters percent-encoded; FullyDecoded
        // gives the plain text to compare.
        QCOMPARE(hits[0].queryItemValue("cd", QUrl::FullyDecoded), QStringLiteral("location_summary"));
        QCOMPARE(hits[1].queryItemValue("t"), QStringLiteral("event"));
        QCOMPARE(hits[1].queryItemValue("ec"), QStringLiteral("PRICEBOOK"));
        QCOMPARE(hits[1].queryItemValue("ea"), QStringLiteral("BARCODE_SCANNED"));
        // A map passed as the label arrives as compact JSON, not in the key:value form of the
        // context label.
        QCOMPARE(hits[1].queryItemValue("el", QUrl::FullyDecoded), QStringLiteral("{\"a\":1}"));
        QVERIFY(!hits[1].hasQueryItem("ev"));
        QCOMPARE(hits[2].queryItemValue("el", QUrl::FullyDecoded), QStringLiteral("product:KRV"));
        QCOMPARE(hits[2].queryItemValue("ev"), QStringLiteral("0"));
        QCOMPARE(hits[3].queryItemValue("t"), QStringLiteral("exception"));
        QCOMPARE(hits[3].queryItemValue("exd", QUrl::FullyDecoded), QStringLiteral("TypeError:1009"));
        QCOMPARE(hits[3].queryItemValue("exf"), QStringLiteral("0"));

        // The installation keeps its client id.
        GAAppTracker::configure(QStringLiteral("UA-000000-1"), false);
        QCOMPARE(GAAppTracker::tracker()->clientId(), cid);
    }

    // A debug build prints its hits and sends none.
    void debugBuildOnlyLogs()
    {
        lwtest::SimFixture sim;
        QNetworkAccessManager network;
        GAAppTracker::setCollector(sim.baseUrl() + "/collect", &network);
        GAAppTracker::configure(QStringLiteral("UA-000000-1"), true);
        // Can only be set up after configure(), since there is no tracker before it.
        QSignalSpy printed(GAAppTracker::tracker(), &platform::MeasurementClient::hitSent);
        QSignalSpy sent(&network, &QNetworkAccessManager::finished);
        GAAppTracker::screenview(QStringLiteral("login"));
        // Checked without waiting: the signal is emitted within the screenview() call itself.
        QCOMPARE(printed.count(), 1);
        QTest::qWait(0);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(sim->requestsTo(QStringLiteral("/collect")).size(), 0);
#ifdef NDEBUG
        // Compiled only where NDEBUG is defined, as asserting builds would not count as release
        // builds.
        QVERIFY(DebugModeCheck::isReleaseBuild());
#endif
    }

    // A plain-http collector never gets a hit; the rate limit drops a burst's tail.
    void tlsOnlyAndRateLimit()
    {
        platform::MeasurementClient plain(QStringLiteral("UA-1"), QStringLiteral("http://127.0.0.1:9/collect"), false);
        QNetworkAccessManager network;
        // With a network set, the refusal below is down to the plain http address and not to a
        // missing manager.
        plain.setNetwork(&network);
        QVERIFY(!plain.canSend());
        QVERIFY(!plain.send(QStringLiteral("screenview"), {{QStringLiteral("cd"), QStringLiteral("x")}}));

        qint64 now = 1000;
        platform::MeasurementClient client(QStringLiteral("UA-1"), QString(), true);
        // The clock reads now by reference, so the test moves time by changing the variable and
        // needs no real waiting.
        client.setClock([&now] { return now; });
        int accepted = 0;
        // Time stands still during the loop, so nothing is regained between calls. BurstSize has
        // to be below 30 for the limit to be reached at all.
        for (int i = 0; i < 30; ++i)
            accepted += client.send(QStringLiteral("screenview"), {}) ? 1 : 0;
        QCOMPARE(accepted, platform::MeasurementClient::BurstSize);
        // Moving the clock from 1000 to 3000 earns back exactly one hit: the next send is accepted
        // and the one after it refused.
        now += 2000;
        QVERIFY(client.send(QStringLiteral("screenview"), {}));
        QVERIFY(!client.send(QStringLiteral("screenview"), {}));
    }
};

LW_TEST_MAIN(TestAnalytics)
#include "tst_analytics.moc"

// The live-camera card and the video panel against the simulated camera servers, with players
// that only record: the list request and its headers, every form of reply and failure, the demo
// station, selection, restart, clips played file after file, opening outside and the hide steps.
#include "FakeContacts.h"
#include "FakeMediaPlayers.h"
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "CameraServer.h"
#include "app/controller/krv/CameraServers.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/krv/CameraItemRenderer.h"
#include "app/views/krv/KRVLiveCard.h"
#include "app/views/krv/KRVVideoGroup.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/Context.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QLoggingCategory>
#include <QSignalSpy>

using namespace ledgerwick;
using lwtest::FakeMediaPlayer;

namespace {

// A message handler is a plain function and can capture nothing, so the lines it records are kept
// in this static list, which the test empties before use.
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}
QtMessageHandler previousHandler = nullptr;
void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logLines().append(message);
    // Passing the message on keeps the normal test output. The pointer is still null for a message
    // that arrives after the handler is installed but before the old one has been stored.
    if (previousHandler)
        previousHandler(type, context, message);
}

/** The card, its panel and their surroundings. */
struct Rig
{
    lwtest::SimFixture &sim;
    // Parent of the services, the card and the panel the constructor makes, so they go when the
    // rig goes. A card handed to use() later is not among them.
    platform::Context ctx;
    brenlo::Service *service;
    Model *model;
    UserProfileController *profile;
    platform::Settings *settings;
    CameraServers *cameras;
    lwtest::FakeMediaPlayers *players;
    lwtest::RecordingUrlOpener opener;
    KRVLiveCard *card;
    KRVVideoGroup *video;
    // Read through a callback each time the panel asks, so a test can change the platform between
    // two cameras.
    bool iOS = false;

    // Builds the surroundings in order of need: account, settings and selected location are in
    // place before CameraServers is made from them. The default account 4431 is an ordinary one;
    // 1001 is the demo account.
    Rig(lwtest::SimFixture &sim, const QString &station, const QString &account = QStringLiteral("4431")) : sim(sim)
    {
        service = ctx.add(new brenlo::Service(&ctx));
        service->setEndpoint(sim.baseUrl());
        model = ctx.add(new Model(&ctx));
        profile = ctx.add(new UserProfileController(&ctx));
        profile->currentUser()->setAccount_id(account);
        settings = ctx.add(new platform::Settings(&ctx));
        // Takes over the simulator's settings, among them the fixed camera address that sends
        // requests to the local port instead of a station's own host.
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings->setValue(it.key(), it.value().toVariant());
        auto *loc = new LocationModel(&ctx);
        auto *vo = new LocationVO(loc);
        vo->setId(station);
        loc->setLocationVO(vo);
        model->setSelectedLocation(loc);
        cameras = new CameraServers(settings, model, profile, &ctx);
        players = new lwtest::FakeMediaPlayers(&ctx);
        auto *c = new KRVLiveCard;
        c->setParent(&ctx);
        auto *v = new KRVVideoGroup;
        v->setParent(&ctx);
        // The panel has to be attached before use(), which fetches it from the card and calls it
        // at once.
        c->setVideoGroup(v);
        use(c);
    }
    /** Drives this card (a look's, say) and its video panel with the rig's services. */
    void use(KRVLiveCard *c)
    {
        card = c;
        video = c->videoGroup();
        video->setServices(players, cameras, &opener);
        // The callback holds a pointer to this rig, so the rig must stay where it is for as long
        // as the panel is in use.
        video->setIsiOS([this] { return iOS; });
        card->setServices(service, cameras);
    }
    // Shows the card, starts the list request and waits up to ten seconds. True means that loading
    // has ended, not that it went well: a dropped connection or a "not found" reply also returns
    // true.
    bool load()
    {
        card->setVisible(true);
        card->init();
        return QTest::qWaitFor(
            [this] {
                // The ticker is in manual mode, so work tied to frames goes on only when it is
                // stepped. The wait does that each time it polls.
                platform::FrameTicker::instance().step();
                return !card->isLoading();
            },
            10000);
    }
    QStringList labels() const
    {
        QStringList out;
        for (const QVariant &row : card->camerasListProvider())
            out << CameraItemRenderer::label(row);
        return out;
    }
    // Null while nothing plays; the tests use this to tell that no player was made or that the
    // last one is gone.
    FakeMediaPlayer *player() const { return players->current(); }
    QString streamUrl(const QString &station, const QString &camera) const
    {
        return QStringLiteral("http://127.0.0.1:%1/hls/%2/%3/index.m3u8")
            .arg(sim->cameras()->port())
            .arg(station, camera);
    }
};

// Looks for a named part among the QObject children first, then down the visual tree. Items made
// by a view or repeater may have only a visual parent, which findChild() does not follow.
template<class T = QQuickItem> T *part(QObject *root, const QString &name)
{
    if (T *found = root->findChild<T *>(name))
        return found;
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems()) {
            // A matching name with another type does not end the search; it goes on below that
            // child.
            if (child->objectName() == name)
                if (T *t = qobject_cast<T *>(child))
                    return t;
            if (T *t = part<T>(child, name))
                return t;
        }
    return nullptr;
}

// Gathers the visible rows depth first. Visibility decides only whether a row is listed; its
// children are searched either way.
void collectRows(QQuickItem *item, QList<CameraItemRenderer *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *row = qobject_cast<CameraItemRenderer *>(child); row && row->isVisible())
            out.append(row);
        collectRows(child, out);
    }
}

CameraItemRenderer *row(QQuickItem *card, const QString &label)
{
    QList<CameraItemRenderer *> rows;
    collectRows(card, rows);
    // Takes the first row with this label. The null returned when there is none is caught by the
    // check at the start of tap().
    for (CameraItemRenderer *r : rows)
        if (r->labelText() == label)
            return r;
    return nullptr;
}

void tap(lwtest::QmlTestWindow &w, QQuickItem *item)
{
    // A failed check leaves only this helper: the failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY(item);
    // Waits for a frame so that layout has settled; a position taken earlier could be out of date
    // and the click would land beside the item.
    QVERIFY(w.waitForFrame());
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&w.window(), Qt::LeftButton, {}, at);
}

void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    // Pictures are written only when the variable names a folder, so an ordinary run leaves no
    // files behind.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// A recorded clip as the panel and the rows take it: a map with "num" and "paths" where a live
// camera has "name" and "hls_path".
QVariantMap clip(const QStringList &paths)
{
    return {{QStringLiteral("num"), QStringLiteral("2")}, {QStringLiteral("paths"), paths}};
}

} // namespace

// One simulator with its camera server serves the whole class, while each test that needs the card
// builds its own Rig, so cards and players do not carry over.
class TestKRVLiveCard : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;

private slots:
    void initTestCase()
    {
        // A result of 0 means that the server did not start. The port it got is read later from
        // cameras()->port(), which is why no address here is a constant.
        QVERIFY(sim->startCameras(0) != 0);
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        // With manual ticks, time for the card and the panel moves only through step() and
        // advance(), so the wait before a restart can be tested without sleeping.
        platform::FrameTicker::instance().setManual(true);
    }
    void cleanupTestCase() { platform::FrameTicker::instance().setManual(false); }
    // The server records requests for the whole class; clearing them lets a test count only its
    // own.
    void init() { sim->cameras()->clearRequests(); }

    void list_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("promo");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("playing"); // the stream the first camera plays
        const QString other = QStringLiteral("4431");
        // Labels come from the names with "cam" taken out: cam12 gives "12" and mycam2 gives
        // "my2". cam0 is shown as "All", and a name without "cam" stays as it is.
        QTest::newRow("every name and status form")
            << "101" << other << QStringList {"All", "3", "12", "front", "5", "my2"} << false << false << "101/cam0";
        QTest::newRow("empty list") << "104" << other << QStringList() << false << false << "";
        QTest::newRow("reply without cameras") << "102" << other << QStringList() << false << false << "";
        // Failures are shown in two ways: a connection that breaks brings up the promotion panel,
        // while the "not found" reply in the next row gives a message. An empty list is neither.
        QTest::newRow("dropped connection") << "103" << other << QStringList() << true << false << "";
        QTest::newRow("unknown station: not found") << "105" << other << QStringList() << false << true << "";
        // The selected station is 101 as in the first row, but the demo account gets another,
        // shorter list.
        QTest::newRow("demo account: the demo station")
            << "101"
            << "1001" << QStringList {"All", "1", "2"} << false << false << "101/cam0";
    }
    void list()
    {
        QFETCH(QString, station);
        QFETCH(QString, account);
        QFETCH(QStringList, labels);
        QFETCH(bool, promo);
        QFETCH(bool, message);
        QFETCH(QString, playing);
        Rig rig(sim, station, account);
        QSignalSpy loading(rig.card, &Card::isLoadingChanged);
        QVERIFY(rig.load());
        // One signal for on and one for off. A third would mean that the indicator flickered or
        // that a second load was started.
        QCOMPARE(loading.size(), 2); // on, then off in every case
        QCOMPARE(rig.labels(), labels);
        QCOMPARE(rig.card->promoVisible(), promo);
        QCOMPARE(rig.card->messageText(), message ? QStringLiteral("Could not load the cameras.") : QString());
        // The first camera is selected without a tap, and an empty list leaves -1. The player
        // check below shows that this selection also starts playback.
        QCOMPARE(rig.card->selectedIndex(), labels.isEmpty() ? -1 : 0);
        if (playing.isEmpty()) {
            QVERIFY(!rig.player());
        } else {
            QVERIFY(rig.player());
            // Comparing the whole list of loads also proves that the address was loaded once only.
            // "101/cam0" is split at the slash into station and camera.
            QCOMPARE(rig.player()->loads,
                QList<QUrl> {QUrl(rig.streamUrl(playing.section('/', 0, 0), playing.section('/', 1)))});
        }
    }

    void requestHeadersAndNoCredentialInTheLog()
    {
        Rig rig(sim, QStringLiteral("101"));
        // Gives the service a token of its own, so the header check below proves that the camera
        // request replaces it with the camera credential.
        rig.service->setAuthorizationToken(sim->issueToken(QStringLiteral("demo@ledgerwick.test")));
        QLoggingCategory::setFilterRules(QStringLiteral("bl.ServiceRequest*=true\nlw.*=true"));
        logLines().clear();
        previousHandler = qInstallMessageHandler(recordingHandler);
        const bool loaded = rig.load();
        // The handler and the filter rules are put back before the first check, since a failing
        // check returns and would leave both active for later tests.
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(loaded);
        const QList<sim::SimRequest> got = sim->cameras()->requests();
        QCOMPARE(got.size(), 1);
        const sim::SimRequest &r = got.first();
        QCOMPARE(r.path, QStringLiteral("/krv/api/v1/krv_status/cameras"));
        QCOMPARE(r.header("Authorization"), "Basic " + sim->cameraCredential().toLatin1());
        // The request goes to the local port, but its Host header names the station's own host,
        // followed by the port actually in use.
        QCOMPARE(r.header("Host"), QByteArray("101.krv.invalid:") + QByteArray::number(sim->cameras()->port()));
        QVERIFY(!r.hasHeader("Accept")); // the header list is replaced whole
        // Without this the loop below would pass on an empty list and prove nothing about the log.
        QVERIFY(!logLines().isEmpty());
        for (const QString &line : std::as_const(logLines()))
            QVERIFY2(!line.contains(sim->cameraCredential()), qPrintable(line));
        // Neither the stream address nor what is opened outside carries it.
        QVERIFY(!rig.player()->loads.first().toString().contains(sim->cameraCredential()));
    }

    void streamAddresses_data()
    {
        QTest::addColumn<bool>("fixedAddress");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("stationId");
        QTest::addColumn<QString>("hlsPath");
        QTest::addColumn<QString>("expected"); // "" = does not play
        const QString demo = QStringLiteral("1001"), other = QStringLiteral("4431");
        // For an ordinary account the host comes from the selected location, 101, and the camera's
        // own station_id of 105 is not used. The demo account in the next row does the opposite
        // and takes 105.
        QTest::newRow("own host") << false << other << "105"
                                  << "/hls/101/cam1/index.m3u8"
                                  << "http://101.krv.invalid:%1/hls/101/cam1/index.m3u8";
        QTest::newRow("demo: the camera's own station") << false << demo << "105"
                                                        << "/hls/105/cam1/index.m3u8"
                                                        << "http://105.krv.invalid:%1/hls/105/cam1/index.m3u8";
        // The station id becomes part of the host name, so a value that is not a number gives no
        // address at all.
        QTest::newRow("demo: a station that is no number") << false << demo << "105.evil"
                                                           << "/a.m3u8"
                                                           << "";
        QTest::newRow("fixed address") << true << other << ""
                                       << "/hls/101/cam1/index.m3u8"
                                       << "http://127.0.0.1:%1/hls/101/cam1/index.m3u8";
        // A path starting with two slashes would, when resolved as a URL, replace the host. It is
        // refused, as is the relative path in the next row; one leading slash is required.
        QTest::newRow("another host in the path") << false << other << ""
                                                  << "//elsewhere.invalid/x.m3u8"
                                                  << "";
        QTest::newRow("relative path") << false << other << ""
                                       << "hls/x.m3u8"
                                       << "";
        // The path is taken literally: "?" and "#" are encoded as %3F and %23 and do not start a
        // query or a fragment.
        QTest::newRow("query and fragment stay in the path") << false << other << ""
                                                             << "/a?b#c"
                                                             << "http://101.krv.invalid:%1/a%3Fb%23c";
    }
    void streamAddresses()
    {
        QFETCH(bool, fixedAddress);
        QFETCH(QString, account);
        QFETCH(QString, stationId);
        QFETCH(QString, hlsPath);
        QFETCH(QString, expected);
        Rig rig(sim, QStringLiteral("101"), account);
        // Clears the fixed address that the rig took from the simulator, so the host has to be
        // built from the station number.
        if (!fixedAddress)
            rig.settings->setValue(QString::fromLatin1(platform::Settings::CameraAddress), QString());
        // The camera answers and streams, so whether it plays depends only on its address.
        const QVariantMap camera {{"name", "cam1"}, {"ping_status", true}, {"stream_status", true},
            {"hls_path", hlsPath}, {"station_id", stationId}};
        // arg() is skipped for an empty expectation, which has no %1 to fill and would only cause
        // a warning from Qt.
        const QString url = expected.isEmpty() ? QString() : expected.arg(sim->cameras()->port());
        QCOMPARE(rig.cameras->streamUrl(camera).toString(QUrl::FullyEncoded), url);
        rig.video->setCameraData(camera);
        QCOMPARE(bool(rig.player()), !url.isEmpty());
        rig.video->openOutside();
        // Opening outside follows the same rule as playing: the same address, or nothing when
        // there is none.
        QCOMPARE(rig.opener.opened, url.isEmpty() ? QList<QUrl>() : QList<QUrl> {QUrl(url)});
    }

    void streamPlayerAndNativeView()
    {
        Rig rig(sim, QStringLiteral("101"));
        QVERIFY(rig.load());
        FakeMediaPlayer *p = rig.player();
        QCOMPARE(p->kind(), platform::IMediaPlayer::Kind::Stream);
        // Loading has begun but the manifest has not arrived: the panel shows busy and play has
        // not been called. finishLoading() stands in for the arrival.
        QVERIFY(rig.video->busy());
        QCOMPARE(p->plays, 0);
        p->finishLoading(); // the manifest: play, busy off
        QCOMPARE(p->plays, 1);
        QVERIFY(!rig.video->busy());
        rig.video->pause();
        QCOMPARE(p->pauses, 1);

        // An iPhone plays the next camera in the native view, no busy indicator.
        rig.iOS = true;
        // Index 1 is cam3, the second entry of station 101's list. Changing the selection closes
        // the old player before the new one is checked, and the new one is of the native kind
        // because iOS is now true.
        rig.card->setSelectedIndex(1);
        QVERIFY(p->closed);
        FakeMediaPlayer *n = rig.player();
        QCOMPARE(n->kind(), platform::IMediaPlayer::Kind::NativeView);
        QVERIFY(n->autoPlay);
        QVERIFY(!rig.video->busy());
        QCOMPARE(n->loads, QList<QUrl> {QUrl(rig.streamUrl("101", "cam3"))});
    }

    void notStreamingUntilRestart()
    {
        Rig rig(sim, QStringLiteral("101"));
        QVERIFY(rig.load());
        rig.card->setSelectedIndex(4); // cam5: stream_status ""
        QVERIFY(rig.video->hasItem());
        QVERIFY(!rig.player());
        // A restart plays the camera even though its stream status is empty. It waits first: after
        // 300 ms there is no player yet, and after 450 ms in all there is one.
        rig.video->restart();
        platform::FrameTicker::instance().advance(300);
        QVERIFY(!rig.player());
        platform::FrameTicker::instance().advance(150);
        QVERIFY(rig.player());
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(rig.streamUrl("101", "cam5"))});

        // A restart still waiting when another camera is picked is dropped.
        rig.video->restart();
        // Picks cam12 while the restart of cam5 is still waiting. After 500 ms that wait would
        // have ended, so an old restart still alive would show up as a second open player.
        rig.card->setSelectedIndex(2);
        platform::FrameTicker::instance().advance(500);
        int open = 0;
        // Looks through the players made so far; an entry may be null by now, hence the test of
        // the pointer before it is read.
        for (const auto &p : rig.players->made)
            open += p && !p->closed;
        QCOMPARE(open, 1);
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(rig.streamUrl("101", "cam12"))});

        // One whose path points elsewhere is listed and never plays, restart or not.
        rig.card->setSelectedIndex(5);
        rig.video->restart();
        platform::FrameTicker::instance().advance(500);
        QVERIFY(!rig.player());
    }

    void clips()
    {
        Rig rig(sim, QStringLiteral("101"));
        const QString base = QStringLiteral("http://127.0.0.1:%1/clips/101-00010/").arg(sim->cameras()->port());
        const QStringList files {base + "1.ts", base + "2.ts", base + "3.ts"};
        rig.video->setCameraData(clip(files));
        FakeMediaPlayer *p = rig.player();
        QCOMPARE(p->kind(), platform::IMediaPlayer::Kind::NativeView);
        QCOMPARE(p->loads, QList<QUrl> {QUrl(files.at(0))});
        // The end of one file loads the next into the same player, so p stays valid and its list
        // of loads grows through the clip.
        p->finishFile();
        QCOMPARE(rig.video->currentPathNum(), 1);
        rig.video->openOutside(); // the file playing now
        QCOMPARE(rig.opener.opened, QList<QUrl> {QUrl(files.at(1))});
        p->finishFile();
        // The second call comes from the last file: the index stays at 2 and nothing is loaded, so
        // the clip does not start over.
        p->finishFile(); // after the last, nothing follows
        QCOMPARE(p->loads, (QList<QUrl> {QUrl(files.at(0)), QUrl(files.at(1)), QUrl(files.at(2))}));
        QCOMPARE(rig.video->currentPathNum(), 2);

        rig.video->restart();
        // The index returns to the first file at once, while the player comes back only after the
        // wait.
        QCOMPARE(rig.video->currentPathNum(), 0);
        platform::FrameTicker::instance().advance(450);
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(files.at(0))});

        // Only http(s) files are played or opened.
        rig.opener.opened.clear();
        // The first and third entries have schemes that are not played. The index still counts
        // them, so the only playable file, second in the list, gives currentPathNum 1.
        rig.video->setCameraData(clip({"file:///etc/passwd", files.at(2), "javascript:alert(1)"}));
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(files.at(2))});
        QCOMPARE(rig.video->currentPathNum(), 1);
        // What follows is not an http file, so it is passed over and the number of loads stays at
        // 1.
        rig.player()->finishFile();
        QCOMPARE(rig.player()->loads.size(), 1);
        rig.video->setCameraData(clip({"file:///etc/passwd"}));
        QVERIFY(!rig.player()); // nothing it may play: no player at all
        // The panel still holds the clip although it may play none of it, so having an item does
        // not imply having a player.
        QVERIFY(rig.video->hasItem());
        rig.video->openOutside();
        QVERIFY(rig.opener.opened.isEmpty());

        rig.video->destroy();
        QVERIFY(!rig.video->hasItem());
        // destroy() dropped the item, so there is nothing to restart, and no player appears even
        // after the full wait.
        rig.video->restart(); // no item: nothing
        platform::FrameTicker::instance().advance(450);
        QVERIFY(!rig.player());
    }

    void hideSteps()
    {
        Rig rig(sim, QStringLiteral("103"));
        QVERIFY(rig.load());
        QVERIFY(rig.card->promoVisible());
        rig.card->setVisible(false);
        QVERIFY(!rig.card->promoVisible());
        // Opened again elsewhere: the panel stays hidden until the next failure.
        rig.model->selectedLocation()->locationVO()->setId(QStringLiteral("101"));
        QVERIFY(rig.load());
        QVERIFY(!rig.card->promoVisible());
        QCOMPARE(rig.card->camerasListProvider().size(), 6);
        QVERIFY(rig.player());

        rig.card->setVisible(false);
        // Hiding the card empties the list, closes the player and clears the panel's item, so
        // showing it again without init() would find nothing.
        QVERIFY(rig.card->camerasListProvider().isEmpty());
        QVERIFY(!rig.player());
        QVERIFY(!rig.video->hasItem());

        // Hidden while the list is on its way: the request is cancelled, nothing arrives.
        rig.card->setVisible(true);
        rig.card->init();
        rig.card->setVisible(false);
        QVERIFY(!rig.card->isLoading());
        // Steps frames and handles events twenty times, giving a late reply the chance to arrive;
        // without this the checks below would pass simply because they ran too early.
        for (int i = 0; i < 20; ++i) {
            platform::FrameTicker::instance().step();
            QCoreApplication::processEvents();
        }
        QVERIFY(rig.card->camerasListProvider().isEmpty());
        QVERIFY(!rig.player());
    }

    // Tried as a store manager would, on the card's look at phone and tablet size: open the
    // cameras, switch, restart, open outside; and the promotion panel.
    void onScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(540, 960);
        QTest::newRow("tablet") << QSize(1280, 800);
    }
    void onScreen()
    {
        QFETCH(QSize, size);
        const QString form = QString::fromLatin1(QTest::currentDataTag());
        lwtest::QmlTestWindow w(size);
        auto *card = w.create<KRVLiveCard>(QByteArray("LU.KRVLiveCard { width: ") + QByteArray::number(size.width())
            + "; height: " + QByteArray::number(size.height()) + " }");
        QVERIFY(card && card->videoGroup());
        Rig rig(sim, QStringLiteral("101"));
        // Swaps the rig's plain card for the one made in the window, so services, player and
        // opener now act on what is on screen.
        rig.use(card);
        QVERIFY(rig.load());
        QVERIFY(w.waitForFrame());
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(rig.streamUrl("101", "cam0"))});
        // Ends the loading first, so that the picture is taken without the busy indicator.
        rig.player()->finishLoading();
        save(w.window(), "krv-live-" + form);

        tap(w, row(card, QStringLiteral("3")));
        QCOMPARE(card->selectedIndex(), 1);
        QCOMPARE(rig.player()->loads, QList<QUrl> {QUrl(rig.streamUrl("101", "cam3"))});
        tap(w, row(card, QStringLiteral("5"))); // not streaming: listed, nothing plays
        QVERIFY(!rig.player());
        save(w.window(), "krv-live-not-streaming-" + form);
        tap(w, part(card, QStringLiteral("restartButton")));
        platform::FrameTicker::instance().advance(450);
        QVERIFY(rig.player());
        tap(w, part(card, QStringLiteral("openOutsideButton")));
        QCOMPARE(rig.opener.opened, QList<QUrl> {QUrl(rig.streamUrl("101", "cam5"))});
        tap(w, part(card, QStringLiteral("backButton")));
        // The back button does not hide the card at once; it takes some frames, which have to be
        // stepped by hand while waiting.
        QVERIFY(QTest::qWaitFor([&] {
            platform::FrameTicker::instance().step();
            return !card->isVisible();
        }));
        QVERIFY(card->camerasListProvider().isEmpty());

        rig.model->selectedLocation()->locationVO()->setId(QStringLiteral("103"));
        QVERIFY(rig.load());
        QVERIFY(card->promoVisible());
        QVERIFY(part(card, QStringLiteral("krvPromoGroup"))->isVisible());
        QVERIFY(w.waitForFrame());
        save(w.window(), "krv-live-promo-" + form);
        // Locals are destroyed in reverse order, so the rig and its services would go before the
        // window that holds the card. Deleting the card here makes sure that it never outlives the
        // services it uses.
        delete card;
    }

    void rowLabels_data()
    {
        QTest::addColumn<QVariant>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("camera");
        // The first four rows vary ping_status between true, 1 and an empty string; neither the
        // label nor the row being a camera depends on it.
        QTest::newRow("cam0") << QVariant(QVariantMap {{"name", "cam0"}, {"ping_status", true}}) << "All" << true;
        QTest::newRow("cam12") << QVariant(QVariantMap {{"name", "cam12"}, {"ping_status", 1}}) << "12" << true;
        QTest::newRow("front") << QVariant(QVariantMap {{"name", "front"}, {"ping_status", ""}}) << "front" << true;
        QTest::newRow("mycam2") << QVariant(QVariantMap {{"name", "mycam2"}, {"ping_status", true}}) << "my2" << true;
        // A clip is labelled with its "num" and is not a camera. A row without data, below, has an
        // empty label and is no camera either.
        QTest::newRow("clip") << QVariant(QVariantMap {{"num", "3"}, {"paths", QStringList()}}) << "3" << false;
        QTest::newRow("none") << QVariant() << "" << false;
    }
    void rowLabels()
    {
        QFETCH(QVariant, row);
        QFETCH(QString, label);
        QFETCH(bool, camera);
        CameraItemRenderer r;
        QSignalSpy selected(&r, &CameraItemRenderer::selectedChanged);
        r.setRowData(row);
        QCOMPARE(r.labelText(), label);
        QCOMPARE(r.isCamera(), camera);
        // Setting the data alone leaves the row unselected, and setSelected() then changes the
        // state with a single signal.
        QCOMPARE(r.rowState(), QStringLiteral("normal"));
        r.setSelected(true);
        QCOMPARE(r.rowState(), QStringLiteral("selected"));
        QCOMPARE(selected.size(), 1);
    }
};

LW_TEST_MAIN(TestKRVLiveCard)
#include "tst_krvlivecard.moc"

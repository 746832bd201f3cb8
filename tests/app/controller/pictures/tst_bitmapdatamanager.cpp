// Picture capture through a fake device: one request at a time, permissions, the file browser,
// cancels that call nobody, URL loads without credentials, and the orientation put back 1 s later.
#include "TestSupport.h"

#include "app/controller/pictures/BitmapDataManager.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "brenlo/model/async/OperationToken.h"
#include "platform/device/DeviceServices.h"
#include "platform/media/PictureDevice.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QTemporaryDir>

using namespace ledgerwick;

namespace {

// Stands in for the device: a launch or browse call counts itself and stores its handlers without
// calling them, so a request stays open until the test ends it through deliver(), choose() or
// cancel(). This gives each test control over when a capture finishes and with what.
class FakeDevice : public platform::PictureDevice
{
public:
    // By default there is a camera but no gallery, so getFromFolder() goes to the file browser
    // unless a test switches the gallery on.
    bool camera = true, gallery = false;
    bool cameraAllowed = true, galleryAllowed = true;
    // Asking for a permission only records it here. Nothing is granted by the request; a test
    // grants by setting the two flags above.
    QList<Permission> asked;
    int cameraLaunches = 0, galleryOpens = 0, browses = 0;
    QString filterName;
    QStringList patterns;
    // Camera and gallery share this one handler, and a later launch overwrites it. It is filled
    // only between a launch and stopListening(), so deliver() needs an open request.
    MediaHandler done;
    std::function<void(const QString &)> fileDone;
    CancelHandler cancelled;

    bool hasCamera() const override { return camera; }
    bool hasGallery() const override { return gallery; }
    bool permissionGranted(Permission p) const override
    {
        return p == Permission::Camera ? cameraAllowed : galleryAllowed;
    }
    void requestPermission(Permission p) override { asked.append(p); }
    void launchCamera(MediaHandler d, CancelHandler c) override
    {
        ++cameraLaunches;
        done = std::move(d);
        cancelled = std::move(c);
    }
    void openGallery(MediaHandler d, CancelHandler c) override
    {
        ++galleryOpens;
        done = std::move(d);
        cancelled = std::move(c);
    }
    void browseFiles(
        const QString &name, const QStringList &p, std::function<void(const QString &)> d, CancelHandler c) override
    {
        ++browses;
        filterName = name;
        patterns = p;
        fileDone = std::move(d);
        cancelled = std::move(c);
    }
    // Copies: the manager stops listening from inside the callback.
    void deliver(const QUrl &url)
    {
        auto d = done;
        d(url);
    }
    void choose(const QString &path)
    {
        // stopListening() empties fileDone while the call is still running; the local copy keeps
        // the closure and its captures alive until it returns. Calling choose() with no browse
        // open would throw, as an empty std::function does.
        auto d = fileDone;
        d(path);
    }
    void cancel()
    {
        auto c = cancelled;
        c();
    }
    // Drops all three handlers, whichever kind of request was open, so nothing from the finished
    // request can be called through the device again.
    void stopListening() override
    {
        done = {};
        fileDone = {};
        cancelled = {};
    }
};

// Counts rather than flags, so that a token settling twice, or both ways, shows up in the
// comparisons.
struct Outcome
{
    int results = 0, faults = 0;
    QImage image;
    QVariant fault;
};

// The callbacks hold a reference to the outcome, so it has to live until the token can no longer
// settle.
void watch(brenlo::OperationToken *token, Outcome &o)
{
    token->onResult([&o](const QVariant &v) {
        ++o.results;
        // A value that is not an image converts to a null QImage, which the size checks then
        // reject.
        o.image = v.value<QImage>();
    });
    token->onFault([&o](const QVariant &v) {
        ++o.faults;
        o.fault = v;
    });
}

} // namespace

// Runs the manager on a hand-driven clock: frames pass only when a test steps or advances the
// ticker, which makes the delayed orientation change testable without real waiting.
class TestBitmapDataManager : public QObject
{
    Q_OBJECT

    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    QTemporaryDir dir;
    QString picturePath;
    // One simulated server serves all the tests, so its request log carries over from one to the
    // next unless a test clears it.
    std::unique_ptr<lwtest::SimFixture> sim;

    // Steps one frame per poll while qWaitFor() keeps the event loop running, for up to 10 s. On a
    // timeout QVERIFY returns from this helper alone; the failure is recorded and the calling test
    // goes on to its own comparisons.
    void settle(const std::function<bool()> &until)
    {
        QVERIFY(QTest::qWaitFor(
            [&] {
                ticker.step();
                return until();
            },
            10000));
    }

private slots:
    void initTestCase()
    {
        picturePath = dir.filePath("shot.png");
        // Width and height differ, so the 6 x 4 size check also catches swapped sides.
        QImage image(6, 4, QImage::Format_ARGB32);
        image.fill(QColor(1, 2, 3));
        QVERIFY(image.save(picturePath));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
        // The device services are a singleton. orientationReset() expects an empty aspect ratio
        // before the delay is over, although the row before it ended in portrait or landscape.
        platform::DeviceServices::instance().resetOverrides();
    }
    void cleanup()
    {
        ticker.setManual(false);
        platform::DeviceServices::instance().resetOverrides();
    }

    // Two quick presses launch the camera once and share the token; a gallery press meanwhile too.
    void oneRequestAtATime()
    {
        Model model(nullptr);
        FakeDevice device;
        // Declared after the model and the device it points to, so it is destroyed before them.
        BitmapDataManager manager(&model, &device);
        brenlo::OperationToken *first = manager.getFromCamera();
        QCOMPARE(manager.getFromCamera(), first);
        QCOMPARE(manager.getFromFolder(), first);
        // A pending request absorbs a URL request too: the address is ignored and the shared token
        // later brings the camera's 6 x 4 picture.
        QCOMPARE(manager.getFromUrl("https://example.invalid/x.png"), first);
        QCOMPARE(device.cameraLaunches, 1);
        QCOMPARE(device.browses, 0);
        Outcome o;
        watch(first, o);
        device.deliver(QUrl::fromLocalFile(picturePath));
        settle([&] { return o.results > 0; });
        QCOMPARE(o.image.size(), QSize(6, 4));
        QVERIFY(!manager.isPending());
    }

    // Refusals fail at once with `true` and start nothing: no camera, a permission being asked for.
    void refusals_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("fromCamera");
        QTest::addColumn<int>("permissionsAsked");
        // Permission is granted here, so the missing camera alone causes the refusal and nothing
        // is asked.
        QTest::newRow("no camera") << false << false << true << true << 0;
        QTest::newRow("camera not allowed") << true << false << false << true << 1;
        // The gallery has to be present: without one getFromFolder() would open the file browser
        // instead of asking for this permission.
        QTest::newRow("gallery not allowed") << true << true << false << false << 1;
    }
    void refusals()
    {
        QFETCH(bool, camera);
        QFETCH(bool, gallery);
        QFETCH(bool, allowed);
        QFETCH(bool, fromCamera);
        QFETCH(int, permissionsAsked);
        Model model(nullptr);
        FakeDevice device;
        device.camera = camera;
        device.gallery = gallery;
        device.cameraAllowed = device.galleryAllowed = allowed;
        BitmapDataManager manager(&model, &device);
        brenlo::OperationToken *token = fromCamera ? manager.getFromCamera() : manager.getFromFolder();
        // Checked without stepping the ticker: the token is already failed when the call returns.
        QVERIFY(token->completedFault());
        QCOMPARE(token->fault(), QVariant(true));
        QCOMPARE(device.asked.size(), permissionsAsked);
        QCOMPARE(device.cameraLaunches + device.galleryOpens, 0);
        QVERIFY(!manager.isPending());
        // Granted afterwards: the next press captures.
        device.cameraAllowed = device.galleryAllowed = true;
        // The "no camera" row stops here, since a granted permission does not supply a camera.
        if (camera) {
            // An uncompleted token shows that a new request began and the failed one was not
            // handed out again.
            QVERIFY(!(fromCamera ? manager.getFromCamera() : manager.getFromFolder())->completed());
            QCOMPARE(device.cameraLaunches + device.galleryOpens, 1);
        }
    }

    // Without a gallery: a file browser for "Images" (*.jpeg, *.jpg, *.png); a folder or a missing
    // file is a cancel that calls nobody, and the next request works at once.
    void fileBrowser_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("a picture") << "shot.png" << true;
        // "." resolves to the temporary directory itself, which exists but is no file. "gone.jpg"
        // fits the name patterns, so only its absence can turn it down.
        QTest::newRow("a folder") << "." << false;
        QTest::newRow("a missing file") << "gone.jpg" << false;
        QTest::newRow("the browser's cancel") << QString() << false;
    }
    void fileBrowser()
    {
        QFETCH(QString, choice);
        QFETCH(bool, delivered);
        Model model(nullptr);
        FakeDevice device;
        BitmapDataManager manager(&model, &device);
        Outcome o;
        watch(manager.getFromFolder(), o);
        QCOMPARE(device.browses, 1);
        QCOMPARE(device.filterName, QStringLiteral("Images"));
        QCOMPARE(device.patterns, (QStringList {"*.jpeg", "*.jpg", "*.png"}));
        // The null string marks the row that cancels in the browser; the other rows choose a path.
        if (choice.isNull())
            device.cancel();
        else
            device.choose(dir.filePath(choice));
        // Three frames give an unwanted result or fault the chance to arrive before the counts are
        // compared with zero.
        ticker.step(3);
        if (delivered)
            settle([&] { return o.results > 0; });
        QCOMPARE(o.results, delivered ? 1 : 0);
        QCOMPARE(o.faults, 0);
        QVERIFY(!manager.isPending());
        // The slot is free again after each ending: the camera starts, and its token stays open
        // because the fake camera waits.
        QVERIFY(!manager.getFromCamera()->completed());
        QCOMPARE(device.cameraLaunches, 1);
    }

    // A camera cancel, a delivery and a URL load each put the orientation back one second later.
    void orientationReset_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("cancel, phone") << "cancel" << false;
        QTest::newRow("delivery, tablet") << "deliver" << true;
        QTest::newRow("url load, phone") << "url" << false;
        // The file does not exist, so the delivery ends in a fault; the orientation has to come
        // back after that as well.
        QTest::newRow("unreadable picture, tablet") << "unreadable" << true;
    }
    void orientationReset()
    {
        QFETCH(QString, ending);
        QFETCH(bool, tablet);
        Model model(nullptr);
        model.setFormFactor(new FormFactor(tablet ? QStringLiteral("tablet") : QStringLiteral("phone"), &model));
        FakeDevice device;
        BitmapDataManager manager(&model, &device);
        Outcome o;
        if (ending == "url") {
            watch(manager.getFromUrl(sim->baseUrl() + "/images/items/000123.jpg"), o);
            // Waiting for either outcome lets a failed load end the wait at once instead of
            // running into the timeout.
            settle([&] { return o.results + o.faults > 0; });
        } else {
            watch(manager.getFromCamera(), o);
            if (ending == "cancel")
                device.cancel();
            else
                device.deliver(QUrl::fromLocalFile(ending == "deliver" ? picturePath : dir.filePath("none.jpg")));
            ticker.step(2);
        }
        // The "||" binds tighter than "?:", so cancel gives 0 results and 0 faults, unreadable 0
        // and 1, and the other two endings 1 and 0.
        QCOMPARE(o.results, ending == "cancel" || ending == "unreadable" ? 0 : 1);
        QCOMPARE(o.faults, ending == "unreadable" ? 1 : 0);
        auto &stage = platform::DeviceServices::instance();
        // Still unset: the request is over, but the delay is not.
        QCOMPARE(stage.aspectRatio(), QString());
        // The extra 20 ms take the clock past the due moment instead of just onto it.
        ticker.advance(BitmapDataManager::OrientationResetMs + 20);
        QCOMPARE(stage.aspectRatio(), QString::fromLatin1(tablet ? "landscape" : "portrait"));
    }

    // URLs: an empty one fails at once; a web address is fetched without any token; 404 is a fault.
    void urls()
    {
        Model model(nullptr);
        FakeDevice device;
        BitmapDataManager manager(&model, &device);
        // orientationReset() loads the same picture from this shared server, and its request would
        // otherwise be counted below.
        sim->server().clearRequests();
        // Blanks count as empty. Each failure leaves the manager idle, so the next call is judged
        // by its own address.
        for (const QString &empty : {QString(), QStringLiteral("  ")}) {
            brenlo::OperationToken *t = manager.getFromUrl(empty);
            QVERIFY(t->completedFault());
            QVERIFY(!manager.isPending());
        }
        Outcome ok, missing;
        watch(manager.getFromUrl(sim->baseUrl() + "/images/items/000123.jpg"), ok);
        // The first load has to be over before the next begins, or getFromUrl() would return the
        // first token again.
        settle([&] { return ok.results + ok.faults > 0; });
        QCOMPARE(ok.image.size(), QSize(240, 240));
        const auto received = sim->server().requestsTo("/images/items/000123.jpg");
        QCOMPARE(received.size(), 1);
        QVERIFY(!received[0].hasHeader("Authorization"));
        watch(manager.getFromUrl(sim->baseUrl() + "/images/items/missing-1.jpg"), missing);
        settle([&] { return missing.results + missing.faults > 0; });
        QCOMPARE(missing.faults, 1);
        QVERIFY(!manager.isPending());
    }
};

LW_TEST_MAIN(TestBitmapDataManager)
#include "tst_bitmapdatamanager.moc"

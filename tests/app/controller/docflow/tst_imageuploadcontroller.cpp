// The picture upload queue against the simulated back office: what a pass offers, uploads, ages
// and counts, when the next pass comes, and the queue file itself.
#include "TestSupport.h"

#include "routes/DocflowBook.h"
#include "routes/LegacyMethods.h"
#include "app/controller/docflow/ImageUploadController.h"
#include "app/controller/pictures/ImageQueueFile.h"
#include "app/events/ImageEvent.h"
#include "app/utils/Base64.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/media/JpegEncoder.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace ledgerwick;

namespace {

const QString ListPath = QStringLiteral("/app.php/docflow/draft/uncompleted");
const QString UploadPath = QStringLiteral("/app.php/docflow/image/complete");
const QDateTime Now(QDate(2026, 12, 20), QTime(12, 0));

QString draft(int n)
{
    return QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    QRandomGenerator g(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xff000000 | g.bounded(0x1000000));
    return image;
}

struct Rig
{
    lwtest::SimFixture sim;
    QTemporaryDir dir;
    platform::MessageBus bus;
    brenlo::Service service;
    std::unique_ptr<ImageUploadController> upload;
    QString user = QStringLiteral("email-demo");
    QDateTime now = Now;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    Rig()
    {
        ticker.reset();
        ticker.setManual(true);
        platform::DeviceServices::instance().setReachabilityOverride(true);
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        signIn(sim->demoEmail());
        upload = std::make_unique<ImageUploadController>(&service, &bus);
        upload->setQueueRoot(dir.path() + "/imagesQueue");
        upload->setUser([this] { return user; });
        upload->setClock([this] { return now; });
    }
    ~Rig()
    {
        service.cancelAll();
        upload.reset();
        ticker.setManual(false);
        platform::DeviceServices::instance().resetOverrides();
        platform::JpegEncoder::setAvailableOverride(std::nullopt);
    }
    void signIn(const QString &email) { service.setAuthorizationToken(sim->issueToken(email)); }
    QString account() { return sim::accountOfEmail(sim.server(), sim->demoEmail()); }
    QString folder() const { return upload->queueFolder(user); }
    QString file(const QString &id) const { return folder() + u'/' + id; }

    /** Queues a picture aged `days` (none: no date), waiting at the back office when `waiting`. */
    void queue(const QString &id, std::optional<double> days, bool waiting, QImage image = {})
    {
        if (image.isNull()) {
            image = QImage(3, 2, QImage::Format_ARGB32);
            image.fill(QColor(10, 20, 30, 200));
        }
        const QDateTime was = now;
        now = days ? Now.addSecs(qint64(-*days * 86400)) : QDateTime();
        QVERIFY(upload->enqueue(user, id, image));
        now = was;
        if (waiting)
            sim::DocflowBook::addDraft(sim.server(), id, account(), "/images/docflow/x/" + id + ".jpg");
    }
    /** Steps frames until no pass runs and nothing is queued. */
    void settle()
    {
        QVERIFY(QTest::qWaitFor(
            [this] {
                ticker.step();
                return !upload->isPassRunning() && service.queue().isEmpty();
            },
            10000));
        ticker.step();
    }
    int lists() { return int(sim->requestsTo(ListPath).size()); }
    QStringList offered(int i)
    {
        return sim->requestsTo(ListPath).at(i).form().queryItemValue("drafts", QUrl::FullyDecoded).split(',');
    }
    QStringList uploads()
    {
        QStringList out;
        for (const auto &r : sim->requestsTo(UploadPath))
            out << r.form().queryItemValue("draft_id", QUrl::FullyDecoded);
        return out;
    }
};

} // namespace

class TestImageUploadController : public QObject
{
    Q_OBJECT

private slots:
    // Nothing to offer, or no network: no request; the timer brings the next pass.
    void nothingSent_data()
    {
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("online");
        QTest::newRow("no folder") << false << 0 << true;
        QTest::newRow("empty folder") << true << 0 << true;
        QTest::newRow("offline") << true << 2 << false;
    }
    void nothingSent()
    {
        QFETCH(bool, makeFolder);
        QFETCH(int, files);
        QFETCH(bool, online);
        Rig rig;
        if (makeFolder)
            QVERIFY(QDir().mkpath(rig.folder()));
        for (int i = 0; i < files; ++i)
            rig.queue(draft(i), 1, true);
        platform::DeviceServices::instance().setReachabilityOverride(online);
        rig.upload->startUploadProcess();
        rig.ticker.advance(ImageUploadController::UploadIntervalMs);
        rig.settle();
        QCOMPARE(rig.lists(), 0);
        QCOMPARE(rig.upload->getNumFilesInQueue(), files);
        QVERIFY(rig.upload->isTimerRunning());
        // The next pass ten seconds later, not before.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        rig.ticker.advance(ImageUploadController::UploadIntervalMs - 100);
        QCOMPARE(rig.lists(), 0);
        rig.ticker.advance(200);
        rig.settle();
        QCOMPARE(rig.lists() > 0, files > 0);
    }

    // Files the back office no longer lists go one second after the pass once older than seven
    // days (either way) or undated; a listed old one is uploaded, never aged out.
    void ageing_data()
    {
        QTest::addColumn<QVariant>("days"); // null: no date
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("unlisted, 8 days") << QVariant(8.0) << false << false << false;
        QTest::newRow("unlisted, 6 days") << QVariant(6.0) << false << true << false;
        QTest::newRow("unlisted, no date") << QVariant() << false << false << false;
        QTest::newRow("unlisted, 8 days ahead") << QVariant(-8.0) << false << false << false;
        QTest::newRow("listed, 8 days") << QVariant(8.0) << true << false << true;
    }
    void ageing()
    {
        QFETCH(QVariant, days);
        QFETCH(bool, listed);
        QFETCH(bool, kept);
        QFETCH(bool, uploaded);
        Rig rig;
        rig.queue(draft(1), days.isNull() ? std::nullopt : std::optional<double>(days.toDouble()), listed);
        rig.upload->startUpload();
        rig.settle();
        QCOMPARE(rig.uploads(), uploaded ? QStringList {draft(1)} : QStringList());
        if (!uploaded) {
            QVERIFY(QFile::exists(rig.file(draft(1))));
            QCOMPARE(rig.upload->getNumFilesInQueue(), 1);
        }
        rig.ticker.advance(ImageUploadController::StaleDeleteDelayMs + 20);
        rig.settle();
        QCOMPARE(QFile::exists(rig.file(draft(1))), kept);
        QCOMPARE(rig.upload->getNumFilesInQueue(), kept ? 1 : 0);
    }

    // The upload reply: true or 1 confirms (file gone, next pass at once); false or nothing keeps
    // the file for the pass ten seconds later, which offers the same draft.
    void replies_data()
    {
        QTest::addColumn<QVariant>("value"); // null: the simulator's own answer
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("true") << QVariant() << true;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("nothing confirmed") << QVariant(QString()) << false;
    }
    void replies()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, confirmed);
        Rig rig;
        rig.queue(draft(1), 1, true);
        if (!value.isNull()) {
            QCborMap m;
            if (value.typeId() != QMetaType::QString)
                m.insert(draft(1), QCborValue::fromVariant(value));
            rig.sim->script(UploadPath, sim::SimReply::envelope(m));
        }
        rig.upload->startUploadProcess();
        rig.upload->startUpload();
        rig.settle();
        QCOMPARE(rig.uploads(), QStringList {draft(1)});
        QCOMPARE(QFile::exists(rig.file(draft(1))), !confirmed);
        QCOMPARE(rig.upload->getNumFilesInQueue(), confirmed ? 0 : 1);
        QVERIFY(rig.upload->isTimerRunning());
        rig.ticker.advance(ImageUploadController::UploadIntervalMs + 20);
        rig.settle();
        QCOMPARE(rig.uploads().size(), confirmed ? 1 : 2);
        if (!confirmed)
            QCOMPARE(rig.uploads().last(), draft(1));
    }

    // After a confirmed upload the next waiting picture follows at once, without the timer.
    void drainsAtOnce()
    {
        Rig rig;
        for (int i = 1; i <= 3; ++i)
            rig.queue(draft(i), 1, true);
        rig.upload->startUpload();
        rig.settle();
        QCOMPARE(rig.uploads(), (QStringList {draft(1), draft(2), draft(3)}));
        QCOMPARE(rig.lists(), 3); // the fourth pass finds the folder empty
        QCOMPARE(rig.offered(0), (QStringList {draft(1), draft(2), draft(3)}));
        QCOMPARE(rig.upload->getNumFilesInQueue(), 0);
        QCOMPARE(sim::DocflowBook::uploaded(rig.sim.server()).size(), 3);
    }

    // "startUpload" during a pass runs one pass after it, never a second one beside it.
    void startUploadMidPass()
    {
        Rig rig;
        rig.queue(draft(1), 1, true);
        rig.sim->script(UploadPath, sim::SimReply::envelope(QCborMap()), 2);
        rig.upload->startUpload();
        QVERIFY(rig.upload->isPassRunning());
        QSignalSpy ended(rig.upload.get(), &ImageUploadController::passEnded);
        rig.bus.dispatch(ImageEvent(ImageEvent::START_UPLOAD));
        rig.bus.dispatch(ImageEvent(ImageEvent::START_UPLOAD));
        QCOMPARE(ended.size(), 0);
        rig.settle();
        QCOMPARE(ended.size(), 2);
        QCOMPARE(rig.lists(), 2);
        QCOMPARE(rig.uploads(), (QStringList {draft(1), draft(1)}));
    }

    // Each user's queue is their own: the signed-in user's files alone are offered and counted.
    void twoUsers()
    {
        Rig rig;
        rig.user = QStringLiteral("email-other");
        rig.queue(draft(7), 1, false);
        rig.queue(draft(8), 30, false);
        const QString otherFolder = rig.folder();
        rig.user = QStringLiteral("email-demo");
        rig.queue(draft(1), 1, true);
        QVERIFY(otherFolder != rig.folder());
        rig.upload->startUpload();
        rig.settle();
        rig.ticker.advance(ImageUploadController::StaleDeleteDelayMs + 20);
        rig.settle();
        QCOMPARE(rig.offered(0), QStringList {draft(1)});
        QCOMPARE(rig.upload->getNumFilesInQueue(), 0);
        // The other user's stale file is not aged out by this user's pass.
        QCOMPARE(QDir(otherFolder).entryList(QDir::Files).size(), 2);
    }

    // A sign-out cancels the request: the pass ends and the timer brings the next one.
    void signOutMidPass()
    {
        Rig rig;
        rig.queue(draft(1), 1, true);
        rig.sim->setDelay(300);
        rig.upload->startUploadProcess();
        rig.upload->startUpload();
        QVERIFY(QTest::qWaitFor(
            [&] {
                rig.ticker.step();
                return rig.sim->requestsTo(ListPath).size() == 1;
            },
            5000));
        rig.service.cancelAll();
        QVERIFY(!rig.upload->isPassRunning());
        QVERIFY(rig.upload->isTimerRunning());
        rig.sim->setDelay(0);
        rig.ticker.advance(ImageUploadController::UploadIntervalMs + 20);
        rig.settle();
        QCOMPARE(rig.uploads(), QStringList {draft(1)});
        QVERIFY(!QFile::exists(rig.file(draft(1))));
    }

    // A listed record that does not read is passed over for the next one, and kept.
    void damagedFirstRecord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a record") << QByteArray("garbage");
        QTest::newRow("pixels cut short") << QByteArray("cut");
    }
    void damagedFirstRecord()
    {
        QFETCH(QByteArray, content);
        Rig rig;
        rig.queue(draft(1), 1, true);
        rig.queue(draft(2), 1, true);
        QFile f(rig.file(draft(1)));
        if (content == "cut") {
            QVERIFY(f.resize(f.size() - 4));
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
            f.close();
        }
        rig.sim->script(UploadPath, [] {
            QCborMap m;
            m.insert(draft(2), true);
            return sim::SimReply::envelope(m);
        }());
        rig.upload->startUpload();
        rig.settle();
        QCOMPARE(rig.uploads().first(), draft(2));
        QVERIFY(QFile::exists(rig.file(draft(1))));
        QVERIFY(!QFile::exists(rig.file(draft(2))));
    }

    // The Base64 text reaches the back office whole: "+", "/" and "=" are escaped by the form.
    void base64Intact()
    {
        Rig rig;
        const QImage picture = noise(64, 48);
        rig.queue(draft(1), 1, true, picture);
        rig.upload->startUpload();
        rig.settle();
        const QByteArray expected = *platform::JpegEncoder::encode(picture, ImageUploadController::Quality);
        const QString text = Base64::encode(expected);
        QVERIFY(text.contains('+') && text.contains('/'));
        const QByteArray raw = rig.sim->requestsTo(UploadPath).first().body;
        QVERIFY(!raw.contains('+') || raw.contains("%2B"));
        QCOMPARE(sim::DocflowBook::uploaded(rig.sim.server()).value(draft(1)).toByteArray(), expected);
    }

    // No JPEG encoder: the pass ends with the timer, the file stays.
    void noEncoder()
    {
        Rig rig;
        rig.queue(draft(1), 1, true);
        platform::JpegEncoder::setAvailableOverride(false);
        rig.upload->startUploadProcess();
        rig.upload->startUpload();
        rig.settle();
        QCOMPARE(rig.uploads(), QStringList());
        QVERIFY(QFile::exists(rig.file(draft(1))));
        QVERIFY(rig.upload->isTimerRunning());
    }

    // The queue file: pixels as alpha, red, green, blue bytes, and back; the header alone.
    void argbRoundTrip()
    {
        QTemporaryDir dir;
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x80));
        image.setPixel(1, 0, qRgba(0xff, 0x00, 0x7f, 0x00));
        QCOMPARE(ImageQueueFile::argbBytes(image), QByteArray::fromHex("8011223300ff007f"));
        const QString path = dir.path() + "/q/" + draft(1);
        QVERIFY(ImageQueueFile::write(path, draft(1), image, Now));
        const auto header = ImageQueueFile::readHeader(path);
        QVERIFY(header);
        QCOMPARE(header->imageId, draft(1));
        QCOMPARE(header->dateScanned, Now);
        QCOMPARE(QSize(header->width, header->height), QSize(2, 1));
        const auto record = ImageQueueFile::read(path);
        QVERIFY(record);
        QCOMPARE(ImageQueueFile::fromArgbBytes(record->imageByteArray, 2, 1), image);
        QVERIFY(ImageQueueFile::fromArgbBytes(record->imageByteArray, 3, 1).isNull());
        // A premultiplied picture comes back with the same colours.
        const QImage pm = noise(5, 4).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(ImageQueueFile::fromArgbBytes(ImageQueueFile::argbBytes(pm), 5, 4),
            pm.convertToFormat(QImage::Format_ARGB32));
    }
};

LW_TEST_MAIN(TestImageUploadController)
#include "tst_imageuploadcontroller.moc"

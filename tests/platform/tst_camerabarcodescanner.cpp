// The Qt camera scanner without a camera: frames handed to its video sink are decoded on its pool,
// one at a time, and the first code ends a single-result scan; the decoder on whole frames.
#include "TestSupport.h"

#include "app/BarCode/UPC.h"
#include "platform/scanner/CameraBarcodeScanner.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

using ledgerwick::UPC;

namespace {

/** Frames come from the test's sink; no camera is opened. */
class FramesOnlyScanner : public platform::CameraBarcodeScanner
{
public:
    using platform::CameraBarcodeScanner::CameraBarcodeScanner;

protected:
    bool openCamera(const Options &) override { return true; }
};

QImage cameraFrame(const QString &code, double scale = 3)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(120, 128, 110));
    if (!code.isEmpty()) {
        QPainter p(&frame);
        p.fillRect(QRect(200, 200, 880, 320), Qt::white);
        p.translate(260, 240);
        p.scale(scale, 3);
        UPC::drawSymbol(p, code, 70, true);
    }
    return frame;
}

QVideoFrame videoFrame(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QVideoFrame f(QVideoFrameFormat(rgba.size(), QVideoFrameFormat::Format_RGBA8888));
    if (f.map(QVideoFrame::WriteOnly)) {
        for (int y = 0; y < rgba.height(); ++y)
            memcpy(f.bits(0) + y * f.bytesPerLine(0), rgba.constScanLine(y), size_t(rgba.width()) * 4);
        f.unmap();
    }
    return f;
}

platform::BarcodeScanner::Options scanOptions()
{
    platform::BarcodeScanner::Options o;
    o.heading = QStringLiteral("Scan Code");
    return o;
}

} // namespace

class TestCameraBarcodeScanner : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QImage>("frame");
        QTest::addColumn<QStringList>("symbologies");
        QTest::addColumn<QString>("text");
        QTest::newRow("UPC-A") << cameraFrame("036000291452") << QStringList() << "036000291452";
        QTest::newRow("UPC-A, 2x") << cameraFrame("012345678905", 2) << QStringList() << "012345678905";
        QTest::newRow("grey already") << cameraFrame("036000291452").convertToFormat(QImage::Format_Grayscale8)
                                      << QStringList() << "036000291452";
        QTest::newRow("nothing in the frame") << cameraFrame({}) << QStringList() << QString();
        QTest::newRow("QR only: no UPC") << cameraFrame("036000291452") << QStringList {"QR"} << QString();
        QTest::newRow("no image") << QImage() << QStringList() << QString();
    }
    void decode()
    {
        QFETCH(QImage, frame);
        QFETCH(QStringList, symbologies);
        QFETCH(QString, text);
        const QString got = platform::CameraBarcodeScanner::decode(frame, symbologies);
        QCOMPARE(got, text);
        QCOMPARE(got.isNull(), text.isNull());
    }

    // Frames while the screen is up: the first code ends the scan; frames after it are not looked at.
    void framesToACode()
    {
        FramesOnlyScanner scanner;
        QVideoSink sink;
        scanner.setVideoSink(&sink);
        QSignalSpy codes(&scanner, &platform::BarcodeScanner::codeFound);
        QSignalSpy started(&scanner, &platform::BarcodeScanner::scanStarted);
        QVERIFY(scanner.start(scanOptions()));
        QCOMPARE(started.count(), 1);
        QVERIFY(scanner.screenShown());
        // Each camera frame is a new one (a sink tells only of a frame that differs from the last).
        const QImage empty = cameraFrame({});
        const QImage coded = cameraFrame(QStringLiteral("036000291452"));
        // The pool's thread converts without a GPU, and says so once.
        QTest::ignoreMessage(QtWarningMsg, "QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion.");
        sink.setVideoFrame(videoFrame(empty));
        for (int i = 0; i < 5; ++i)
            sink.setVideoFrame(videoFrame(coded));
        // Frames that come while one is decoded are skipped: keep offering until one is taken.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (codes.isEmpty())
                    sink.setVideoFrame(videoFrame(coded));
                return !codes.isEmpty();
            },
            10000));
        QCOMPARE(codes.count(), 1);
        QCOMPARE(codes.at(0).at(0).toString(), QStringLiteral("036000291452"));
        QVERIFY(!scanner.screenShown());
        sink.setVideoFrame(videoFrame(coded));
        QCoreApplication::processEvents();
        QCOMPARE(codes.count(), 1);
    }

    // A scan that is cancelled reports cancel, and its screen goes.
    void cancel()
    {
        FramesOnlyScanner scanner;
        QSignalSpy cancelled(&scanner, &platform::BarcodeScanner::cancelled);
        QSignalSpy stopped(&scanner, &platform::BarcodeScanner::scanStopped);
        QVERIFY(scanner.start(scanOptions()));
        scanner.cancel();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(!scanner.screenShown());
        QVERIFY(scanner.start(scanOptions()));
        scanner.stop();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(cancelled.count(), 1);
    }
};

LW_TEST_MAIN(TestCameraBarcodeScanner)
#include "tst_camerabarcodescanner.moc"

// Barcode capture: the scan overlay over a fake camera scanner (no scanner, access undecided,
// refused, a code, an empty code, cancel, stop) and the keyboard-wedge capture fed by real key
// presses in an offscreen window.
#include "FakeBarcodeScanner.h"
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/BarCode/UPC.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeHardwareUtil.h"
#include "app/utils/ScanBarcodeUtil.h"
#include "app/views/barcode/ScanBarcodePanel.h"
#include "brenlo/components/core/MobileTextInput.h"
#include "platform/ticker/FrameTicker.h"

#include <QPainter>

using namespace ledgerwick;
using Auth = platform::BarcodeScanner::Authorization;

Q_DECLARE_METATYPE(Auth)

namespace {

QQuickItem *part(QQuickItem *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

} // namespace

class TestBarcodeCapture : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> w;
    lwtest::FakeBarcodeScanner *scanner = nullptr;
    ScanBarcodePanel *panel = nullptr;

    /** The panel as the shell holds it: over the whole window, hidden. */
    ScanBarcodePanel *makePanel(const char *type = "LU.ScanBarcodePanel")
    {
        auto *p = w->create<ScanBarcodePanel>(QByteArray(type) + " { anchors.fill: parent }");
        return p;
    }

private slots:
    void initTestCase() { qRegisterMetaType<ScanBarcodeEvent>(); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        w = std::make_unique<lwtest::QmlTestWindow>(QSize(480, 800));
        Localization::apply(QStringLiteral("en_US"), &w->engine());
        scanner = new lwtest::FakeBarcodeScanner(&w->context());
        w->context().add<platform::BarcodeScanner>(scanner);
        panel = makePanel();
        QVERIFY(panel);
    }
    void cleanup()
    {
        w.reset();
        platform::FrameTicker::instance().setManual(false);
    }

    // One show of the overlay per row, then what the fake camera does, then what is left.
    void overlay_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<Auth>("status");
        QTest::addColumn<QString>("then"); // "", "read <code>", "cancel", "stop"
        QTest::addColumn<bool>("screen"); // the scan screen came up
        QTest::addColumn<bool>("visibleAfter");
        QTest::addColumn<QString>("scanned"); // null: no "barcodeScanned"
        QTest::addColumn<bool>("denied");
        QTest::newRow("no scanner") << false << Auth::Authorised << "" << false << false << QString() << false;
        QTest::newRow("not determined") << true << Auth::NotDetermined << "" << false << false << QString() << false;
        QTest::newRow("should explain") << true << Auth::ShouldExplain << "" << false << false << QString() << false;
        QTest::newRow("denied") << true << Auth::Denied << "" << false << true << QString() << true;
        QTest::newRow("restricted") << true << Auth::Restricted << "" << false << true << QString() << true;
        QTest::newRow("unknown") << true << Auth::Unknown << "" << false << true << QString() << true;
        QTest::newRow("found") << true << Auth::Authorised << "read 036000291452" << true << false << "036000291452"
                               << false;
        QTest::newRow("found text") << true << Auth::Authorised << "read https://x.test/a b" << true << false
                                    << "https://x.test/a b" << false;
        QTest::newRow("empty code ignored")
            << true << Auth::Authorised << "read " << true << true << QString() << false;
        QTest::newRow("cancel") << true << Auth::Authorised << "cancel" << true << false << QString() << false;
        QTest::newRow("stop") << true << Auth::Authorised << "stop" << true << true << QString() << false;
    }
    void overlay()
    {
        QFETCH(bool, supported);
        QFETCH(Auth, status);
        QFETCH(QString, then);
        QFETCH(bool, screen);
        QFETCH(bool, visibleAfter);
        QFETCH(QString, scanned);
        QFETCH(bool, denied);
        scanner->supported = supported;
        scanner->status = status;
        QSignalSpy codes(panel, &ScanBarcodePanel::barcodeScanned);
        panel->setVisible(true);
        QCOMPARE(scanner->starts, screen ? 1 : 0);
        QCOMPARE(scanner->screenShown(), screen);
        QCOMPARE(scanner->accessRequests, status == Auth::NotDetermined || status == Auth::ShouldExplain ? 1 : 0);
        if (screen) {
            QCOMPARE(scanner->options().heading, QStringLiteral("Scan Code"));
            QCOMPARE(scanner->options().cancelLabel, QStringLiteral("CANCEL"));
            QCOMPARE(scanner->options().color, QColor(0x121212));
            QCOMPARE(scanner->options().textColor, QColor(0xFFFFFF));
            QVERIFY(scanner->options().symbologies.isEmpty());
            QCOMPARE(scanner->options().torch, platform::BarcodeScanner::Torch::Auto);
            QVERIFY(scanner->options().rearCamera);
            QVERIFY(scanner->options().singleResult);
            QVERIFY(part(panel, "scanScreen")->isVisible());
        }
        if (then.startsWith(QLatin1String("read")))
            scanner->read(then.mid(5));
        else if (then == QLatin1String("cancel"))
            QMetaObject::invokeMethod(part(panel, "scanScreen"), "cancel");
        else if (then == QLatin1String("stop"))
            scanner->stop();
        QCOMPARE(panel->isVisible(), visibleAfter);
        QCOMPARE(codes.count(), scanned.isNull() ? 0 : 1);
        if (!scanned.isNull())
            QCOMPARE(panel->lastBarcodeScanned(), scanned);
        QCOMPARE(panel->accessDenied(), denied);
        QQuickItem *notice = part(panel, "deniedNotice");
        QVERIFY(notice);
        QCOMPARE(notice->isVisible(), denied);
        if (denied) {
            QQuickItem *text = notice->childItems().value(0);
            QCOMPARE(text->property("text").toString(), QStringLiteral("Camera access is off. Tap to close."));
            if (const QByteArray dir = qgetenv("LW_SHOT_DIR"); !dir.isEmpty())
                w->window().grabWindow().save(QString::fromLocal8Bit(dir) + QStringLiteral("/scan-denied.png"));
        }
        if (then == QLatin1String("read 036000291452"))
            QVERIFY(!scanner->screenShown());
        if (visibleAfter) {
            // A further show while up starts nothing; a tap hides it without a code (over the scan
            // screen, its cancel button).
            panel->setVisible(true);
            QCOMPARE(scanner->starts, screen ? 1 : 0);
            if (scanner->screenShown()) {
                QQuickItem *cancel = part(panel, "cancelButton");
                QTest::mouseClick(&w->window(), Qt::LeftButton, {},
                    cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
            } else {
                QTest::mouseClick(&w->window(), Qt::LeftButton, {}, QPoint(20, 300));
            }
            QVERIFY(!panel->isVisible());
            QVERIFY(!panel->accessDenied());
            QVERIFY(!scanner->screenShown());
            QCOMPARE(codes.count(), 0);
            QVERIFY(!panel->util()->isScanning());
        }
    }

    // After the access request the overlay is gone; once allowed, the next show opens the scan screen.
    void accessGrantedAfterTheRequest()
    {
        scanner->status = Auth::NotDetermined;
        panel->setVisible(true);
        QVERIFY(!panel->isVisible());
        QCOMPARE(scanner->accessRequests, 1);
        scanner->status = Auth::Authorised;
        panel->setVisible(true);
        QVERIFY(panel->isVisible());
        QCOMPARE(scanner->starts, 1);
        scanner->read(QStringLiteral("012345678905"));
        QCOMPARE(panel->lastBarcodeScanned(), QStringLiteral("012345678905"));
        // The scan's subscriptions are gone with it: a later read reaches nobody.
        QSignalSpy codes(panel, &ScanBarcodePanel::barcodeScanned);
        scanner->read(QStringLiteral("999"));
        QCOMPARE(codes.count(), 0);
        QVERIFY(scanner->releases >= 1);
    }

    // Hiding the overlay while the scan screen is up ends that scan without a report.
    void hidingEndsTheScan()
    {
        panel->setVisible(true);
        QVERIFY(scanner->screenShown());
        QSignalSpy codes(panel, &ScanBarcodePanel::barcodeScanned);
        panel->setVisible(false);
        QVERIFY(!scanner->screenShown());
        QVERIFY(!panel->util()->isScanning());
        QCOMPARE(codes.count(), 0);
    }

    // The second overlay behaves the same; a QR scan asks for QR codes only.
    void secondOverlayAndQrScan()
    {
        auto *multi = makePanel("LU.MultiScanBarcodePanel");
        QVERIFY(multi);
        QSignalSpy codes(multi, &ScanBarcodePanel::barcodeScanned);
        multi->setVisible(true);
        scanner->read(QStringLiteral("96385074"));
        QCOMPARE(codes.count(), 1);
        QCOMPARE(multi->lastBarcodeScanned(), QStringLiteral("96385074"));
        QVERIFY(!multi->isVisible());

        ScanBarcodeUtil util(scanner);
        QSignalSpy done(&util, &ScanBarcodeUtil::complete);
        util.scanQRCode();
        QCOMPARE(scanner->options().symbologies, QStringList {QStringLiteral("QR")});
        scanner->cancel();
        QCOMPARE(done.count(), 1);
        const auto event = done.at(0).at(0).value<ScanBarcodeEvent>();
        QCOMPARE(event.type, ScanBarcodeEvent::COMPLETE);
        QVERIFY(event.data.isNull());
    }

    // The scan screen over a camera frame: heading and cancel bars in the scanner's colours, the
    // frame's picture between them. LW_SHOT_DIR keeps the picture.
    void scanScreenOverAFakeFrame()
    {
        QImage camera(1280, 720, QImage::Format_RGB32);
        camera.fill(QColor(90, 110, 80));
        {
            QPainter p(&camera);
            p.fillRect(QRect(340, 250, 600, 220), Qt::white);
            p.translate(380, 280);
            p.scale(4.5, 3);
            UPC::drawSymbol(p, QStringLiteral("036000291452"), 50, true);
        }
        scanner->frame = camera;
        panel->setVisible(true);
        QVERIFY(scanner->screenShown());
        QTRY_VERIFY(scanner->sink);
        scanner->showFrame(camera);
        QTest::qWait(100);
        const QImage shot = w->window().grabWindow();
        if (const QByteArray dir = qgetenv("LW_SHOT_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/scan-screen.png"));
        const qreal dpr = shot.devicePixelRatio();
        QQuickItem *heading = part(panel, "headingBar");
        const QPointF top = heading->mapToScene(QPointF(4, 4));
        QCOMPARE(shot.pixelColor(int(top.x() * dpr), int(top.y() * dpr)), QColor(0x121212));
        QQuickItem *cancel = part(panel, "cancelBar");
        const QPointF foot = cancel->mapToScene(QPointF(4, cancel->height() - 4));
        QCOMPARE(shot.pixelColor(int(foot.x() * dpr), int(foot.y() * dpr)), QColor(0x121212));
    }

    // ---- keyboard wedge ----

    void wedge_data()
    {
        QTest::addColumn<QString>("keys"); // digits and letters typed as keys; see below
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("12 digits") << "036000291452\n" << QStringList {"036000291452"};
        QTest::newRow("13 digits, leading zero kept") << "0036000291452\n" << QStringList {"0036000291452"};
        QTest::newRow("two codes") << "123\n456\n" << QStringList {"123", "456"};
        QTest::newRow("empty Enter") << "\n\n" << QStringList {};
        QTest::newRow("letters are upper case by key code") << "abc\n" << QStringList {"ABC"};
        QTest::newRow("printable ASCII") << "A-1 /*\n" << QStringList {"A-1 /*"};
    }
    void wedge()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, codes);
        ScanBarcodeHardwareUtil util;
        util.startCapture();
        QStringList got;
        connect(&util, &ScanBarcodeHardwareUtil::complete, this, [&](const ScanBarcodeEvent &e) {
            QCOMPARE(e.type, ScanBarcodeEvent::COMPLETE);
            got.append(e.data);
        });
        for (const QChar c : keys) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(&w->window(), Qt::Key_Return);
            else
                QTest::keyClick(&w->window(), c.toLatin1());
        }
        QCOMPARE(got, codes);
    }

    // Shift, other modifiers, Tab, arrows, function keys and Back add nothing; keypad digits and
    // shifted letters add their key code's character; Enter on the keypad ends the code.
    void keysThatAddNothingAndKeypad()
    {
        ScanBarcodeHardwareUtil util;
        util.startCapture();
        QStringList got;
        connect(
            &util, &ScanBarcodeHardwareUtil::complete, this, [&](const ScanBarcodeEvent &e) { got.append(e.data); });
        QQuickWindow *win = &w->window();
        for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Tab, Qt::Key_Left,
                 Qt::Key_Down, Qt::Key_F1, Qt::Key_Escape, Qt::Key_Back, Qt::Key_CapsLock})
            QTest::keyClick(win, k);
        QVERIFY(util.textBuffer().isEmpty());
        QTest::keyClick(win, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyClick(win, Qt::Key_B);
        for (Qt::Key k : {Qt::Key_7, Qt::Key_0, Qt::Key_3})
            QTest::keyClick(win, k, Qt::KeypadModifier);
        QCOMPARE(util.textBuffer(), QStringList({"A", "B", "7", "0", "3"}));
        QTest::keyClick(win, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(got, QStringList {QStringLiteral("AB703")});
        // Stopped, nothing is gathered.
        util.stopCapture();
        QTest::keyClick(win, Qt::Key_9);
        QVERIFY(util.textBuffer().isEmpty());
    }

    // Keys for a focused text field go to the field, never into a code, Enter included.
    void typingIntoAFocusedField()
    {
        ScanBarcodeHardwareUtil util;
        util.startCapture();
        QSignalSpy codes(&util, &ScanBarcodeHardwareUtil::complete);
        QTest::keyClick(&w->window(), Qt::Key_5); // before the field has the focus: gathered
        auto *field = w->create<brenlo::MobileTextInput>("B.MobileTextInput { width: 300; height: 60 }");
        QVERIFY(field);
        field->setFocus();
        platform::FrameTicker::instance().step(); // the inner field takes the focus on the next frame
        QTRY_VERIFY(ScanBarcodeHardwareUtil::focusTakesText());
        for (const char c : QByteArray("secret12"))
            QTest::keyClick(&w->window(), c);
        QTest::keyClick(&w->window(), Qt::Key_Return);
        QCOMPARE(codes.count(), 0);
        QCOMPARE(field->property("text").toString(), QStringLiteral("secret12"));
        QCOMPARE(util.textBuffer(), QStringList {QStringLiteral("5")});
        // Focus elsewhere: the wedge reads again, and the buffer kept what it held.
        w->root()->forceActiveFocus();
        QTRY_VERIFY(!ScanBarcodeHardwareUtil::focusTakesText());
        QTest::keyClick(&w->window(), Qt::Key_6);
        QTest::keyClick(&w->window(), Qt::Key_Return);
        QCOMPARE(codes.count(), 1);
        QCOMPARE(codes.at(0).at(0).value<ScanBarcodeEvent>().data, QStringLiteral("56"));
    }

    // The soft keyboard: keys are dropped while it is up and for 1 s after it last closed; a keyboard
    // reopened within that second restarts the wait.
    void softKeyboard()
    {
        platform::FrameTicker &ticker = platform::FrameTicker::instance();
        ScanBarcodeHardwareUtil util;
        util.startCapture();
        QQuickWindow *win = &w->window();
        QTest::keyClick(win, Qt::Key_1);
        util.softKeyboardActivated();
        QVERIFY(util.softKeyboardActive());
        QTest::keyClick(win, Qt::Key_2);
        QTest::keyClick(win, Qt::Key_Return);
        util.softKeyboardDeactivated();
        ticker.advance(600);
        QVERIFY(util.softKeyboardActive());
        QTest::keyClick(win, Qt::Key_3);
        // Reopened and closed again within the second: the flag falls 1 s after this close.
        util.softKeyboardActivated();
        util.softKeyboardDeactivated();
        ticker.advance(600);
        QVERIFY(util.softKeyboardActive());
        ticker.advance(300);
        QVERIFY(util.softKeyboardActive());
        QCOMPARE(util.textBuffer(), QStringList {QStringLiteral("1")});
        ticker.advance(200);
        QVERIFY(!util.softKeyboardActive());
        QSignalSpy codes(&util, &ScanBarcodeHardwareUtil::complete);
        QTest::keyClick(win, Qt::Key_4);
        QTest::keyClick(win, Qt::Key_Return);
        QCOMPARE(codes.count(), 1);
        QCOMPARE(codes.at(0).at(0).value<ScanBarcodeEvent>().data, QStringLiteral("14"));
        // An activation cancels a pending reset.
        util.softKeyboardActivated();
        util.softKeyboardDeactivated();
        util.softKeyboardActivated();
        ticker.advance(2000);
        QVERIFY(util.softKeyboardActive());
    }
};

LW_TEST_MAIN(TestBarcodeCapture)
#include "tst_barcodecapture.moc"

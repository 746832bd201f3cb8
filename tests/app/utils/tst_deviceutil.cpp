/*
 * Checks what DeviceUtil derives from a device: form factor and system from the system text, with
 * the screen size deciding where the text does not, and the orientation lock from the screen's
 * shape and current rotation. Each of these tests fills a local DeviceServices, calls the static
 * DeviceUtil methods with it and compares the answers or what they wrote back to it. The scale
 * ratio instead comes from the shared Density instance. The status bar height is tried on a
 * DeviceUtil object and on a DeviceServices.
 */
#include "TestSupport.h"
#include "app/utils/DeviceCapabilities.h"
#include "app/utils/DeviceUtil.h"
#include "brenlo/components/core/Density.h"

using ledgerwick::DeviceCapabilities;
using ledgerwick::DeviceUtil;

class TestDeviceUtil : public QObject
{
    Q_OBJECT
private slots:
    void system_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<bool>("iPhoneX");
        // At the 264 dpi set in the test, big is 2048 / 264 = 7.8 in and so a tablet by size,
        // small is 1334 / 264 = 5.1 in and so a phone. The iPad and iPhone rows use the opposite
        // size to show that the text outranks it.
        const QSize big(1536, 2048), small(750, 1334);
        // getOS and isiOS answer different questions: an iPad has the system "ios", yet isiOS is
        // false for it and true for the iPhone and iPod rows.
        QTest::newRow("iPad whatever the screen") << "iOS 12.1 iPad7,5" << small << "tablet"
                                                  << "ios" << false << false;
        QTest::newRow("iPhone on a big screen") << "iOS 12.1 iPhone10,3" << big << "phone"
                                                << "ios" << true << true;
        QTest::newRow("iPhone XS Max") << "iOS 13 iPhone11,6" << small << "phone"
                                       << "ios" << true << true;
        QTest::newRow("iPhone 8") << "iOS 13 iPhone10,4" << small << "phone"
                                  << "ios" << true << false;
        // Finding an iPhone ignores case, so isiOS still holds, but the model comparison does not,
        // so this is no iPhone X.
        QTest::newRow("model id is case-sensitive") << "iphone10,3" << small << "phone"
                                                    << "ios" << true << false;
        QTest::newRow("iPod") << "iOS 12 iPod9,1" << big << "phone"
                              << "ios" << true << false;
        QTest::newRow("Android tablet by size") << "Android 13" << big << "tablet"
                                                << "android" << false << false;
        QTest::newRow("Android phone by size") << "Android 13" << small << "phone"
                                               << "android" << false << false;
        // A text that names none of the known systems gets its form factor from the size and "ios"
        // from getOS, while isiOS stays false.
        QTest::newRow("desktop") << "Debian GNU/Linux 12 (bookworm)" << small << "phone"
                                 << "ios" << false << false;
    }
    void system()
    {
        QFETCH(QString, system);
        QFETCH(QSize, pixels);
        QFETCH(QString, formFactor);
        QFETCH(QString, os);
        QFETCH(bool, ios);
        QFETCH(bool, iPhoneX);
        platform::DeviceServices device;
        device.setSystemText(system);
        device.setFullScreenSize(pixels);
        // The dpi is static and may still hold the value of another test, so it is set before the
        // size-based form factor is asked for.
        DeviceCapabilities::setDpi(264);
        QCOMPARE(DeviceUtil::formFactor(device), formFactor);
        QCOMPARE(DeviceUtil::getOS(device), os);
        QCOMPARE(DeviceUtil::isiOS(device), ios);
        QCOMPARE(DeviceUtil::isiPhoneX(device), iPhoneX);
    }

    void orientationLock_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<bool>("portraitDefault");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("orientation");
        // The default shape is the current shape with a quarter turn undone. A wide screen that is
        // "rotatedLeft" is a portrait device, and a wide screen in "default" is a landscape one.
        const QSize tall(1080, 1920), wide(1920, 1080);
        QTest::newRow("portrait device, phone") << tall << "default"
                                                << "phone" << true << "portrait"
                                                << "default";
        // Phones are locked to portrait and tablets to landscape. The requested orientation is
        // "default" where that matches the device's default shape and "rotatedRight" where it
        // needs a quarter turn, as here.
        QTest::newRow("portrait device, tablet") << tall << "default"
                                                 << "tablet" << true << "landscape"
                                                 << "rotatedRight";
        QTest::newRow("portrait device turned, phone") << wide << "rotatedLeft"
                                                       << "phone" << true << "portrait"
                                                       << "default";
        QTest::newRow("landscape device, phone") << wide << "default"
                                                 << "phone" << false << "portrait"
                                                 << "rotatedRight";
        QTest::newRow("landscape device, tablet") << wide << "default"
                                                  << "tablet" << false << "landscape"
                                                  << "default";
        // The upper case shows that the orientation name is compared without regard to case.
        QTest::newRow("landscape device turned, tablet") << tall << "ROTATEDRIGHT"
                                                         << "tablet" << false << "landscape"
                                                         << "default";
        // "upsideDown" is a half turn and does not swap the sides, so it leaves the default shape
        // as it is.
        QTest::newRow("square counts as portrait") << QSize(1000, 1000) << "upsideDown"
                                                   << "phone" << true << "portrait"
                                                   << "default";
    }
    void orientationLock()
    {
        QFETCH(QSize, pixels);
        QFETCH(QString, current);
        QFETCH(QString, formFactor);
        QFETCH(bool, portraitDefault);
        QFETCH(QString, aspect);
        QFETCH(QString, orientation);
        platform::DeviceServices stage;
        stage.setFullScreenSize(pixels);
        stage.setOrientationName(current);
        // Created after the size and the orientation name are set, so signals from that
        // preparation are not counted.
        QSignalSpy changed(&stage, &platform::DeviceServices::orientationLockChanged);
        QCOMPARE(DeviceUtil::isOrientationPortraitDefault(stage), portraitDefault);
        DeviceUtil::setAppOrientation(formFactor, stage);
        QCOMPARE(stage.aspectRatio(), aspect);
        QCOMPARE(stage.requestedOrientation(), orientation);
        // The lock has to be announced even in the rows where the requested orientation ends as
        // "default".
        QVERIFY(changed.count() >= 1);
    }

    void scaleRatio_data()
    {
        QTest::addColumn<int>("densityClass");
        QTest::addColumn<double>("ratio");
        // The ratio is 320 divided by the density class, so it falls as the density rises: 320 /
        // 160 = 2 and 320 / 640 = 0.5.
        QTest::newRow("160") << 160 << 2.0;
        QTest::newRow("240") << 240 << 320.0 / 240;
        QTest::newRow("320") << 320 << 1.0;
        QTest::newRow("480") << 480 << 320.0 / 480;
        QTest::newRow("640") << 640 << 0.5;
    }
    void scaleRatio()
    {
        QFETCH(int, densityClass);
        QFETCH(double, ratio);
        // getAppScaleRatio takes no device, so the row reaches it through the one shared Density
        // object.
        brenlo::Density::instance()->setOverride(densityClass);
        QCOMPARE(DeviceUtil::getAppScaleRatio(), ratio);
        brenlo::Density::instance()->setOverride(0);
    }

    void statusBarHeightIsBindable()
    {
        DeviceUtil util(nullptr);
        QCOMPARE(util.statusBarHeight(), 0.0);
        QSignalSpy changed(&util, &DeviceUtil::statusBarHeightChanged);
        util.setStatusBarHeight(44);
        // Setting the same height again must stay silent, or a binding would be evaluated for
        // nothing; hence one signal for two calls.
        util.setStatusBarHeight(44);
        QCOMPARE(changed.count(), 1);
        // Read by name through the meta-object, the way QML reaches it.
        QCOMPARE(util.property("statusBarHeight").toDouble(), 44.0);
        platform::DeviceServices device;
        device.setStatusBarHeight(20);
        QCOMPARE(device.statusBarHeight(), 20.0);
        device.resetOverrides();
        QCOMPARE(device.statusBarHeight(), 0.0); // the desktop has no status bar
    }
};

LW_TEST_MAIN(TestDeviceUtil)
#include "tst_deviceutil.moc"

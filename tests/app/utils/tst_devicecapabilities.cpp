/*
 * Checks how a screen is sorted into phone or tablet by its longer side in inches, that is pixels
 * divided by dpi. Each test puts a full-screen size on its own DeviceServices, while the dpi and
 * the pixel overrides are static in DeviceCapabilities and outlast the test. So each test sets the
 * dpi itself before it asks anything, and cleanup takes the overrides away.
 */
#include "TestSupport.h"
#include "app/utils/DeviceCapabilities.h"

#include <cmath>

using ledgerwick::DeviceCapabilities;

class TestDeviceCapabilities : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row too. NaN stands for "no override", so the next test reads the size
    // of its own stage again.
    void cleanup()
    {
        DeviceCapabilities::setScreenPixelWidth(std::nan(""));
        DeviceCapabilities::setScreenPixelHeight(std::nan(""));
    }

    void tabletThreshold_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone 4.6 in") << QSize(1080, 1920) << 420 << false;
        QTest::newRow("tablet 8 in") << QSize(1200, 1920) << 240 << true;
        // The longer side decides, 1024 / 160 = 6.4 in; the diagonal, about 1187 / 160 = 7.4 in,
        // would have made this a tablet.
        QTest::newRow("longer side 6.4 in, diagonal 7.4") << QSize(600, 1024) << 160 << false;
        QTest::newRow("exactly 7.1 in") << QSize(710, 1000) << 100 << true;
        QTest::newRow("just under 7.1 in") << QSize(709, 500) << 100 << false;
        QTest::newRow("landscape tablet") << QSize(2560, 1600) << 320 << true;
    }
    void tabletThreshold()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, dpi);
        QFETCH(bool, tablet);
        platform::DeviceServices stage;
        stage.setFullScreenSize(pixels);
        DeviceCapabilities::setDpi(dpi);
        QCOMPARE(DeviceCapabilities::isTablet(stage), tablet);
        QCOMPARE(DeviceCapabilities::isPhone(stage), !tablet);
        // The cast keeps the fraction: in whole numbers 1080 / 420 would be 2.
        QCOMPARE(DeviceCapabilities::screenInchesX(stage), double(pixels.width()) / dpi);
        QCOMPARE(DeviceCapabilities::screenInchesY(stage), double(pixels.height()) / dpi);
    }

    void pixelOverridesWin()
    {
        platform::DeviceServices stage;
        stage.setFullScreenSize(QSize(1080, 1920));
        DeviceCapabilities::setDpi(420);
        QVERIFY(std::isnan(DeviceCapabilities::screenPixelWidth()));
        QVERIFY(DeviceCapabilities::isPhone(stage)); // 1920 / 420 = 4.6 in
        DeviceCapabilities::setScreenPixelWidth(3000);
        QCOMPARE(DeviceCapabilities::screenInchesX(stage), 3000.0 / 420);
        QVERIFY(DeviceCapabilities::isTablet(stage)); // 3000 / 420 = 7.14 in
        DeviceCapabilities::setScreenPixelHeight(600);
        QCOMPARE(DeviceCapabilities::screenInchesY(stage), 600.0 / 420);
        // The height override of 600 still holds, so the longer side is now 1080 / 420 = 2.57 in
        // and the stage is a phone again.
        DeviceCapabilities::setScreenPixelWidth(std::nan("")); // only the height overridden
        QCOMPARE(DeviceCapabilities::screenInchesX(stage), 1080.0 / 420);
        QVERIFY(DeviceCapabilities::isPhone(stage));
    }
};

LW_TEST_MAIN(TestDeviceCapabilities)
#include "tst_devicecapabilities.moc"

#include "TestSupport.h"
#include "app/components/PopUpContainer.h"
#include "app/skins/CalloutSkin.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

class TestCalloutSkin : public QObject
{
    Q_OBJECT

    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    void init()
    {
        ticker().setManual(true);
        ticker().reset();
    }

    void shadowByDensity_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("distance");
        QTest::newRow("640") << 640 << 32.0 << 8.0;
        QTest::newRow("480") << 480 << 24.0 << 6.0;
        QTest::newRow("320") << 320 << 16.0 << 4.0;
        QTest::newRow("240") << 240 << 12.0 << 3.0;
        QTest::newRow("160") << 160 << 8.0 << 2.0;
        QTest::newRow("120") << 120 << 6.0 << 1.0;
        QTest::newRow("other") << 213 << 8.0 << 2.0;
    }
    void shadowByDensity()
    {
        QFETCH(int, density);
        QFETCH(double, blur);
        QFETCH(double, distance);
        CalloutSkin skin;
        skin.setDensityClass(density);
        QCOMPARE(skin.shadowBlur(), blur);
        QCOMPARE(skin.shadowDistance(), distance);
        QCOMPARE(skin.shadowAlpha(), 0.8);
        QCOMPARE(skin.shadowAngle(), 90.0);
    }

    void closingFadesOutThenHides()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        QCOMPARE(skin.alpha(), 1.0);
        QVERIFY(host.shown());

        QSignalSpy complete(&skin, &CalloutSkin::stateChangeComplete);
        QSignalSpy closed(&host, &PopUpContainer::closed);
        host.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(host.shown());
        QVERIFY(skin.layered());
        ticker().advance(100);
        QVERIFY(skin.alpha() > 0 && skin.alpha() < 1);
        QCOMPARE(complete.count(), 0);
        ticker().advance(120);
        QCOMPARE(skin.alpha(), 0.0);
        QCOMPARE(complete.count(), 1);
        QVERIFY(!host.shown());
    }

    void reopeningDuringTheFadeShowsAtOnce()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        host.close();
        ticker().advance(96);
        QSignalSpy complete(&skin, &CalloutSkin::stateChangeComplete);
        host.open(&owner, true);
        QCOMPARE(skin.alpha(), 1.0);
        QVERIFY(!skin.layered());
        QCOMPARE(complete.count(), 1);
        ticker().advance(300);
        QCOMPARE(complete.count(), 1);
        QVERIFY(host.shown());
    }

    void disabledIsHalfTransparent()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        host.setEnabled(false);
        QCOMPARE(skin.skinState(), QStringLiteral("disabled"));
        QCOMPARE(skin.alpha(), 0.5);
        QVERIFY(skin.layered());
    }

    void backgroundAppearance()
    {
        CalloutSkin skin;
        QVERIFY(skin.drawsBackground());
        skin.setProperty("contentBackgroundAppearance", "none");
        QVERIFY(!skin.drawsBackground());
        skin.setProperty("backgroundAlpha", 0.9);
        QVERIFY(skin.layered());
    }
};

LW_TEST_MAIN(TestCalloutSkin)
#include "tst_calloutskin.moc"

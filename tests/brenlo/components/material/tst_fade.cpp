// The press veil: 0.2 s per fade, restarted by a new one, autoFade, radius.
#include "TestSupport.h"
#include "brenlo/components/material/Fade.h"
#include "platform/ticker/FrameTicker.h"

using brenlo::Fade;

// Steps a Fade through the shared frame ticker in manual mode, so time passes only when a test
// calls advance and each check falls at a known point of the fade.
class TestFade : public QObject
{
    Q_OBJECT
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    void init()
    {
        ticker().reset();
        ticker().setManual(true);
    }

    void fadesFor02Seconds()
    {
        Fade f;
        QCOMPARE(f.fadeAlpha(), 0.2);
        f.fade();
        QVERIFY(f.faded());
        // 190 ms is just short of the 200 ms fade; the next 20 ms bring the total to 210, just
        // past it.
        ticker().advance(190);
        QVERIFY(f.faded());
        ticker().advance(20);
        QVERIFY(!f.faded());
    }

    void aSecondFadeRestartsTheTime()
    {
        Fade f;
        f.fade();
        ticker().advance(100);
        f.fade();
        ticker().advance(190);
        QVERIFY(f.faded()); // 0.29 s after the first
        ticker().advance(20);
        QVERIFY(!f.faded()); // 0.3 s in all
    }

    void autoFadeAndReset()
    {
        Fade f;
        f.setAutoFade(true);
        QVERIFY(f.faded());
        f.setAutoFade(false); // a running fade goes on
        QVERIFY(f.faded());
        f.reset();
        QVERIFY(!f.faded());
        // Longer than a whole fade, so anything still pending after reset would have shown its
        // effect by now.
        ticker().advance(300);
        QVERIFY(!f.faded());
        f.setAutoFade(true);
        QVERIFY(f.faded());
    }

    void radiusChange()
    {
        Fade f;
        QSignalSpy change(&f, &Fade::propertyChange);
        f.setRadius(8);
        // Setting the same value again must stay silent. The signal carries the property name, the
        // old value and the new one.
        f.setRadius(8);
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().at(0).toString(), QStringLiteral("radius"));
        QCOMPARE(change.first().at(1).toDouble(), 0.0);
        QCOMPARE(change.first().at(2).toDouble(), 8.0);
    }
};

LW_TEST_MAIN(TestFade)
#include "tst_fade.moc"

// The busy bar's sweep cycles and bounds, the spinner's turn and its stage rules, the fades, and
// the busy indicator skin's states.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "brenlo/components/throbber/LinearThrobber.h"
#include "brenlo/components/throbber/Throbber.h"
#include "platform/ticker/FrameTicker.h"

#include <memory>

using brenlo::LinearThrobber;
using brenlo::Throbber;

// Plays the indicators on a hand-stepped ticker and reads their visibility, opacity and angle at
// chosen times. A change of play is applied at the next commit, so the tests step a frame before
// looking at its effect.
class TestThrobbers : public QObject
{
    Q_OBJECT
    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    void initTestCase() { ticker().setManual(true); }
    void init()
    {
        ticker().reset();
        m_w = std::make_unique<lwtest::QmlTestWindow>();
    }
    void cleanup() { m_w.reset(); }

    void sweepCycles()
    {
        // The width is set to 200 so that the implicit 100 x 4 is seen to be independent of it.
        auto *bar = m_w->create<LinearThrobber>("B.LinearThrobber { width: 200 }");
        QVERIFY(bar);
        QCOMPARE(bar->implicitWidth(), 100.0);
        QCOMPARE(bar->implicitHeight(), 4.0);
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->opacity(), 0.0);
        bool inside = true;
        // The bounds run from 0 to 100 whatever the bar's width. Every change is folded into one
        // flag that is checked at the end, so a single bad frame is enough to fail.
        connect(bar, &LinearThrobber::boundsChanged, this, [&] {
            inside
                = inside && 0 <= bar->boundLeft() && bar->boundLeft() <= bar->boundRight() && bar->boundRight() <= 100;
        });
        QList<qint64> ends;
        connect(bar, &LinearThrobber::cycleEnded, this, [&] { ends.append(ticker().now()); });
        bar->setPlay(true);
        QVERIFY(!bar->isVisible()); // takes effect at the next commit
        ticker().step(1);
        QVERIFY(bar->isVisible());
        // Taken after the step that starts the bar, so the first cycle's length leaves out the
        // wait for the commit.
        const qint64 start = ticker().now();
        ticker().advance(300);
        QCOMPARE(bar->opacity(), 1.0);
        // The five cycles last 4800 ms. 300 have already passed, and the extra 20 leave room for
        // an end that is seen one 16 ms frame late.
        ticker().advance(1200 + 1200 + 600 + 1200 + 600 - 300 + 20);
        QCOMPARE(ends.size(), 5);
        const QList<qint64> lengths
            = {ends[0] - start, ends[1] - ends[0], ends[2] - ends[1], ends[3] - ends[2], ends[4] - ends[3]};
        // frames are 16 ms, so an end is seen on the first frame at or after it
        const QList<qint64> expected = {1200, 1200, 600, 1200, 600};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(lengths[i] - expected[i]) <= 16,
                qPrintable(QString::number(i) + ": " + QString::number(lengths[i]) + " ends "
                    + QString::number(ends[0] - start)));
        QVERIFY(inside);
        // The sweep goes on after the fifth cycle, as play is still on.
        QVERIFY(bar->animationTween());
    }

    void stopFadesOutThenStops()
    {
        auto *bar = m_w->create<LinearThrobber>("B.LinearThrobber { width: 200; play: true }");
        ticker().step(1);
        // Longer than the 300 ms fade-in, so the bar is fully opaque when it is told to stop.
        ticker().advance(400);
        bar->setPlay(false);
        ticker().step(1);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->animationTween()); // sweeps on while it fades
        // The fade-out is over within 310 ms, and only then are the bar hidden and its sweep
        // dropped.
        ticker().advance(310);
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->opacity(), 0.0);
        QVERIFY(!bar->animationTween());
    }

    void sameValueChangesNothing()
    {
        auto *bar = m_w->create<LinearThrobber>("B.LinearThrobber { width: 200; play: true }");
        ticker().step(1);
        // Stops partway through the fade-in, so a restart would show as a drop in opacity.
        ticker().advance(100);
        brenlo::Timeline *sweep = bar->animationTween();
        const double opacity = bar->opacity();
        QSignalSpy changed(bar, &LinearThrobber::playChanged);
        bar->setPlay(true);
        ticker().step(1);
        QCOMPARE(changed.count(), 0);
        // The same timeline object proves that the sweep was neither stopped nor rebuilt.
        QCOMPARE(bar->animationTween(), sweep);
        QVERIFY(bar->opacity() >= opacity); // the fade-in goes on, not restarted
        // on and off within one commit: nothing happens
        LinearThrobber idle;
        idle.setPlay(true);
        idle.setPlay(false);
        ticker().step(2);
        QVERIFY(!idle.isVisible());
        QVERIFY(!idle.animationTween());
    }

    void offStageStopsAtOnce()
    {
        // Without a window the bar still starts at the commit, but stopping skips the fade: one
        // frame later it is hidden and its sweep gone.
        LinearThrobber bar;
        bar.setPlay(true);
        ticker().step(1);
        QVERIFY(bar.isVisible());
        bar.setPlay(false);
        ticker().step(1);
        QVERIFY(!bar.isVisible());
        QVERIFY(!bar.animationTween());
    }

    void spinnerTurnsOnStageOnly()
    {
        QQuickItem holder; // not in a window
        auto *t = m_w->create<Throbber>("BU.Throbber { play: true }", &holder);
        QVERIFY(t && t->spinner());
        QCOMPARE(t->size(), 80.0);
        // Play is on from the start, yet nothing turns until the item is in a window.
        QVERIFY(!t->isTurning());
        QVERIFY(!t->isVisible());
        t->setParentItem(m_w->root()); // added to the stage
        QVERIFY(t->isTurning());
        QVERIFY(t->isVisible());
        ticker().advance(250);
        // A turn takes one second, so 250 ms make 90 degrees. One 16 ms frame is 5.76 degrees,
        // which the tolerance of 6 just covers.
        QVERIFY(qAbs(t->centerRotation() - 90) < 6);
        QVERIFY(qAbs(t->spinner()->rotation() - t->centerRotation()) < 1e-6);
        ticker().advance(1000);
        // 1250 ms would be 450 degrees; the angle wraps to about 90 instead of growing.
        QVERIFY(t->centerRotation() < 100); // once a second, round again
        QCOMPARE(t->baselineOffset(), 0.8 * t->height());

        t->setParentItem(&holder); // leaves the stage: fades out, then stops
        QVERIFY(t->isTurning());
        ticker().advance(310);
        QVERIFY(!t->isVisible());
        QVERIFY(!t->isTurning());
        // Play was never switched off, so returning to the window is enough to start the turning
        // again.
        t->setParentItem(m_w->root()); // back, still playing
        QVERIFY(t->isTurning());
    }

    void busyIndicatorStates()
    {
        QObject *indicator = m_w->create("LU.BusyIndicatorSkin { running: true }");
        QVERIFY(indicator);
        auto *t = indicator->findChild<Throbber *>(QStringLiteral("throbber"));
        QVERIFY(t);
        QCOMPARE(indicator->property("state").toString(), QStringLiteral("rotatingState"));
        QVERIFY(t->play());
        indicator->setProperty("running", false);
        QCOMPARE(indicator->property("state").toString(), QStringLiteral("notRotatingState"));
        // Stopping the indicator changes the skin's state but leaves the throbber's play on, so
        // play cannot be used to tell whether the indicator is running.
        QVERIFY(t->play());
    }
};

LW_TEST_MAIN(TestThrobbers)
#include "tst_throbbers.moc"

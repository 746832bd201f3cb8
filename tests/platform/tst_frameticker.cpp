/*
 * Checks a frame clock that tests drive by hand: step runs frames and advance moves the time in
 * milliseconds. Calls are scheduled by frames or by seconds, directly on the ticker or through the
 * later functions, and the tests count what has run after each move. The ticker is one shared
 * instance, so init switches it to manual and resets it before each test. Callbacks capture local
 * variables by reference and therefore have to run or be dropped before their test ends.
 */
#include "TestSupport.h"

#include "brenlo/resources/AnimationConfig.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QJSEngine>

using platform::FrameTicker;

class TestFrameTicker : public QObject
{
    Q_OBJECT
    FrameTicker &ticker = FrameTicker::instance();

private slots:
    // Qt Test calls this before each test function and data row, so no pending call or frame count
    // carries over.
    void init()
    {
        ticker.setManual(true);
        ticker.reset();
    }

    void framesCountFromNow()
    {
        int calls = 0;
        ticker.callAfterFrames(3, [&] { ++calls; });
        ticker.step(2);
        QCOMPARE(calls, 0);
        ticker.step();
        QCOMPARE(calls, 1);
        ticker.step(10);
        QCOMPARE(calls, 1);
    }

    void secondsFollowTheClock()
    {
        int calls = 0;
        ticker.callAfterSeconds(0.5, [&] { ++calls; });
        // 496 ms is 31 frames of 16 ms, still 4 ms short of the half second. The next 4 ms are
        // less than a frame and must count all the same.
        ticker.advance(496);
        QCOMPARE(calls, 0);
        ticker.advance(4);
        QCOMPARE(calls, 1);
    }

    void cancelAndDestroyedContextStopTheCall()
    {
        int calls = 0;
        const auto h = ticker.callAfterFrames(1, [&] { ++calls; });
        QVERIFY(ticker.isPending(h));
        ticker.cancel(h);
        {
            // Goes at the end of the block, before any frame runs, and takes its call with it.
            QObject context;
            ticker.callAfterFrames(
                1, [&] { ++calls; }, &context);
        }
        ticker.step(2);
        QCOMPARE(calls, 0);
        // Stopped calls are removed from the list, not merely skipped.
        QCOMPARE(ticker.pendingCount(), 0);
    }

    void callScheduledInsideAFrameWaitsForTheNext()
    {
        QList<quint64> seen;
        // The outer call runs in frame 1 and schedules for one frame later, so the inner one sees
        // frame 2. Running it within frame 1 would give {1, 1}.
        ticker.callAfterFrames(1, [&] {
            seen << ticker.frameCount();
            ticker.callAfterFrames(1, [&] { seen << ticker.frameCount(); });
        });
        ticker.step(3);
        QCOMPARE(seen, (QList<quint64> {1, 2}));
    }

    void everyFrameRunsUntilFalse()
    {
        int n = 0;
        // The function returns true for n = 1, 2 and 3 and false at 4, so the other six steps no
        // longer call it.
        ticker.everyFrame([&] { return ++n < 4; });
        ticker.step(10);
        QCOMPARE(n, 4);
    }

    void frameSignal()
    {
        QSignalSpy spy(&ticker, &FrameTicker::frame);
        ticker.step(2);
        QCOMPARE(spy.count(), 2);
        // Looks at the second signal: two frames of 16 ms make 32.
        QCOMPARE(spy.at(1).at(0).toLongLong(), 32);
    }

    void laterForms()
    {
        int calls = 0;
        brenlo::later([&] { ++calls; });
        // Without a delay the default duration counts, in seconds. This stops one 16 ms frame
        // before it ends.
        ticker.advance(qint64(brenlo::AnimationConfig::DEFAULT_DURATION * 1000) - 16);
        QCOMPARE(calls, 0);
        ticker.advance(16);
        QCOMPARE(calls, 1);

        // The last argument turns the delay of 10 from seconds into frames.
        brenlo::later(
            10, [&] { ++calls; }, true);
        ticker.step(9);
        QCOMPARE(calls, 1);
        ticker.step();
        QCOMPARE(calls, 2);

        brenlo::later(0.5, [&] { ++calls; });
        ticker.advance(500);
        QCOMPARE(calls, 3);
    }

    void laterLooseArguments_data()
    {
        // An empty error marks a row that must be accepted. The texts are compared whole,
        // including the space at the end.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("no argument") << 0 << "Incompatible arguments.";
        QTest::newRow("four arguments") << 4 << "Incompatible arguments.";
        QTest::newRow("delay not a number") << 1 << "Unsupported arguments: ";
        QTest::newRow("second not a function") << 2 << "Unsupported arguments: ";
        QTest::newRow("seconds") << 3 << "";
        QTest::newRow("frames flag") << 5 << "";
    }
    void laterLooseArguments()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        int calls = 0;
        const auto fn = QVariant::fromValue(std::function<void()>([&] { ++calls; }));
        QVariantList args;
        switch (kind) {
        case 0:
            break;
        case 4:
            args = {1, fn, true, 2};
            break;
        case 1:
            args = {"soon", fn};
            break;
        case 2:
            args = {1, 42};
            break;
        case 3:
            args = {0.25, fn};
            break;
        case 5:
            args = {3, fn, true};
            break;
        }
        // Rows with an error leave through the catch, so the steps below run for accepted
        // arguments only.
        try {
            brenlo::laterArgs(args);
            QVERIFY2(error.isEmpty(), "expected an error");
        } catch (const brenlo::ArgumentError &e) {
            QCOMPARE(QString::fromLatin1(e.what()), error);
            return;
        }
        // Three frames finish the row with the frames flag but are only 48 ms, too few for the
        // 0.25 seconds of the other row.
        ticker.step(3);
        if (kind == 5) {
            QCOMPARE(calls, 1);
        } else {
            QCOMPARE(calls, 0);
            ticker.advance(250);
            QCOMPARE(calls, 1);
        }
    }

    void laterTakesScriptFunctions()
    {
        // Declared first, as the function and its counter live in this engine, which must outlast
        // the step.
        QJSEngine engine;
        engine.globalObject().setProperty("count", 0);
        const QJSValue fn = engine.evaluate("(function() { count = count + 1; })");
        brenlo::laterArgs({2, QVariant::fromValue(fn), true});
        ticker.step(2);
        QCOMPARE(engine.globalObject().property("count").toInt(), 1);
    }
};

LW_TEST_MAIN(TestFrameTicker)
#include "tst_frameticker.moc"

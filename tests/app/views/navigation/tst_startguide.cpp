// The start guide on the stepped frame ticker: its whole length, the close button in each phase,
// exactly one "close", and where the shadow stands.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/views/navigation/StartGuideLayer.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

namespace {

// One shared ticker instance drives the animation, so time advanced through it reaches whichever
// guide is alive.
platform::FrameTicker &ticker()
{
    return platform::FrameTicker::instance();
}

} // namespace

// Every guide is made in one shared window and lives on simulated time. A test moves the ticker
// forward and then reads the phase, the opacities and the close count. The guide is held by a
// unique_ptr local to the test, so it is gone before cleanup() resets the ticker.
class TestStartGuide : public QObject
{
    Q_OBJECT
    lwtest::QmlTestWindow *window = nullptr;

    StartGuideLayer *make()
    {
        return window->create<StartGuideLayer>("LU.StartGuideLayer { width: 400; height: 700 }");
    }

private slots:
    void initTestCase()
    {
        ticker().setManual(true);
        window = new lwtest::QmlTestWindow(QSize(400, 700));
    }
    void cleanupTestCase() { delete window; }
    void cleanup() { ticker().reset(); }

    void leftAloneItClosesAfter45_65s()
    {
        std::unique_ptr<StartGuideLayer> guide(make());
        QSignalSpy close(guide.get(), &StartGuideLayer::close);
        // The frames and the shadow are reached as properties of the QML item. A property that
        // does not exist gives a null pointer, which the check below catches before anything is
        // read through it.
        auto *left = guide->property("leftSwipeFrame").value<QQuickItem *>();
        auto *right = guide->property("rightSwipeFrame").value<QQuickItem *>();
        auto *shadow = guide->property("shadow").value<QQuickItem *>();
        QVERIFY(left && right && shadow);
        QCOMPARE(guide->phase(), QStringLiteral("waiting"));
        QCOMPARE(left->opacity(), 0.0); // transparent until their steps come
        // The wait is 400 ms: at 399 the guide has not started, and one more millisecond starts
        // it.
        ticker().advance(399);
        QCOMPARE(guide->phase(), QStringLiteral("waiting"));
        ticker().advance(1);
        QCOMPARE(guide->phase(), QStringLiteral("playing"));
        ticker().advance(500); // the left hint is in, the shadow on the left edge
        QCOMPARE(left->opacity(), 1.0);
        QCOMPARE(shadow->x(), -shadow->width() / 2);
        // The total is now 400 + 500 + 2850 = 3750, which is why the next step subtracts 3750 to
        // land on 9400.
        ticker().advance(2850); // the right hint part of the way in
        QVERIFY(right->opacity() > 0 && right->opacity() < 1);
        QCOMPARE(left->opacity(), 0.0);
        QCOMPARE(shadow->x(), guide->width() - shadow->width() / 2);
        ticker().advance(9400 - 3750);
        QCOMPARE(guide->replayCounter(), 1);
        ticker().advance(45400 - 9400);
        QCOMPARE(guide->replayCounter(), -1);
        QCOMPARE(guide->phase(), QStringLiteral("fading"));
        // The fade runs from 45400 to 45650. One millisecond before its end the guide is almost
        // transparent but has sent no close; the next step sends it.
        ticker().advance(45649 - 45400);
        QCOMPARE(close.count(), 0);
        QVERIFY(guide->opacity() > 0 && guide->opacity() < 0.1);
        ticker().advance(1);
        QCOMPARE(close.count(), 1);
        QCOMPARE(guide->phase(), QStringLiteral("closed"));
        ticker().advance(20000);
        QCOMPARE(close.count(), 1);
    }

    void theCloseButton_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("phase");
        // The four times fall in the three phases: 200 is before the start at 400, 2000 and 30000
        // lie in the plays, and 45500 is inside the fade between 45400 and 45650.
        QTest::newRow("waiting") << 200 << "waiting";
        QTest::newRow("first play") << 2000 << "playing";
        QTest::newRow("fourth play") << 30000 << "playing";
        QTest::newRow("final fade") << 45500 << "fading";
    }
    void theCloseButton()
    {
        QFETCH(int, at);
        QFETCH(QString, phase);
        std::unique_ptr<StartGuideLayer> guide(make());
        QSignalSpy close(guide.get(), &StartGuideLayer::close);
        ticker().advance(at);
        QCOMPARE(guide->phase(), phase);
        // The state is read before the press so that it can be compared afterwards. The 50000 ms
        // that follow are longer than the whole guide, so an animation left running would show up
        // as a changed value or a second close.
        const int counter = guide->replayCounter();
        const double opacity = guide->opacity();
        const double left = guide->property("leftSwipeFrame").value<QQuickItem *>()->opacity();
        guide->closePressed();
        QCOMPARE(close.count(), 1);
        // Stopped where it stood: nothing moves or plays after it.
        ticker().advance(50000);
        QCOMPARE(close.count(), 1);
        QCOMPARE(guide->replayCounter(), counter);
        QCOMPARE(guide->opacity(), opacity);
        QCOMPARE(guide->property("leftSwipeFrame").value<QQuickItem *>()->opacity(), left);
        if (phase == QLatin1String("waiting"))
            QCOMPARE(left, 0.0);
        if (phase == QLatin1String("fading"))
            QVERIFY(opacity > 0 && opacity < 1); // goes still partly transparent
        guide->closePressed();
        QCOMPARE(close.count(), 1);
    }

    void shadowPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPointF>("expected");
        // A frame at y 100, 60 high; a 40 x 20 shadow; a layer 400 wide.
        QTest::newRow("left") << int(StartGuideLayer::Position::Left) << QPointF(-20, 120);
        QTest::newRow("right") << int(StartGuideLayer::Position::Right) << QPointF(380, 120);
        QTest::newRow("centre") << int(StartGuideLayer::Position::Centre) << QPointF(180, 120);
    }
    // The shadow is centred on an edge or on the middle of the layer, and on the frame's height:
    // right gives 400 - 20 = 380 and y gives 100 + (60 - 20) / 2 = 120. The centre follows the
    // layer, 200 - 20 = 180; the frame's own middle would give 160.
    void shadowPosition()
    {
        QFETCH(int, position);
        QFETCH(QPointF, expected);
        QCOMPARE(StartGuideLayer::shadowPosition(
                     StartGuideLayer::Position(position), QRectF(30, 100, 300, 60), QSizeF(40, 20), 400),
            expected);
    }
};

LW_TEST_MAIN(TestStartGuide)
#include "tst_startguide.moc"

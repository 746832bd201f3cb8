// The touch ripple: growth, release during and after it, and leaving its holder.
#include "TestSupport.h"
#include "app/skins/android5/supportClasses/InkRipple.h"
#include "platform/ticker/FrameTicker.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

using ledgerwick::InkRipple;

class TestInkRipple : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickItem> m_holder;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        ticker().reset();
        ticker().setManual(true);
        m_holder = std::make_unique<QQuickItem>();
    }
    void cleanup() { m_holder.reset(); }

    void growsCentredOnTheTouchPoint()
    {
        auto *r = new InkRipple(50, 60, 96, 0x336699, 400, m_holder.get());
        QCOMPARE(r->parentItem(), m_holder.get());
        QCOMPARE(r->size(), QSizeF(1, 1));
        QCOMPARE(r->position(), QPointF(50, 60));
        QCOMPARE(r->opacity(), 0.4);
        QCOMPARE(r->color(), QColor(0x33, 0x66, 0x99));
        QVERIFY(r->isMouseDown());

        ticker().advance(200);
        QVERIFY(r->width() > 1 && r->width() < 96);
        QVERIFY(r->opacity() < 0.4 && r->opacity() > 0.2);
        // The circle stays centred on (50, 60) while it grows.
        QVERIFY(qAbs(r->x() + r->width() / 2 - 50) < 1);
        QVERIFY(qAbs(r->y() + r->height() / 2 - 60) < 1);

        ticker().advance(216);
        QCOMPARE(r->size(), QSizeF(96, 96));
        QCOMPARE(r->position(), QPointF(2, 12));
        QCOMPARE(r->opacity(), 0.2);
        // Still pressed: it stays, grown.
        ticker().advance(1000);
        QCOMPARE(r->parentItem(), m_holder.get());
        QCOMPARE(r->opacity(), 0.2);
    }

    void releaseFades_data()
    {
        QTest::addColumn<int>("releaseAtMs");
        QTest::addColumn<bool>("immediate");
        QTest::addColumn<int>("goneAtMs"); // when it has left its holder, from its creation
        QTest::addColumn<double>("sizeAtEnd"); // its width when it leaves
        // Released after the growth: 0.2 to 0 in 400 ms.
        QTest::newRow("after growth") << 600 << false << 1000 << 96.0;
        QTest::newRow("after growth, immediate") << 600 << true << 1000 << 96.0;
        // Released while growing: it reaches its full size transparent, at the growth's end.
        QTest::newRow("while growing") << 200 << false << 400 << 96.0;
        // Released at once while growing: its own 400 ms fade; the growth goes on meanwhile.
        QTest::newRow("while growing, immediate") << 100 << true << 500 << 96.0;
    }
    void releaseFades()
    {
        QFETCH(int, releaseAtMs);
        QFETCH(bool, immediate);
        QFETCH(int, goneAtMs);
        QFETCH(double, sizeAtEnd);
        QPointer<InkRipple> r = new InkRipple(0, 0, 96, 0x999999, 400, m_holder.get());
        QSignalSpy gone(r.data(), &InkRipple::transparent);
        ticker().advance(releaseAtMs);
        const double before = r->opacity();
        r->destroy(immediate);
        QVERIFY(!r->isMouseDown());
        ticker().advance(goneAtMs - releaseAtMs - 32);
        QCOMPARE(gone.count(), 0);
        QVERIFY(r->opacity() < before);
        QCOMPARE(r->parentItem(), m_holder.get());
        ticker().advance(48);
        QCOMPARE(gone.count(), 1);
        QCOMPARE(r->width(), sizeAtEnd);
        QVERIFY(qFuzzyIsNull(r->opacity()));
        QVERIFY(!r->parentItem());
        QVERIFY(m_holder->childItems().isEmpty());
        flushDeletes();
        QVERIFY(r.isNull());
    }

    void letGoBeforeTheGrowthEnds()
    {
        // The press ended (isMouseDown false) without destroy(): the end of the growth fades it.
        QPointer<InkRipple> r = new InkRipple(0, 0, 200, 0x999999, 400, m_holder.get());
        ticker().advance(100);
        r->setIsMouseDown(false);
        ticker().advance(316);
        QVERIFY(r->isFading());
        QCOMPARE(r->parentItem(), m_holder.get());
        ticker().advance(416);
        QVERIFY(!r->parentItem());
    }

    void aRippleThatLeftItsHolderStaysWhereItIs()
    {
        QQuickItem elsewhere;
        QPointer<InkRipple> r = new InkRipple(0, 0, 96, 0x999999, 400, m_holder.get());
        ticker().advance(500);
        r->destroy(true);
        r->setParentItem(&elsewhere);
        QSignalSpy gone(r.data(), &InkRipple::transparent);
        ticker().advance(500);
        QCOMPARE(gone.count(), 0);
        QCOMPARE(r->parentItem(), &elsewhere);
        flushDeletes();
        QVERIFY(!r.isNull());
        delete r.data();
    }
};

LW_TEST_MAIN(TestInkRipple)
#include "tst_inkripple.moc"

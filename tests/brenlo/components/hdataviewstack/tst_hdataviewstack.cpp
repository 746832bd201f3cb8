/*
 * Drives a horizontal pager around a 300-wide Flickable and checks that the selected index, the
 * fractional index factor and the scroll position agree. The index and factor change as soon as a
 * setter is called, while the resulting scroll is checked after the test moves the shared manual
 * ticker. A page's position is its index times the page width, so page 2 sits at 600. Writing
 * contentX or resizing the group works the other way round or realigns the page, with no ticker
 * call in between.
 */
#include "TestSupport.h"
#include "brenlo/components/hdataviewstack/HDataViewStack.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlComponent>
#include <QQmlEngine>

using brenlo::HDataViewStack;

class TestHDataViewStack : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    HDataViewStack *m_pager = nullptr;
    QQuickItem *m_group = nullptr;

    // The ticker is one shared instance, so both init and cleanup reset it to keep pending frames
    // from leaking into the next test.
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }
    // Read by property name because the Flickable is held as a plain QQuickItem, which has no
    // contentX accessor.
    double position() const { return m_group->property("contentX").toDouble(); }

private slots:
    void init()
    {
        ticker().setManual(true);
        ticker().reset();
        m_engine = new QQmlEngine(this);
        m_pager = new HDataViewStack;
        QQmlComponent c(m_engine);
        // A content width of 3000 over a view of 300 gives ten pages, so the targets used below
        // (at most 1200) lie well within the scroll range.
        c.setData("import QtQuick\nFlickable { width: 300; height: 100; contentWidth: 3000 }", QUrl());
        m_group = qobject_cast<QQuickItem *>(c.create());
        // A failed check returns from init here, before the null item reaches the pager.
        QVERIFY(m_group);
        m_group->setParentItem(m_pager);
        m_pager->setDataGroup(m_group);
    }
    void cleanup()
    {
        // The pager has no QObject parent, so it has to be deleted by hand; the engine has one but
        // would otherwise live until the whole test object dies.
        delete m_pager;
        delete m_engine;
        ticker().reset();
    }

    void indexOfFactor_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("index");
        QTest::newRow("whole") << 2.0 << 2;
        // Tells rounding half up from rounding half to even, which would give 2.
        QTest::newRow("half rounds up") << 2.5 << 3;
        QTest::newRow("just under a half") << 1.49 << 1;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("not finite") << std::nan("") << 0;
        // Converting a non-finite double to int is undefined in C++, so these inputs need a
        // defined result, page 0.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("slightly left of page 0") << -0.3 << 0;
    }
    void indexOfFactor()
    {
        QFETCH(double, factor);
        QFETCH(int, index);
        QCOMPARE(HDataViewStack::indexForFactor(factor), index);
    }

    void animatedPageChange()
    {
        QSignalSpy index(m_pager, &HDataViewStack::selectedIndexChange);
        QSignalSpy factor(m_pager, &HDataViewStack::selectedIndexFactorChange);
        m_pager->setSelectedIndex(2);
        QCOMPARE(index.count(), 1);
        // Selecting the index already selected must not signal again.
        m_pager->setSelectedIndex(2);
        QCOMPARE(index.count(), 1);

        // Stepping frames starts the scroll without finishing it; while it runs, the pager reports
        // animating and the pages refuse interaction.
        ticker().step(2);
        QVERIFY(m_pager->animating());
        QVERIFY(!m_pager->pageScrolling());
        QVERIFY(!m_pager->pagesInteractive());
        ticker().advance(200);
        QVERIFY(position() > 0 && position() < 600);
        // The factor stays silent during the animation and signals once on arrival, so listeners
        // don't see the fractions in between.
        QCOMPARE(factor.count(), 0);
        // Brings the advanced time to 450, by which point the scroll must have landed exactly on 2
        // * 300 = 600.
        ticker().advance(250);
        QCOMPARE(position(), 600.0);
        QVERIFY(!m_pager->animating());
        QVERIFY(m_pager->pageScrolling());
        QVERIFY(m_pager->pagesInteractive());
        QCOMPARE(factor.count(), 1);
        QCOMPARE(m_pager->selectedIndexFactor(), 2.0);
        // Landing on the page must not report the index a second time.
        QCOMPARE(index.count(), 1);
    }

    void withoutTransitionsMovesAtOnce()
    {
        m_pager->setTransitionsEnabled(false);
        m_pager->setSelectedIndex(3);
        // One frame is enough, with no time advanced: the position goes straight to 3 * 300 = 900.
        ticker().step(1);
        QCOMPARE(position(), 900.0);
        QVERIFY(!m_pager->animating());
        QCOMPARE(m_pager->selectedIndexFactor(), 3.0);
    }

    void factorJumps_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("index");
        // The position keeps the fraction (1.5 * 300 = 450) while the index is rounded to 2.
        QTest::newRow("1.5") << 1.5 << 450.0 << 2;
        QTest::newRow("1.49") << 1.49 << 447.0 << 1;
    }
    void factorJumps()
    {
        QFETCH(double, factor);
        QFETCH(double, position);
        QFETCH(int, index);
        QSignalSpy indexSpy(m_pager, &HDataViewStack::selectedIndexChange);
        m_pager->setSelectedIndexFactor(factor);
        QCOMPARE(m_pager->selectedIndex(), index);
        // The pager starts on page 0, so a row expecting index 0 would see no change signal.
        QCOMPARE(indexSpy.count(), index == 0 ? 0 : 1);
        ticker().step(1);
        QVERIFY(!m_pager->animating());
        // The fetched local hides the method of the same name, hence this->. The tolerance is
        // there because 1.49 has no exact binary form.
        QVERIFY(qAbs(this->position() - position) < 1e-9);
    }

    void negativeIndexScrollsToFirstPage()
    {
        m_pager->setTransitionsEnabled(false);
        m_pager->setSelectedIndex(2);
        ticker().step(1);
        // A negative index ends up as page 0 in both the position and the index read back after
        // the step.
        m_pager->setSelectedIndex(-1);
        ticker().step(1);
        QCOMPARE(position(), 0.0);
        QCOMPARE(m_pager->selectedIndex(), 0);
    }

    void secondIndexRestartsFromWhereItStands()
    {
        m_pager->setSelectedIndex(4);
        ticker().step(1);
        ticker().advance(100);
        const double midway = position();
        // Page 4 lies at 1200, so these bounds prove the first animation is still under way when
        // the index changes.
        QVERIFY(midway > 0 && midway < 1200);
        m_pager->setSelectedIndex(1);
        ticker().step(1);
        ticker().step(1);
        // The new animation starts from the position reached, not from page 0 or page 4.
        QVERIFY(qAbs(position() - midway) < 300);
        ticker().advance(450);
        QCOMPARE(position(), 300.0);
        QCOMPARE(m_pager->selectedIndex(), 1);
    }

    void indexAndFactorTogether()
    {
        m_pager->setSelectedIndex(3);
        // Both setters run before any frame, so a single step has to settle the two requests.
        m_pager->setSelectedIndexFactor(1.0);
        ticker().step(1);
        // The factor's jump comes last and stops the index's animation.
        QVERIFY(!m_pager->animating());
        QCOMPARE(position(), 300.0);
        QCOMPARE(m_pager->selectedIndex(), 1);
    }

    void userDragFollowsNearestPage()
    {
        QSignalSpy factor(m_pager, &HDataViewStack::selectedIndexFactorChange);
        QSignalSpy index(m_pager, &HDataViewStack::selectedIndexChange);
        // Moving contentX directly stands in for a drag. 140 / 300 is about 0.47 and stays on page
        // 0; 160 / 300 is about 0.53 and selects page 1. The factor therefore signals twice and
        // the index once.
        m_group->setProperty("contentX", 140.0);
        QCOMPARE(m_pager->selectedIndex(), 0);
        m_group->setProperty("contentX", 160.0);
        QCOMPARE(m_pager->selectedIndex(), 1);
        QCOMPARE(factor.count(), 2);
        QCOMPARE(index.count(), 1);
        QVERIFY(qAbs(m_pager->selectedIndexFactor() - 160.0 / 300.0) < 1e-9);
    }

    void resizeKeepsPageAligned()
    {
        m_pager->setTransitionsEnabled(false);
        m_pager->setSelectedIndex(2);
        ticker().step(1);
        // Page 2 moves to 2 * 500 = 1000 at once. Left at 600, the view would stand at 600 / 500 =
        // 1.2, nearer to page 1.
        m_group->setWidth(500);
        QCOMPARE(position(), 1000.0);
        QCOMPARE(m_pager->selectedIndex(), 2);
        QVERIFY(!m_pager->animating());
    }

    void keyboardStopsPaging()
    {
        QVERIFY(m_pager->horizontalScrollEnabled());
        m_pager->setKeyboardVisible(true);
        QVERIFY(!m_pager->horizontalScrollEnabled());
        m_pager->setKeyboardVisible(false);
        QVERIFY(m_pager->horizontalScrollEnabled());
    }
};

LW_TEST_MAIN(TestHDataViewStack)
#include "tst_hdataviewstack.moc"

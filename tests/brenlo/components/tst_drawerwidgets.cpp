// The drawer's helpers: the neighbours' bitmap caching walk, the rule, and the press fade.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "brenlo/components/cache/NeighborsCacheManager.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/components/material/Fade.h"
#include "brenlo/components/rule/HRule.h"
#include "platform/ticker/FrameTicker.h"

#include <QImage>
#include <QPainter>

#include <memory>

using brenlo::Fade;
using brenlo::HRule;
using brenlo::NeighborsCacheManager;

namespace {

// Makes the parent both the QObject owner and the visual parent, so a root on the test's stack
// deletes the whole tree. The order of the calls is the sibling order that the expected lists rely
// on.
QQuickItem *child(QQuickItem *parent, bool visible = true)
{
    auto *i = new QQuickItem(parent);
    i->setParentItem(parent);
    i->setVisible(visible);
    return i;
}

// Calls paint directly on an offscreen image, so no window or scene graph is needed. The image
// starts transparent, so any alpha read back was painted by the fade.
QImage paintFade(Fade &fade)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    fade.paint(&p);
    return image;
}

} // namespace

class TestDrawerWidgets : public QObject
{
    Q_OBJECT
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    // Manual mode is set once for the run and only reset comes between tests, so the timing test
    // relies on the mode outlasting a reset.
    void initTestCase() { ticker().setManual(true); }
    void init() { ticker().reset(); }

    void cachesTheBranchNeighbours()
    {
        // root: [sibling, wrapper -> node, hidden, other]
        QQuickItem root;
        QQuickItem *sibling = child(&root);
        QQuickItem *wrapper = child(&root);
        QQuickItem *node = child(wrapper);
        QQuickItem *hidden = child(&root, false);
        QQuickItem *other = child(&root);
        QQuickItem *fixed = child(sibling);

        NeighborsCacheManager m(node);
        m.setStatics({fixed});
        m.enable();
        // The wrapper holds nothing but the node, so the walk climbs to the root and takes the
        // wrapper's visible siblings there. The static item is cached too but is not listed in
        // cached().
        QCOMPARE(m.cached(), (QList<QQuickItem *> {sibling, other}));
        QVERIFY(NeighborsCacheManager::isCached(sibling));
        QVERIFY(NeighborsCacheManager::isCached(fixed));
        QVERIFY(!NeighborsCacheManager::isCached(wrapper)); // the branch top moves
        QVERIFY(!NeighborsCacheManager::isCached(node));
        QVERIFY(!NeighborsCacheManager::isCached(hidden));
        m.enable(); // appends again
        // The list is not checked for duplicates: two items appended twice make 4. One disable
        // must still undo both calls.
        QCOMPARE(m.cached().size(), 4);
        m.disable();
        QVERIFY(m.cached().isEmpty());
        for (QQuickItem *i : {sibling, other, fixed})
            QVERIFY(!NeighborsCacheManager::isCached(i));
    }

    void loneBranchCachesOnlyStatics()
    {
        QQuickItem root;
        QQuickItem *a = child(&root);
        QQuickItem *node = child(a);
        // A separate tree: statics are cached wherever they sit, without being neighbours of the
        // node.
        QQuickItem loose;
        QQuickItem *fixed = child(&loose);
        NeighborsCacheManager m(node);
        m.setStatics({fixed});
        m.enable();
        // The node is the only child of its parent, and that parent the only child of the root, so
        // no level offers a neighbour.
        QVERIFY(m.cached().isEmpty());
        QVERIFY(NeighborsCacheManager::isCached(fixed));
        m.disable();
        QVERIFY(!NeighborsCacheManager::isCached(fixed));

        NeighborsCacheManager none; // no node: only the statics
        none.setStatics({fixed});
        none.enable();
        QVERIFY(NeighborsCacheManager::isCached(fixed));
    }

    void nodeBesideSiblings()
    {
        // the node's own parent has other children: no branch top, the siblings are cached
        QQuickItem root;
        QQuickItem *node = child(&root);
        QQuickItem *s1 = child(&root);
        NeighborsCacheManager m(node);
        m.enable();
        // The node itself is left out although it is a child of the same parent.
        QCOMPARE(m.cached(), QList<QQuickItem *> {s1});
    }

    void rule()
    {
        lwtest::QmlTestWindow w;
        // The rule is given no width of its own, so the 300 checked below comes from its parent.
        auto *parent = w.create<QQuickItem>("Item { width: 300; B.HRule {} }");
        auto *rule = parent->findChild<HRule *>();
        QVERIFY(rule);
        QCOMPARE(rule->color(), QColor(0xD5, 0xD5, 0xD5));
        QCOMPARE(rule->width(), 300.0);
        QCOMPARE(rule->x(), 0.0);
        // The height follows the display density, so it is computed here from the scale instead of
        // written as a fixed number.
        QCOMPARE(rule->height(), 2 * brenlo::Density::instance()->scale());
        QSignalSpy change(rule, &HRule::propertyChange);
        rule->setColor(QColor(0xFF0000));
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().at(0).toString(), QStringLiteral("color"));
        QCOMPARE(change.first().at(2).value<QColor>(), QColor(0xFF0000));
        rule->setColor(QColor(0xFF0000));
        QCOMPARE(change.count(), 1);
        // The width keeps following the parent after creation, not just at the start.
        parent->setWidth(120);
        QCOMPARE(rule->width(), 120.0);
    }

    void fadeCorners_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("cornerPainted");
        QTest::newRow("radius 8") << 8.0 << false;
        QTest::newRow("radius 0") << 0.0 << true;
    }
    void fadeCorners()
    {
        QFETCH(double, radius);
        QFETCH(bool, cornerPainted);
        Fade fade;
        fade.setSize(QSizeF(40, 40));
        fade.setRadius(radius);
        QVERIFY(paintFade(fade).pixelColor(20, 20).alpha() == 0); // clear until pressed
        fade.fade();
        const QImage image = paintFade(fade);
        // The default fade alpha of 0.2 gives 0.2 * 255 = 51. The check below reads the CMYK black
        // component, where 255 means pure black, so the veil's colour is tested apart from its
        // alpha.
        QCOMPARE(image.pixelColor(20, 20).alpha(), qRound(0.2 * 255));
        QCOMPARE(image.pixelColor(20, 20).black(), 255);
        // With radius 8 the corner pixel lies outside the curve and stays clear; with radius 0 the
        // veil is a plain rectangle and covers it.
        QCOMPARE(image.pixelColor(0, 0).alpha() > 0, cornerPainted);
        // 2 x radius corner ellipses: just inside the 16 x 16 corner box the curve has begun
        if (radius > 0)
            QVERIFY(image.pixelColor(8, 8).alpha() > 0);
    }

    void fadeTiming()
    {
        Fade fade;
        QSignalSpy radius(&fade, &Fade::propertyChange);
        fade.setRadius(8);
        QCOMPARE(radius.count(), 1);
        fade.fade();
        ticker().advance(100);
        fade.fade(); // a new press within 0.2 s starts the 0.2 s again
        // 250 ms after the first fade but 150 after the second, so the veil is still up; the 60 ms
        // that follow make 210 and end it.
        ticker().advance(150);
        QVERIFY(fade.faded());
        ticker().advance(60);
        QVERIFY(!fade.faded()); // 0.3 s in all
        fade.setAutoFade(true);
        QVERIFY(fade.faded());
        // Reset clears the veil even while autoFade is on, and switching autoFade off afterwards
        // starts nothing.
        fade.reset();
        QVERIFY(!fade.faded());
        fade.setAutoFade(false);
        QVERIFY(!fade.faded());
    }
};

LW_TEST_MAIN(TestDrawerWidgets)
#include "tst_drawerwidgets.moc"

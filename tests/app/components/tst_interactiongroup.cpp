// The drawer's row container and badge: the pressed highlight follows the pointer; the badge's size.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/ProfileImage.h"
#include "app/components/interactiongroup/InteractionGroup.h"
#include "brenlo/components/core/Density.h"

using ledgerwick::InteractionGroup;

class TestInteractionGroup : public QObject
{
    Q_OBJECT
private slots:
    // The highlight belongs to one press: it shows on the press, hides on release or when the
    // pointer leaves, and a drag back in does not revive it. Coordinates are the window's; the
    // group covers 10 to 210 across and 10 to 70 down.
    void highlightFollowsThePointer()
    {
        lwtest::QmlTestWindow w;
        auto *group = w.create<InteractionGroup>(
            "L.InteractionGroup { x: 10; y: 10; width: 200; height: 60; Text { objectName: 'label'; text: 'Row' } }");
        QVERIFY(group);
        auto *bg = qobject_cast<QQuickItem *>(group->findPart(QStringLiteral("bg")));
        QVERIFY(bg);
        // A child written in the QML body ends up with contentGroup as its parent item, not the
        // group itself.
        QCOMPARE(group->findChild<QQuickItem *>(QStringLiteral("label"))->parentItem(),
            group->findPart(QStringLiteral("contentGroup")));
        QVERIFY(!bg->isVisible());
        QSignalSpy clicked(group, &InteractionGroup::clicked);
        QTest::mousePress(&w.window(), Qt::LeftButton, {}, QPoint(50, 30));
        QVERIFY(bg->isVisible());
        QTest::mouseRelease(&w.window(), Qt::LeftButton, {}, QPoint(50, 30));
        QVERIFY(!bg->isVisible());
        QCOMPARE(clicked.count(), 1);

        QTest::mousePress(&w.window(), Qt::LeftButton, {}, QPoint(50, 30));
        QTest::mouseMove(&w.window(), QPoint(60, 35));
        QVERIFY(bg->isVisible());
        QTest::mouseMove(&w.window(), QPoint(300, 300)); // dragged out, still pressed
        QVERIFY(!bg->isVisible());
        QTest::mouseMove(&w.window(), QPoint(60, 35));
        QVERIFY(!bg->isVisible()); // only a new press shows it again
        QTest::mouseRelease(&w.window(), Qt::LeftButton, {}, QPoint(60, 35));
        // Leaving the group also gave up the click, so the release inside adds none to the one
        // counted before.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(group->skinItem()->state(), QStringLiteral("normal"));
    }

    void badge()
    {
        // Size, masks and the stored address are checked at once; nothing waits for the image to
        // load.
        lwtest::QmlTestWindow w;
        auto *badge = w.create<ledgerwick::ProfileImage>("LU.ProfileImage { image: 'qrc:/nothing.png' }");
        QVERIFY(badge);
        // The expected side goes through the density scaling too, so the test is not bound to one
        // screen density.
        const double side = brenlo::Density::instance()->px(80);
        QCOMPARE(badge->width(), side);
        QCOMPARE(badge->height(), side);
        QVERIFY(badge->mask0() && badge->mask1());
        QCOMPARE(badge->image().toString(), QStringLiteral("qrc:/nothing.png"));
    }
};

LW_TEST_MAIN(TestInteractionGroup)
#include "tst_interactiongroup.moc"

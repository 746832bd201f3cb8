/*
 * Checks how an alert closes and where it is placed. Pressing OK and pressing outside must give
 * the same closed signal, carrying false and no data. Placement is tested in two steps: first the
 * plain position centred above an owner, then the position after it has been kept inside a window,
 * where the alert must be opened on its owner before it is placed.
 */
#include "TestSupport.h"
#include "app/components/AlertCallout.h"

using namespace ledgerwick;

class TestAlertCallout : public QObject
{
    Q_OBJECT

private slots:
    void okAndPressOutsideClose_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("press outside") << false;
    }
    void okAndPressOutsideClose()
    {
        QFETCH(bool, ok);
        AlertCallout alert;
        QQuickItem owner;
        alert.setTitle("What's New");
        alert.setMessage("Fixes");
        alert.open(&owner);
        // Opened without the second argument, the alert is not modal, which the press outside
        // relies on.
        QVERIFY(!alert.modal());
        QSignalSpy closed(&alert, &PopUpContainer::closed);
        ok ? alert.ok() : alert.pressOutside();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(!closed.at(0).at(1).isValid());
    }

    void standsCentredAboveItsOwner()
    {
        // x is 100 + 200 / 2 - 300 / 2 = 50, and y is 400 - 150 = 250, so the alert's bottom edge
        // meets the owner's top.
        QCOMPARE(AlertCallout::placement(QRectF(100, 400, 200, 40), QSizeF(300, 150)), QPointF(50, 250));
    }

    // Opened over a control anywhere on a 400 x 600 window, a 300 x 150 alert stays whole on it.
    void keptInsideTheWindow_data()
    {
        QTest::addColumn<QRectF>("owner");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("room all round: centred above") << QRectF(100, 400, 200, 40) << QPointF(50, 250);
        // Centring gives x = 370 - 150 = 220, but 400 - 300 = 100 is the furthest right that fits.
        QTest::newRow("footer button at the right edge") << QRectF(340, 560, 60, 30) << QPointF(100, 410);
        QTest::newRow("button at the left edge") << QRectF(0, 560, 60, 30) << QPointF(0, 410);
        // Above the owner y would be 20 - 150 = -130, so it is held at 0.
        QTest::newRow("owner at the top") << QRectF(100, 20, 200, 40) << QPointF(50, 0);
        QTest::newRow("owner as large as the window") << QRectF(0, 0, 400, 600) << QPointF(50, 0);
    }
    void keptInsideTheWindow()
    {
        QFETCH(QRectF, owner);
        QFETCH(QPointF, at);
        QQuickItem window;
        window.setSize(QSizeF(400, 600));
        QQuickItem button(&window);
        button.setPosition(owner.topLeft());
        button.setSize(owner.size());
        AlertCallout alert;
        alert.open(&button, true);
        QCOMPARE(alert.placeIn(&window, QSizeF(300, 150)), at);
    }
};

LW_TEST_MAIN(TestAlertCallout)
#include "tst_alertcallout.moc"

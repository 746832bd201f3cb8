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
        QVERIFY(!alert.modal());
        QSignalSpy closed(&alert, &PopUpContainer::closed);
        ok ? alert.ok() : alert.pressOutside();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(!closed.at(0).at(1).isValid());
    }

    void standsCentredAboveItsOwner()
    {
        QCOMPARE(AlertCallout::placement(QRectF(100, 400, 200, 40), QSizeF(300, 150)), QPointF(50, 250));
    }
};

LW_TEST_MAIN(TestAlertCallout)
#include "tst_alertcallout.moc"

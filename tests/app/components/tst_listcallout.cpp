#include "TestSupport.h"
#include "app/components/ListCallout.h"
#include "app/components/SelectableList.h"

using namespace ledgerwick;

class TestListCallout : public QObject
{
    Q_OBJECT

private slots:
    void choosingARowClosesWithIt()
    {
        ListCallout callout;
        QQuickItem owner;
        callout.setDataProvider(QVariantList {"Projection", "On date", "Month to date"});
        QSignalSpy opened(&callout, &PopUpContainer::opened);
        QSignalSpy closed(&callout, &PopUpContainer::closed);
        callout.open(&owner, true);
        QCOMPARE(opened.count(), 1);
        QVERIFY(callout.isOpen() && callout.modal());
        callout.list()->pressRow(2);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(closed.at(0).at(1).toString(), QStringLiteral("Month to date"));
        QVERIFY(!callout.isOpen());
    }

    void tappingTheSelectedRowIsNoChange()
    {
        ListCallout callout;
        QQuickItem owner;
        callout.setDataProvider(QVariantList {"a", "b"});
        callout.setSelectedItem("b");
        QSignalSpy closed(&callout, &PopUpContainer::closed);
        callout.open(&owner, false);
        QCOMPARE(callout.list()->selectedIndex(), 1);
        callout.list()->pressRow(1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(callout.isOpen());
        // Owners that want every tap to count clear the selection first.
        callout.close();
        callout.list()->setSelectedIndex(-1);
        callout.setSelectedItem(QVariant());
        callout.open(&owner, false);
        callout.list()->pressRow(1);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(closed.at(1).at(0).toBool(), true);
    }

    void pressOutsideIsTheOwnersCall()
    {
        ListCallout callout;
        QQuickItem owner;
        callout.open(&owner, true);
        QSignalSpy outside(&callout, &PopUpContainer::mouseDownOutside);
        callout.pressOutside();
        QCOMPARE(outside.count(), 1);
        QVERIFY(callout.isOpen());
    }
};

LW_TEST_MAIN(TestListCallout)
#include "tst_listcallout.moc"

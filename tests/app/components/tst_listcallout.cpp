/*
 * Checks a pop-up list that reports the chosen row through its closed signal and works out its own
 * place on an overlay. Rows are pressed on the inner list directly, without pointer events.
 * Choosing a new row closes the callout with a flag of true and the row's value, while a plain
 * close() carries false. The placement test hands placeIn() an overlay and a list size and
 * compares the corner it returns.
 */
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
        // Row 1 is already selected, so there is no change to report and the callout stays open.
        callout.list()->pressRow(1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(callout.isOpen());
        // Owners that want every tap to count clear the selection first.
        callout.close();
        // Both the list's index and the callout's item are cleared, so that the same row counts as
        // a new choice.
        callout.list()->setSelectedIndex(-1);
        callout.setSelectedItem(QVariant());
        callout.open(&owner, false);
        callout.list()->pressRow(1);
        QCOMPARE(closed.count(), 2);
        // The first signal comes from close() above, the second from the row.
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(closed.at(1).at(0).toBool(), true);
    }

    // The press is only reported; closing on it is left to whoever listens.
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

    // A 250 x 300 list under an owner of 40 x 20 on an overlay 600 high: below its owner, moved
    // only as far as the edge margin asks, centred where the overlay is too narrow for both margins.
    void placedInsideTheEdgeMargin_data()
    {
        QTest::addColumn<qreal>("overlayWidth");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<QPointF>("owner");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("room: under the owner") << 600.0 << 24.0 << QPointF(100, 200) << QPointF(100, 220);
        // The rightmost place allowed is 400 - 24 - 250 = 126, so 190 is pulled back to it.
        QTest::newRow("near the right edge") << 400.0 << 24.0 << QPointF(190, 200) << QPointF(126, 220);
        QTest::newRow("at the left edge") << 400.0 << 24.0 << QPointF(0, 200) << QPointF(24, 220);
        // 520 + 300 passes the overlay's 600, so the list goes above its owner: 500 - 300 = 200.
        QTest::newRow("no room below: above") << 400.0 << 24.0 << QPointF(190, 500) << QPointF(126, 200);
        // 280 - 250 leaves 30, less than two margins of 24, so it is split evenly: 15.
        QTest::newRow("too narrow for both margins") << 280.0 << 24.0 << QPointF(120, 200) << QPointF(15, 220);
        // Centring would give (200 - 250) / 2 = -25; the place is held at 0, which keeps the left
        // edge of the list in view.
        QTest::newRow("narrower than the list") << 200.0 << 24.0 << QPointF(80, 200) << QPointF(0, 220);
        QTest::newRow("no margin: at the edge") << 400.0 << 0.0 << QPointF(190, 200) << QPointF(150, 220);
        QTest::newRow("no margin, narrower than the list") << 200.0 << 0.0 << QPointF(80, 200) << QPointF(0, 220);
    }
    void placedInsideTheEdgeMargin()
    {
        QFETCH(qreal, overlayWidth);
        QFETCH(qreal, margin);
        QFETCH(QPointF, owner);
        QFETCH(QPointF, at);
        QQuickItem overlay;
        overlay.setSize(QSizeF(overlayWidth, 600));
        QQuickItem button(&overlay);
        button.setPosition(owner);
        button.setSize(QSizeF(40, 20));
        ListCallout callout;
        QSignalSpy marginChanged(&callout, &PopUpContainer::edgeMarginChanged);
        callout.setEdgeMargin(margin);
        // The margin starts at 0, so writing 0 raises no signal.
        QCOMPARE(marginChanged.count(), margin > 0 ? 1 : 0);
        callout.open(&button, false);
        QCOMPARE(callout.placeIn(&overlay, QSizeF(250, 300)), at);
    }
};

LW_TEST_MAIN(TestListCallout)
#include "tst_listcallout.moc"

/*
 * Checks how a wrapping layout places boxes, counts rows and sizes its content. A table of cases
 * drives the static arrange() with bare sizes, so the arithmetic is tested without items. A second
 * test gives a layout real children and calls layoutChildren(), to see the same numbers reach the
 * items' positions, the row count and its signal.
 */
#include "TestSupport.h"
#include "app/components/FlowLayout.h"

using ledgerwick::FlowLayout;

Q_DECLARE_METATYPE(QList<QSizeF>)
Q_DECLARE_METATYPE(QList<QPointF>)

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void arrange_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSizeF>("content");
        const QSizeF e(40, 20);
        // 10 + 40 + 10 + 40 = 100 fits; the third wraps.
        QTest::newRow("two per row") << QList<QSizeF> {e, e, e} << 100.0
                                     << QList<QPointF> {{10, 10}, {60, 10}, {10, 40}} << 2 << QSizeF(110, 70);
        QTest::newRow("five in three rows")
            << QList<QSizeF> {e, e, e, e, e} << 100.0
            << QList<QPointF> {{10, 10}, {60, 10}, {10, 40}, {60, 40}, {10, 70}} << 3 << QSizeF(110, 100);
        // 150 exceeds the width of 100, yet the first element stays at the border, since wrapping
        // it would leave row one empty. The content grows to 10 + 150 + 10 = 170.
        QTest::newRow("too wide stays in row one")
            << QList<QSizeF> {{150, 20}} << 100.0 << QList<QPointF> {{10, 10}} << 1 << QSizeF(170, 40);
        // The new row moves down by the height of the element that starts it.
        QTest::newRow("row height from the wrapping element")
            << QList<QSizeF> {{40, 50}, {40, 20}, {40, 20}} << 100.0 << QList<QPointF> {{10, 10}, {60, 10}, {10, 40}}
            << 2 << QSizeF(110, 70);
        // No elements still make one row, and the content is 10 by 10, not zero.
        QTest::newRow("empty") << QList<QSizeF> {} << 100.0 << QList<QPointF> {} << 1 << QSizeF(10, 10);
    }
    void arrange()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(qreal, width);
        QFETCH(QList<QPointF>, places);
        QFETCH(int, rows);
        QFETCH(QSizeF, content);
        const FlowLayout::Result r = FlowLayout::arrange(sizes, width, 10, 10);
        QCOMPARE(r.places, places);
        QCOMPARE(r.rowCount, rows);
        QCOMPARE(r.contentSize, content);
    }

    void laysOutChildrenAndCountsRows()
    {
        FlowLayout flow;
        flow.setWidth(100);
        // Declared after flow, so the children are destroyed first; otherwise their parent would
        // try to delete stack objects.
        QQuickItem a(&flow), b(&flow), c(&flow);
        for (QQuickItem *i : {&a, &b, &c}) {
            i->setImplicitWidth(40);
            i->setImplicitHeight(20);
        }
        QSignalSpy rows(&flow, &FlowLayout::rowCountChanged);
        flow.layoutChildren();
        QCOMPARE(flow.rowCount(), 2);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(c.position(), QPointF(10, 40));
        QCOMPARE(flow.contentHeight(), 70.0);

        flow.setGap(0);
        flow.setBorder(0);
        // With gap and border at 0 the three take 40 + 40 + 40 = 120, which just fits, so c starts
        // at 80.
        flow.setWidth(120);
        flow.layoutChildren();
        QCOMPARE(flow.rowCount(), 1);
        QCOMPARE(c.position(), QPointF(80, 0));
    }
};

LW_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"

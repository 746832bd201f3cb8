/*
 * Checks a wrapping row layout, first through the static arrange and measure functions on plain
 * sizes, then on a real item with children. The table pairs the two results because they are
 * computed separately from the same sizes, width and padding.
 */
#include "TestSupport.h"
#include "brenlo/components/layout/FlowLayout.h"

using brenlo::FlowLayout;

// Lets these list types be used as test data columns, which need a registered metatype.
Q_DECLARE_METATYPE(QList<QSizeF>)
Q_DECLARE_METATYPE(QList<QPointF>)

class TestLibraryFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void arrangeAndMeasure_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("padding");
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<QSizeF>("measured");
        const QSizeF e(40, 20);
        // The second element starts at 40 + 6 = 46 and ends at 86.
        QTest::newRow("two fit, gap 6") << QList<QSizeF> {e, e} << 100.0 << 0.0 << QList<QPointF> {{0, 0}, {46, 0}}
                                        << QSizeF(86, 20);
        // A third element would end at 132, past 100, so it wraps to y = 20 + 6 = 26.
        QTest::newRow("third wraps") << QList<QSizeF> {e, e, e} << 100.0 << 0.0
                                     << QList<QPointF> {{0, 0}, {46, 0}, {0, 26}} << QSizeF(86, 46);
        // An element wider than the row wraps even when it comes first.
        QTest::newRow("too wide starts on row two")
            << QList<QSizeF> {{150, 20}} << 100.0 << 0.0 << QList<QPointF> {{0, 26}} << QSizeF(150, 46);
        // Placing counts the right inset: 5 + 40 + 6 + 40 + 5 = 96 fits, 92 does not.
        QTest::newRow("right inset counts when placing")
            << QList<QSizeF> {e, e} << 92.0 << 5.0 << QList<QPointF> {{5, 5}, {5, 31}} << QSizeF(101, 35);
        // With nothing to place, the padding on both sides remains: 4 + 4 = 8.
        QTest::newRow("no elements") << QList<QSizeF> {} << 100.0 << 4.0 << QList<QPointF> {} << QSizeF(8, 8);
    }
    void arrangeAndMeasure()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(qreal, width);
        QFETCH(qreal, padding);
        QFETCH(QList<QPointF>, places);
        QFETCH(QSizeF, measured);
        // Padding alone is set, so the gap of 6 in the rows comes from the defaults.
        FlowLayout::Params p;
        p.padding = padding;
        QCOMPARE(FlowLayout::arrange(sizes, width, p), places);
        QCOMPARE(FlowLayout::measure(sizes, width, p), measured);
    }

    void laysOutVisibleChildren()
    {
        FlowLayout flow;
        flow.setWidth(100);
        // Declared after their parent so that they are destroyed first; otherwise the parent would
        // delete stack objects.
        QQuickItem a(&flow), hidden(&flow), b(&flow), c(&flow);
        for (QQuickItem *i : {&a, &hidden, &b, &c}) {
            i->setImplicitWidth(40);
            i->setImplicitHeight(20);
        }
        // A hidden child takes no space and no gap, so b lands at 46, right after a.
        hidden.setVisible(false);
        flow.layoutChildren();
        QCOMPARE(a.position(), QPointF(0, 0));
        QCOMPARE(b.position(), QPointF(46, 0));
        QCOMPARE(c.position(), QPointF(0, 26));
        QCOMPARE(c.size(), QSizeF(40, 20));
        QCOMPARE(flow.implicitHeight(), 46.0);
        QCOMPARE(flow.contentHeight(), 46.0);
    }
};

LW_TEST_MAIN(TestLibraryFlowLayout)
#include "tst_libraryflowlayout.moc"

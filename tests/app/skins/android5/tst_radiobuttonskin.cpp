// The radio button drawn in code: its sizes per density, the ring per state, the selected dot and
// the single ripple.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/skins/android5/RadioButtonSkin.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/Fonts.h"
#include "brenlo/components/button/RadioButton.h"
#include "brenlo/components/core/Density.h"
#include "platform/ticker/FrameTicker.h"

#include <QQuickWindow>

#include <memory>

using brenlo::RadioButton;
using ledgerwick::InkRipple;
using ledgerwick::RadioButtonSkin;

// Puts a radio button with the code-drawn skin in a window and checks it at three levels: the size
// table by static call, the list of shapes that iconDrawing() reports, and the live dot and ripple
// items. State is driven either through the button's own setters or by mouse events on the window.
// As the ticker is manual, a test that does not advance it sees an animation at its very start,
// and several checks rely on that.
class TestRadioButtonSkin : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

    RadioButton *radio(const QByteArray &props = {})
    {
        // props follows the skin binding inside the button's braces, so it must hold bindings of
        // the button and not of the skin.
        return m_w->create<RadioButton>(
            "B.RadioButton { x: 10; y: 10; label: 'Month to date'; skin: LU.RadioButtonSkin {} " + props + " }");
    }
    // Gives null when the button's skin item is of another type.
    static RadioButtonSkin *skinOf(RadioButton *r) { return qobject_cast<RadioButtonSkin *>(r->skinItem()); }
    // Horizontally this is 20 from the button's left edge, not the middle of its width. Only the
    // height is halved.
    QPoint centre(RadioButton *r) { return r->mapToScene(QPointF(20, r->height() / 2)).toPoint(); }

private slots:
    void initTestCase()
    {
        ledgerwick::Fonts::install();
        brenlo::Density::instance()->setOverride(320, 1.0); // authored pixels are item pixels
    }
    void init()
    {
        // The ticker is one shared instance, so it is reset before each data row to keep animation
        // time from one case out of the next.
        ticker().reset();
        ticker().setManual(true);
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(400, 200));
    }
    void cleanup() { m_w.reset(); }

    void sizesPerDensity_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QList<double>>("expected"); // gap, minimum, icon, centre, outer, inner
        // The sizes are a table and not one scale: 18 for the centre at 320 would give 27 at 480,
        // where 26 is expected.
        QTest::newRow("640") << 640.0 << QList<double> {40, 128, 128, 36, 8, 18};
        QTest::newRow("480") << 480.0 << QList<double> {30, 96, 96, 26, 6, 12};
        QTest::newRow("320") << 320.0 << QList<double> {20, 64, 64, 18, 4, 9};
        QTest::newRow("240") << 240.0 << QList<double> {12, 48, 48, 13, 3, 6};
        QTest::newRow("160") << 160.0 << QList<double> {8, 32, 32, 9, 2, 4.5};
        QTest::newRow("120") << 120.0 << QList<double> {6, 24, 24, 7, 1.5, 3};
        // A density without a row of its own, here 213, gets the same sizes as 160.
        QTest::newRow("any other") << 213.0 << QList<double> {8, 32, 32, 9, 2, 4.5};
    }
    void sizesPerDensity()
    {
        QFETCH(double, dpi);
        QFETCH(QList<double>, expected);
        // The density is passed in, so all seven rows can be checked under the single override of
        // 320 and without creating a button.
        const auto m = RadioButtonSkin::metricsFor(dpi);
        QCOMPARE((QList<double> {m.gap, m.minSize, m.icon, m.centerCircle, m.outerWidth, m.innerWidth}), expected);
    }

    void theAppTakesThe320Row()
    {
        RadioButton *r = radio();
        QVERIFY(r);
        RadioButtonSkin *s = skinOf(r);
        QVERIFY(s);
        QCOMPARE(s->iconWidth(), 64.0);
        QCOMPARE(s->iconHeight(), 64.0);
        QCOMPARE(s->centerCircle(), 18.0);
        QCOMPARE(s->outerWidth(), 4.0);
        QCOMPARE(s->innerWidth(), 9.0);
        QVERIFY(s->implicitWidth() >= 64 && s->implicitHeight() >= 64);
        QCOMPARE(RadioButtonSkin::focusExclusions, QStringList {QStringLiteral("labelDisplay")});
        // inkHolder, icon, centerCircles: the last in front.
        const QList<QQuickItem *> kids = s->childItems();
        // Siblings of equal z are painted in child order, so these checks put the ripple beneath
        // the ring and the dot on top of both.
        QVERIFY(kids.indexOf(s->inkHolder()) < kids.indexOf(s->icon()));
        QVERIFY(kids.indexOf(s->icon()) < kids.indexOf(s->centerCircles()));
        QCOMPARE(kids.last(), s->centerCircles());
    }

    void ringPerState_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("shapes");
        // Holds a property name of the skin, not a colour. The test looks the colour up on the
        // skin, so a changed palette does not break it.
        QTest::addColumn<QString>("ringColor"); // the style of the last ring
        QTest::addColumn<double>("alpha");
        QTest::newRow("up") << false << true << "up" << 1 << "unselectColor" << 1.0;
        QTest::newRow("disabled") << false << false << "disabled" << 1 << "disabledColor" << 0.5;
        // A disc of radius innerWidth under the ring, both half transparent.
        QTest::newRow("disabled and selected") << true << false << "disabledAndSelected" << 2 << "disabledColor" << 0.5;
    }
    void ringPerState()
    {
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(QString, state);
        QFETCH(int, shapes);
        QFETCH(QString, ringColor);
        QFETCH(double, alpha);
        RadioButton *r = radio();
        r->setSelected(selected);
        r->setEnabled(enabled);
        RadioButtonSkin *s = skinOf(r);
        QCOMPARE(s->state(), state);
        const auto drawing = s->iconDrawing();
        QCOMPARE(drawing.size(), shapes);
        // The drawing lists its shapes from back to front, so the ring is last whether or not a
        // disc lies under it.
        const auto ring = drawing.last();
        QVERIFY(!ring.disc);
        // With the 320 sizes the ring is centred 18 into the icon and its line is 4 wide. A radius
        // of 16 plus half the line, 2, makes the outer edge reach 18, exactly to the icon's left
        // edge.
        QCOMPARE(ring.radius, 16.0);
        QCOMPARE(ring.lineWidth, 4.0);
        QCOMPARE(ring.color, s->property(ringColor.toLatin1()).value<QColor>());
        QCOMPARE(ring.alpha, alpha);
        if (shapes == 2) {
            QVERIFY(drawing.first().disc);
            QCOMPARE(drawing.first().radius, 9.0);
            QCOMPARE(drawing.first().color, s->property("disabledColor").value<QColor>());
            QCOMPARE(drawing.first().alpha, 0.5);
        }
    }

    void selectedDotGrowsOnce()
    {
        RadioButton *r = radio();
        RadioButtonSkin *s = skinOf(r);
        QVERIFY(s->centerCircles()->childItems().isEmpty());
        r->setSelected(true);
        QCOMPARE(s->state(), QStringLiteral("upAndSelected"));
        QCOMPARE(s->centerCircles()->childItems(), QList<QQuickItem *> {s->dot()});
        QCOMPARE(s->iconDrawing().last().color, s->property("selectColor").value<QColor>());
        // The dot is already in its holder but has no size until the ticker moves.
        QCOMPARE(s->dot()->width(), 0.0);
        ticker().advance(100);
        QVERIFY(s->dot()->width() > 0 && s->dot()->width() < 17);
        // Brings the total to 216 ms, by which time the dot has its full size.
        ticker().advance(116);
        QCOMPARE(s->dot()->size(), QSizeF(17, 17));
        QCOMPARE(s->dot()->opacity(), 1.0);

        // A click on the selected button goes through downAndSelected back to upAndSelected: no new growth.
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, centre(r));
        // The pointer leaves the button before the state is read, so the check does not depend on
        // hovering.
        QTest::mouseMove(&m_w->window(), QPoint(390, 190));
        QCOMPARE(s->state(), QStringLiteral("upAndSelected"));
        // Nothing has advanced the ticker since the click, so a restarted growth would show here
        // as a width of 0.
        QCOMPARE(s->dot()->size(), QSizeF(17, 17));

        // Unselected, the dot goes; selected again, it grows from nothing.
        r->setSelected(false);
        // Deselecting removes the dot at once, without waiting for the ticker, and leaves the ring
        // as the only shape.
        QVERIFY(s->centerCircles()->childItems().isEmpty());
        QCOMPARE(s->iconDrawing().size(), 1);
        r->setSelected(true);
        QCOMPARE(s->dot()->width(), 0.0);
    }

    void oneRippleAtATime()
    {
        RadioButton *r = radio();
        RadioButtonSkin *s = skinOf(r);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, centre(r));
        QCOMPARE(s->state(), QStringLiteral("down"));
        QCOMPARE(s->inkHolder()->childItems().size(), 1);
        InkRipple *ripple = s->currentRipple();
        QVERIFY(ripple);
        ticker().advance(416);
        QCOMPARE(ripple->width(), 96.0);
        // Centred on the ring.
        QCOMPARE(ripple->x() + 48, s->icon()->x() + 18);

        // Released over it: selected, and the ripple fades at once.
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, centre(r));
        QVERIFY(r->selected());
        QTest::mouseMove(&m_w->window(), QPoint(390, 190));
        QCOMPARE(s->state(), QStringLiteral("upAndSelected"));
        // The fade has begun before any tick, so the ripple is still in the holder for the next
        // press.
        QVERIFY(ripple->isFading());

        // Pressed again while the old ripple is still in the holder: no second ripple.
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, centre(r));
        QCOMPARE(s->state(), QStringLiteral("downAndSelected"));
        // The skin skips a new ripple while the holder still has one, although the state does
        // change to downAndSelected. The release that follows must not leave an extra one either.
        QCOMPARE(s->inkHolder()->childItems().size(), 1);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, centre(r));

        // Once it has gone, a press makes a new one.
        ticker().advance(500);
        // 500 ms outlasts the 400 ms fade, and an empty holder is what lets the next press make a
        // ripple.
        QVERIFY(s->inkHolder()->childItems().isEmpty());
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, centre(r));
        QCOMPARE(s->inkHolder()->childItems().size(), 1);
        QVERIFY(s->currentRipple() != ripple);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, centre(r));
    }

    void aPressThatEndsOffTheButtonLeavesNoRipple()
    {
        RadioButton *r = radio();
        RadioButtonSkin *s = skinOf(r);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, centre(r));
        ticker().advance(100);
        QTest::mouseMove(&m_w->window(), QPoint(390, 190));
        // Dragging off the button returns it to up while the mouse button is still held, so the
        // later release selects nothing.
        QCOMPARE(s->state(), QStringLiteral("up"));
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(390, 190));
        QVERIFY(!r->selected());
        // The ripple was left at 100 ms, while still growing. 520 more covers both endings of a
        // 400 ms ripple: fading out by the growth's end at 400, or a separate fade that ends at
        // 500.
        ticker().advance(520);
        QVERIFY(s->inkHolder()->childItems().isEmpty());
    }
};

LW_TEST_MAIN(TestRadioButtonSkin)
#include "tst_radiobuttonskin.moc"

// The list skin drawn in code and its LabelItemRenderer rows: background and border, alpha per
// state, rows, label colour and the row's ripple and press.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/skins/android5/LabelItemRenderer.h"
#include "app/skins/android5/ListSkin.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/Fonts.h"
#include "brenlo/components/core/Density.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <memory>

using ledgerwick::InkRipple;
using ledgerwick::LabelItemRenderer;
using ledgerwick::ListSkin;

// Builds each case from a QML snippet in a fresh window, finds the skin's parts by object name and
// compares them with plain numbers. The window and the frame ticker are the shared state: init()
// sets up both before every test function and every data row, and animations move only when a test
// calls advance(). Mouse events go through the real window, so the press tests cover the path from
// pointer to row to skin to the host's selectedIndex.
class TestListSkin : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

    QQuickItem *create(const QByteArray &body) { return m_w->create<QQuickItem>(body); }
    /** A host list of four rows, the third selected, with its ListSkin. */
    QQuickItem *list(const QByteArray &skinProps = {})
    {
        // skinProps lands inside the skin's own braces, so it must be QML bindings parted by
        // semicolons, such as "borderVisible: true; contentBackgroundAlpha: 0.8". The selected
        // index starts at 2, so tests that press row 0 or 1 can tell a changed selection from an
        // untouched one.
        return create("Item { id: host; width: 300; height: 400\n"
                      "  property var model: ['Regular', 'Midgrade', 'Premium', 'Diesel']\n"
                      "  property int selectedIndex: 2\n"
                      "  LU.ListSkin { objectName: 'skin'; anchors.fill: parent; hostComponent: host; "
            + skinProps + " } }");
    }
    static ListSkin *skinOf(QQuickItem *host) { return host->findChild<ListSkin *>(QStringLiteral("skin")); }
    // Walks the visual tree depth first, because the rows sit somewhere below the host and not
    // directly under it. It appends to out without clearing it.
    static void collect(QQuickItem *item, QList<LabelItemRenderer *> &out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (auto *r = qobject_cast<LabelItemRenderer *>(child))
                out << r;
            collect(child, out);
        }
    }
    /** The rows the list shows, once it has laid them out. */
    static QList<LabelItemRenderer *> rows(QQuickItem *host)
    {
        // Polls for up to 2000 ms, since the rows may not exist when the QML has just been
        // created. The wait's result is dropped: on a timeout the list comes back empty, and the
        // size check in rowsOfTheList() is what reports it.
        QList<LabelItemRenderer *> out;
        (void)QTest::qWaitFor(
            [&] {
                out.clear();
                collect(host, out);
                return !out.isEmpty();
            },
            2000);
        // The order of child items need not be the order of the model, so sorting by itemIndex is
        // what lets callers read rows(host)[1] as model row 1.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->itemIndex() < b->itemIndex(); });
        return out;
    }
    // Searches by objectName through all descendants and gives null when no item has that name.
    static QQuickItem *part(QQuickItem *skin, const char *name)
    {
        return skin->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    LabelItemRenderer *row(const QByteArray &props = {})
    {
        return qobject_cast<LabelItemRenderer *>(create("LU.LabelItemRenderer { width: 300; " + props + " }"));
    }
    // QTest's mouse functions take whole window positions, so the item's local point is mapped to
    // the scene and rounded.
    QPoint at(QQuickItem *item, double x, double y) { return item->mapToScene(QPointF(x, y)).toPoint(); }

private slots:
    // Runs once, before any window exists. The fixed density keeps pixel expectations, such as the
    // label's padding of 15, independent of the machine's screen.
    void initTestCase()
    {
        ledgerwick::Fonts::install();
        brenlo::Density::instance()->setOverride(320, 1.0);
    }
    void init()
    {
        // Manual mode stops real time from moving a ripple, so its size and opacity depend only on
        // the milliseconds a test advances.
        ticker().reset();
        ticker().setManual(true);
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(400, 600));
    }
    void cleanup() { m_w.reset(); }

    void rowsOfTheList()
    {
        QQuickItem *host = list();
        QVERIFY(host);
        ListSkin *skin = skinOf(host);
        QVERIFY(skin->implicitWidth() >= 112);
        QQuickItem *scroller = part(skin, "scroller");
        QQuickItem *dataGroup = part(skin, "dataGroup");
        QVERIFY(scroller && dataGroup);
        const auto rs = rows(host);
        QCOMPARE(rs.size(), 4);
        QStringList labels;
        for (int i = 0; i < rs.size(); ++i) {
            labels << rs[i]->label();
            QCOMPARE(rs[i]->width(), dataGroup->width());
            // Each row must start exactly where the one before it ends, so a gap or an overlap
            // both fail.
            if (i > 0)
                QCOMPARE(rs[i]->y(), rs[i - 1]->y() + rs[i - 1]->height()); // no gap
        }
        QCOMPARE(labels, (QStringList {"Regular", "Midgrade", "Premium", "Diesel"}));
        QVERIFY(rs[2]->selected() && !rs[0]->selected());
    }

    void borderAndBackground_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<QRectF>("background");
        QTest::addColumn<double>("inset");
        QTest::newRow("no border") << false << QRectF(0, 0, 300, 400) << 0.0;
        // A visible border takes 1 from each side: 300 - 2 = 298 wide and 400 - 2 = 398 high,
        // starting at (1, 1).
        QTest::newRow("border") << true << QRectF(1, 1, 298, 398) << 1.0;
    }
    void borderAndBackground()
    {
        QFETCH(bool, border);
        QFETCH(QRectF, background);
        QFETCH(double, inset);
        QQuickItem *host
            = list(border ? "borderVisible: true; contentBackgroundAlpha: 0.8" : "contentBackgroundAlpha: 0.8");
        ListSkin *skin = skinOf(host);
        QCOMPARE(skin->borderInset(), int(inset));
        QQuickItem *bg = part(skin, "background");
        QCOMPARE(QRectF(bg->position(), bg->size()), background);
        QCOMPARE(bg->opacity(), 0.8);
        QQuickItem *outline = part(skin, "border");
        QCOMPARE(outline->isVisible(), border);
        if (border) {
            // A 0.5 line centred on (0, 0, w - 1, h - 1).
            QCOMPARE(outline->property("border").value<QObject *>()->property("width").toDouble(), 0.5);
            // The line reaches 0.25 to either side of its centre. Across the width it runs from
            // -0.25 to 299.25, which is 299.5, and down the height from -0.25 to 399.25, which is
            // 399.5.
            QCOMPARE(QRectF(outline->position(), outline->size()), QRectF(-0.25, -0.25, 299.5, 399.5));
        }
        // The scroller keeps the full 300 by 400 with or without a border. The inset moves the
        // data group inside it instead.
        QQuickItem *scroller = part(skin, "scroller");
        QCOMPARE(QRectF(scroller->position(), scroller->size()), QRectF(0, 0, 300, 400));
        QQuickItem *dataGroup = part(skin, "dataGroup");
        QCOMPARE(dataGroup->position(), QPointF(inset, inset));
    }

    void halfAlphaWhenDisabled_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("alpha");
        QTest::newRow("normal") << "normal" << 1.0;
        QTest::newRow("disabled") << "disabled" << 0.5;
        QTest::newRow("disabledWithSelection") << "disabledWithSelection" << 0.5;
        QTest::newRow("selected") << "selected" << 1.0;
    }
    void halfAlphaWhenDisabled()
    {
        QFETCH(QString, state);
        QFETCH(double, alpha);
        // Checks the mapping alone first, then that setting the state by hand applies it. After
        // that the host's enabled flag takes over, so each data row ends in the same two steps
        // whatever state it began with: 0.5 when disabled, 1.0 when enabled again.
        QCOMPARE(ListSkin::alphaFor(state), alpha);
        QQuickItem *host = list();
        ListSkin *skin = skinOf(host);
        skin->setState(state);
        QCOMPARE(skin->opacity(), alpha);
        // It follows its host.
        host->setEnabled(false);
        QCOMPARE(skin->state(), QStringLiteral("disabled"));
        QCOMPARE(skin->opacity(), 0.5);
        host->setEnabled(true);
        QCOMPARE(skin->opacity(), 1.0);
    }

    void rowLabel()
    {
        // The doubled backslash leaves an escape for QML to turn into a real line break, so the
        // label gets two lines of text and must still show one.
        LabelItemRenderer *r = row("label: 'First line\\nSecond line'");
        QVERIFY(r);
        auto *label = part(r, "labelDisplay");
        QCOMPARE(label->property("lineCount").toInt(), 1);
        QCOMPARE(label->property("leftPadding").toDouble(), 15.0);
        QCOMPARE(label->property("rightPadding").toDouble(), 15.0);
        QCOMPARE(label->property("topPadding").toDouble(), 15.0);
        QCOMPARE(label->property("bottomPadding").toDouble(), 10.0);
        QCOMPARE(r->implicitWidth(), label->implicitWidth() + 15);
        QCOMPARE(r->implicitHeight(), label->implicitHeight() + 3);
        QCOMPARE(r->inkHolder()->size(), r->size());
        QVERIFY(r->inkHolder()->clip());
        // Among siblings of equal z the last child is painted last, so the ripple is drawn over
        // the label. The clip checked above keeps the ripple, which grows wider than the row, from
        // spilling onto its neighbours.
        QCOMPARE(r->childItems().last(), r->inkHolder());
    }

    void rowColour_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("unselected") << QByteArray("color: '#112233'; selectedItemTextColor: '#ffffff'")
                                    << QColor("#112233");
        QTest::newRow("selected") << QByteArray("color: '#112233'; selectedItemTextColor: '#ffffff'; selected: true")
                                  << QColor("#ffffff");
        // With no selectedItemTextColor set, a selected row falls back to its plain colour.
        QTest::newRow("selected without a selected colour")
            << QByteArray("color: '#112233'; selected: true") << QColor("#112233");
    }
    void rowColour()
    {
        QFETCH(QByteArray, props);
        QFETCH(QColor, expected);
        LabelItemRenderer *r = row("label: 'Row'; " + props);
        QCOMPARE(r->labelColor(), expected);
        QCOMPARE(part(r, "labelDisplay")->property("color").value<QColor>(), expected);
    }

    void pressAndReleaseOnTheRow()
    {
        QQuickItem *host = list();
        // Row 1 is pressed while row 2 is selected, so the selection check further down can only
        // pass if the press reached the host.
        LabelItemRenderer *r = rows(host)[1];
        QSignalSpy down(r, &LabelItemRenderer::mouseDown);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, at(r, 40, 10));
        InkRipple *ripple = r->currentRipple();
        QVERIFY(ripple);
        QCOMPARE(ripple->parentItem(), r->inkHolder());
        QCOMPARE(down.count(), 0); // the press waits for the release
        ticker().advance(1216);
        // The diameter is twice the row's diagonal, so the radius equals the diagonal. No point in
        // the row is farther than that from the touch, so the grown circle covers the whole row
        // wherever it was pressed.
        QCOMPARE(ripple->width(), 2 * std::sqrt(r->width() * r->width() + r->height() * r->height()));
        // Released at a different point from the press at (40, 10), which shows that the signal
        // carries the release position.
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, at(r, 50, 12));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.first().at(0).toDouble(), 50.0);
        QCOMPARE(down.first().at(1).toDouble(), 12.0);
        QVERIFY(ripple->isFading());
        // Through the skin, the press selects the row.
        QCOMPARE(host->property("selectedIndex").toInt(), 1);
        // The fade of a grown ripple takes 400 ms, so 420 leaves a little room for the last frame.
        ticker().advance(420);
        QVERIFY(r->inkHolder()->childItems().isEmpty());
    }

    void releaseElsewhereSendsNoPress()
    {
        QQuickItem *host = list();
        LabelItemRenderer *r = rows(host)[0];
        QSignalSpy down(r, &LabelItemRenderer::mouseDown);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, at(r, 40, 10));
        InkRipple *first = r->currentRipple();
        ticker().advance(100);
        // (390, 590) is inside the 400 by 600 window but outside the 300 by 400 list, so the
        // release cannot land on another row.
        QTest::mouseMove(&m_w->window(), QPoint(390, 590));
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(390, 590));
        QCOMPARE(down.count(), 0);
        QVERIFY(first->isFading());
        QCOMPARE(host->property("selectedIndex").toInt(), 2);
        // The next press starts a new ripple.
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, at(r, 40, 10));
        // The ticker has not moved since the release, so the first ripple is still fading. A row
        // starts a second one beside it, unlike the radio button skin, which allows one at a time.
        QVERIFY(r->currentRipple() && r->currentRipple() != first);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, at(r, 40, 10));
        // The spy has counted since before the first press, so a count of 1 belongs to the second
        // press alone.
        QCOMPARE(down.count(), 1);
    }
};

LW_TEST_MAIN(TestListSkin)
#include "tst_listskin.moc"

// The button hosts: their skin states from the pointer, clicks, toggles and radio groups.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/support/QmlPlugins.h"
#include "brenlo/components/button/CheckBox.h"
#include "brenlo/components/button/RadioButton.h"

#include <QQuickWindow>

#include <memory>

using brenlo::Button;
using brenlo::CheckBox;
using brenlo::RadioButton;

// Drives Button, CheckBox and RadioButton with simulated mouse events in a QML window and checks
// the skin state names, the click and change signals and the selection. Before each test init
// makes a fresh window; the test then builds its items from a QML snippet through create and aims
// the pointer with middle. The steps within a test depend on each other, since the pointer
// position and the selection carry over from one step to the next.
class TestButton : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;

    QQuickItem *create(const QByteArray &body) { return m_w->create<QQuickItem>(body); }
    // Maps the item's centre to scene coordinates, which serve as window positions for QTest. An
    // item of 100 x 50 at (10, 10) gives (60, 35).
    QPoint middle(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private slots:
    void init() { m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(400, 300)); }
    void cleanup() { m_w.reset(); }

    void statesFollowThePointer()
    {
        auto *b = qobject_cast<Button *>(create("B.Button { x: 10; y: 10; width: 100; height: 50 }"));
        QSignalSpy clicked(b, &Button::clicked);
        // The button covers 10 to 110 across and 10 to 60 down, so this point is well outside it.
        QTest::mouseMove(&m_w->window(), QPoint(300, 250));
        QCOMPARE(b->skinState(), QStringLiteral("up"));
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QCOMPARE(b->skinState(), QStringLiteral("down"));
        // Dragged off while pressed: up again, and no click at the release.
        QTest::mouseMove(&m_w->window(), QPoint(300, 250));
        QCOMPARE(b->skinState(), QStringLiteral("up"));
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(300, 250));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QCOMPARE(clicked.count(), 1);
        b->setEnabled(false);
        QCOMPARE(b->skinState(), QStringLiteral("disabled"));
    }

    void checkBoxToggles()
    {
        auto *c = qobject_cast<CheckBox *>(create("B.CheckBox { x: 10; y: 10; width: 100; height: 50 }"));
        QSignalSpy change(c, &CheckBox::change);
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, middle(c));
        QVERIFY(c->selected());
        // Takes the pointer off the box first, so that the state read next is the one without a
        // pointer over it.
        QTest::mouseMove(&m_w->window(), QPoint(300, 250));
        QCOMPARE(c->skinState(), QStringLiteral("upAndSelected"));
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(c));
        QCOMPARE(c->skinState(), QStringLiteral("downAndSelected"));
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(c));
        QVERIFY(!c->selected());
        // One change for the click that selected the box, one for the press and release that
        // cleared it.
        QCOMPARE(change.count(), 2);
        // The box is unselected at this point, so the call really alters the selection, yet the
        // count below stays at 2.
        c->setSelected(true);
        c->setEnabled(false);
        QCOMPARE(c->skinState(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(change.count(), 2); // only the user's changes
    }

    void radioButtonsOfOneGroup()
    {
        // The first two name no group and so share one, while the third names its own. That is why
        // two buttons can start out selected.
        QQuickItem *column
            = create("Column {"
                     "  B.RadioButton { objectName: 'a'; width: 100; height: 40; selected: true }"
                     "  B.RadioButton { objectName: 'b'; width: 100; height: 40 }"
                     "  B.RadioButton { objectName: 'c'; width: 100; height: 40; groupName: 'other'; selected: true }"
                     "}");
        auto *a = column->findChild<RadioButton *>(QStringLiteral("a"));
        auto *b = column->findChild<RadioButton *>(QStringLiteral("b"));
        auto *c = column->findChild<RadioButton *>(QStringLiteral("c"));
        // Column places its children only when the window is polished. Until then the second
        // button lies at y 0 on top of the first, and a click on its middle could hit the wrong
        // one.
        QTRY_VERIFY(b->y() > 0);
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QVERIFY(b->selected());
        QVERIFY(!a->selected());
        QVERIFY(c->selected()); // another group
        // A click on the selected one keeps it selected.
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QVERIFY(b->selected());
    }
};

LW_TEST_MAIN(TestButton)
#include "tst_button.moc"

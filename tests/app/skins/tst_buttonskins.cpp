// The look-only skins: the button family, the check box, and the container, header, navigator
// and scroller skins, on their hosts at 320 dpi.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/skins/NoScrollBarScrollerSkin.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/Fonts.h"
#include "brenlo/components/button/Button.h"
#include "brenlo/components/cache/NeighborsCacheManager.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/components/material/Fade.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

using brenlo::Button;
using brenlo::Fade;

// The tests share one window, m_w, which init() makes anew for each run, so items left by one test
// don't reach the next. A test writes a line of QML, has it built in that window, and asks the
// skin for its parts by object name. Parts are read through QML properties, so they need no C++
// type of their own here.
class TestButtonSkins : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    // The ticker is one instance for the whole process. Once init() has set it to manual, the
    // tests move a fade along with advance(), so the fade checks don't depend on the speed of the
    // machine.
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

    QQuickItem *create(const QByteArray &body) { return m_w->create<QQuickItem>(body); }
    // Both arguments are pasted into the QML as text: skin must be a type name under LU, and props
    // must be complete QML assignments. The result is null if the text gives no Button.
    Button *button(const QByteArray &skin, const QByteArray &props = {})
    {
        return qobject_cast<Button *>(
            create("B.Button { x: 10; y: 10; label: 'Save'; skin: LU." + skin + " {} " + props + " }"));
    }
    // The search goes through the whole QObject tree under the skin, not only its direct children.
    // It returns null for an unknown name or for an object that isn't an item, such as a gradient
    // stop.
    static QQuickItem *part(QQuickItem *skin, const char *name)
    {
        return skin->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    // Mouse events are sent in window coordinates, so the centre is mapped from the item to the
    // scene. A 140 by 62 button at (10, 10) gives (80, 41). The point is worked out at the call,
    // so a button that changes size needs a new call.
    QPoint middle(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private slots:
    // Runs once, before the first window exists, so the items find the fonts and the density
    // already in place. At 320 dpi and pixel ratio 1 the heights in the tables can be compared as
    // they stand.
    void initTestCase()
    {
        ledgerwick::Fonts::install();
        brenlo::Density::instance()->setOverride(320, 1.0);
    }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts with a reset ticker and an empty window.
    void init()
    {
        ticker().reset();
        ticker().setManual(true);
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(600, 400));
    }
    void cleanup()
    {
        // The window goes first, so no live item reacts to the density change on the next line.
        // That line is needed because layersOnlyWhereTheyDraw() changes the density, and a failed
        // check returns from it before it can set the value back.
        m_w.reset();
        brenlo::Density::instance()->setOverride(320, 1.0);
    }

    // A disabledAlpha of 1.0 means that the skin as a whole doesn't fade when disabled.
    // LoginButtonSkin is such a case: it changes its rim colour instead, which pressedLooks()
    // checks.
    void sizesAndDisabledLook_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<double>("height"); // 0: not set by the skin
        QTest::addColumn<double>("disabledAlpha");
        QTest::newRow("TextButtonSkin") << QByteArray("TextButtonSkin") << 110.0 << 0.5;
        QTest::newRow("TextButtonEmphasizedSkin") << QByteArray("TextButtonEmphasizedSkin") << 110.0 << 0.5;
        QTest::newRow("ContainedEmphasizedButtonSkin") << QByteArray("ContainedEmphasizedButtonSkin") << 90.0 << 0.5;
        QTest::newRow("LoginButtonSkin") << QByteArray("LoginButtonSkin") << 80.0 << 1.0;
        QTest::newRow("ActionButtonSkin") << QByteArray("ActionButtonSkin") << 0.0 << 0.7;
        QTest::newRow("ActionButtonSkinWhite") << QByteArray("ActionButtonSkinWhite") << 0.0 << 0.5;
        QTest::newRow("ActionBackButtonSkin") << QByteArray("ActionBackButtonSkin") << 0.0 << 1.0;
        QTest::newRow("ColumnHeaderButtonSkin") << QByteArray("ColumnHeaderButtonSkin") << 80.0 << 1.0;
        QTest::newRow("BeveledBackButtonCuttedSkin") << QByteArray("BeveledBackButtonCuttedSkin") << 62.0 << 0.5;
    }
    void sizesAndDisabledLook()
    {
        QFETCH(QByteArray, skin);
        QFETCH(double, height);
        QFETCH(double, disabledAlpha);
        Button *b = button(skin);
        QVERIFY(b && b->skinItem());
        QCOMPARE(b->skinItem()->state(), QStringLiteral("up"));
        // A row with height 0 skips only this check. ActionButtonSkin, for example, still has to
        // show a width above zero and the label.
        if (height > 0)
            QCOMPARE(b->height(), height);
        QVERIFY(b->width() > 0);
        QCOMPARE(part(b->skinItem(), "labelDisplay")->property("text").toString(), QStringLiteral("Save"));
        b->setEnabled(false);
        QCOMPARE(b->skinItem()->state(), QStringLiteral("disabled"));
        QCOMPARE(b->skinItem()->opacity(), disabledAlpha);
        // Enabling the button again must bring back full opacity; a skin that only ever lowered it
        // would pass the checks above and fail here.
        b->setEnabled(true);
        QCOMPARE(b->skinItem()->opacity(), 1.0);
    }

    // ContainedEmphasizedButtonSkin keeps its fill opaque while pressed, hence 1.0. For that row
    // the fade is the only sign of the press checked here besides the state name.
    void textButtonsDarkenOncePerPress_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<double>("downFillAlpha");
        QTest::newRow("TextButtonSkin") << QByteArray("TextButtonSkin") << 0.5;
        QTest::newRow("TextButtonEmphasizedSkin") << QByteArray("TextButtonEmphasizedSkin") << 0.5;
        QTest::newRow("ContainedEmphasizedButtonSkin") << QByteArray("ContainedEmphasizedButtonSkin") << 1.0;
    }
    // Follows one long press and then a second one. faded() has to be true right after a press,
    // turn false as the ticker moves on, and become true again only with a new press.
    void textButtonsDarkenOncePerPress()
    {
        QFETCH(QByteArray, skin);
        QFETCH(double, downFillAlpha);
        Button *b = button(skin);
        auto *fade = qobject_cast<Fade *>(part(b->skinItem(), "fade"));
        QQuickItem *fill = part(b->skinItem(), "fill");
        QVERIFY(fade && fill);
        QVERIFY(!fade->faded());
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QCOMPARE(b->skinItem()->state(), QStringLiteral("down"));
        // No time has passed on the ticker yet, so the fill has to take its pressed opacity at
        // once, not by an animation.
        QCOMPARE(fill->opacity(), downFillAlpha);
        QVERIFY(fade->faded());
        // Holding the press does not darken it again.
        ticker().advance(216);
        QVERIFY(!fade->faded());
        // The first advance brought the darkening to its end. This longer one, with the button
        // still held, would catch a fade that starts over by itself.
        ticker().advance(500);
        QVERIFY(!fade->faded());
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QCOMPARE(fill->opacity(), 1.0);
        // A new press does.
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QVERIFY(fade->faded());
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(b));
    }

    void pressedLooks()
    {
        // The action skins light their highlight.
        for (const QByteArray skin : {"ActionButtonSkin", "ActionButtonSkinWhite", "ActionBackButtonSkin"}) {
            Button *b = button(skin);
            QQuickItem *highlight = part(b->skinItem(), "highlight");
            QCOMPARE(highlight->opacity(), 0.0);
            QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(b));
            QCOMPARE(highlight->opacity(), 1.0);
            QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(b));
            QCOMPARE(highlight->opacity(), 0.0);
            // The buttons in this loop are created at the same place, so the old one is removed
            // before the next is made. Otherwise they would pile up under the point that is
            // pressed.
            delete b;
        }
        // The sign-in button moves its gradient's middle stops and darkens its rim.
        Button *login = button("LoginButtonSkin");
        // Gradient stops are plain objects and not items, so part() would not find them.
        QObject *upper = login->skinItem()->findChild<QObject *>(QStringLiteral("upperStop"));
        QObject *lower = login->skinItem()->findChild<QObject *>(QStringLiteral("lowerStop"));
        QQuickItem *rim = part(login->skinItem(), "rim");
        // The colour is kept as a baseline because the test asks only that the up, down and
        // disabled rims differ from one another. The shades can change without breaking it.
        const QColor upRim = rim->property("color").value<QColor>();
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(login));
        // The stops are given as steps of 255: 73 / 255 is about 0.286 and 155 / 255 about 0.608
        // of the gradient's length.
        QCOMPARE(upper->property("position").toDouble(), 73.0 / 255);
        QCOMPARE(lower->property("position").toDouble(), 155.0 / 255);
        const QColor downRim = rim->property("color").value<QColor>();
        QVERIFY(downRim != upRim);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(login));
        login->setEnabled(false);
        const QColor disabledRim = rim->property("color").value<QColor>();
        QVERIFY(disabledRim != upRim && disabledRim != downRim);
    }

    // Checks the skin's own size, its label font, and a border picture that follows both the
    // button's size and its pressed state.
    void beveledBackButton()
    {
        Button *b = button("BeveledBackButtonCuttedSkin");
        QCOMPARE(b->size(), QSizeF(140, 62));
        QQuickItem *label = part(b->skinItem(), "labelDisplay");
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 28);
        QCOMPARE(label->property("font").value<QFont>().weight(), QFont::Normal);
        QCOMPARE(label->property("style").toInt(), 0); // Text.Normal: no shadow
        QQuickItem *border = part(b->skinItem(), "border");
        QCOMPARE(border->property("status").toInt(), 1); // the picture is there
        // Drawn at the button's size, not cut at fixed picture pixels.
        QCOMPARE(border->property("sourceSize").toSize(), QSize(140, 62));
        b->setWidth(200);
        QCOMPARE(border->property("sourceSize").toSize(), QSize(200, 62));
        b->setWidth(140);
        // The address is read from the button and not written out, so the test only needs the
        // pressed picture to be another one and the first to come back on release.
        const QUrl up = border->property("source").toUrl();
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QVERIFY(border->property("source").toUrl() != up);
        // A new source may still be loading when the property has changed, so this check runs the
        // event loop and tries again until the status is 1 or the time is up.
        QTRY_COMPARE(border->property("status").toInt(), 1);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, middle(b));
        QCOMPARE(border->property("source").toUrl(), up);
    }

    void layersOnlyWhereTheyDraw_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("pixel ratio 1") << 1.0;
        QTest::newRow("pixel ratio 3") << 3.0;
    }
    // At ratio 1 layers are expected with any renderer. At ratio 3 they are expected only if the
    // window isn't drawn by the software renderer, so the expected value depends on where the test
    // runs.
    void layersOnlyWhereTheyDraw()
    {
        // The software scene graph fills layers black at a pixel ratio other than 1.
        QFETCH(double, ratio);
        const bool software = m_w->window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        const bool cached = ratio == 1.0 || !software;
        brenlo::Density::instance()->setOverride(ratio == 1.0 ? 320 : 480, ratio);
        // An item's layer settings have no public C++ accessor, so they are reached as a property
        // that holds an object.
        auto layerOn
            = [](QQuickItem *item) { return item->property("layer").value<QObject *>()->property("enabled").toBool(); };
        QQuickItem *holder = create("Item { width: 333; LU.GroupHeaderBackground { objectName: 'header' } }");
        QCOMPARE(layerOn(part(holder, "header")), cached);
        QCOMPARE(layerOn(create("LU.InfoGroupContainerSkin { width: 200; height: 100 }")), cached);
        QQuickItem *plain = create("Rectangle { width: 50; height: 50 }");
        // setCached() is only a request here: with the software renderer at ratio 3, isCached()
        // has to answer false although true was passed.
        brenlo::NeighborsCacheManager::setCached(plain, true);
        QCOMPARE(brenlo::NeighborsCacheManager::isCached(plain), cached);
        // The header created under the other density is still alive. Its layer has to be on after
        // this call, so the choice can't be made once at creation.
        brenlo::Density::instance()->setOverride(320, 1.0);
        QVERIFY(layerOn(part(holder, "header")));
    }

    // The first label must be at least as wide as its text wants to be, and the second must start
    // exactly where the first ends, with no gap between them.
    void columnHeaderShowsBothLabels()
    {
        Button *b = qobject_cast<Button *>(
            create("B.Button { label: 'Price'; skin: LU.ColumnHeaderButtonSkin { secondLabel: 'v' } }"));
        QQuickItem *first = part(b->skinItem(), "labelDisplay");
        QQuickItem *second = part(b->skinItem(), "secondLabelDisplay");
        QVERIFY(first->width() >= first->implicitWidth());
        QCOMPARE(second->property("text").toString(), QStringLiteral("v"));
        QCOMPARE(second->x(), first->x() + first->width());
        QCOMPARE(b->height(), 80.0);
    }

    void checkBox()
    {
        auto *box = qobject_cast<Button *>(create("B.CheckBox { label: 'Include taxes'; skin: LU.CheckBoxSkin {} }"));
        QQuickItem *skin = box->skinItem();
        QQuickItem *picture = part(skin, "upSymbol");
        // "up" shows the app's own picture.
        QCOMPARE(skin->state(), QStringLiteral("up"));
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->property("status").toInt(), 1);
        // The part named "tick" can be found even before the first selection, but it has to be
        // invisible. checkBoxTickFromCode() looks at what it holds.
        QVERIFY(!part(skin, "tick")->isVisible());
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, middle(box));
        // After the click the pointer would still rest on the box, and the state could be one for
        // hovering. The point is inside the 600 by 400 window but away from the box.
        QTest::mouseMove(&m_w->window(), QPoint(590, 390));
        QCOMPARE(skin->state(), QStringLiteral("upAndSelected"));
        QVERIFY(!picture->isVisible());
        QVERIFY(part(skin, "tick")->isVisible());
    }

    void checkBoxTickFromCode_data()
    {
        QTest::addColumn<bool>("atCreation");
        QTest::newRow("selected as it is made") << true;
        QTest::newRow("selected later from code") << false;
    }
    // Both rows must end in the same place, whether the selection is part of the creation or comes
    // later through the property. No mouse is used, so the skin has to follow the value itself.
    void checkBoxTickFromCode()
    {
        // The tick is built at the first selection, as large as the box, and kept when cleared.
        QFETCH(bool, atCreation);
        auto *box = qobject_cast<Button *>(create(QByteArray("B.CheckBox { label: 'Include taxes'; selected: ")
            + (atCreation ? "true" : "false") + "; skin: LU.CheckBoxSkin {} }"));
        QVERIFY(box);
        QQuickItem *skin = box->skinItem();
        auto *tick = part(skin, "tick");
        QVERIFY(tick);
        if (!atCreation) {
            // The part is a holder with an "item" property. It stays null until the box is
            // selected for the first time, so an unselected box doesn't pay for the shape.
            QCOMPARE(tick->property("item").value<QObject *>(), nullptr);
            box->setProperty("selected", true);
        }
        // Only the ending is compared, because this test is about the selection and not about
        // which pointer state comes before it.
        QVERIFY(skin->state().endsWith(QStringLiteral("AndSelected")));
        auto *shape = tick->property("item").value<QQuickItem *>();
        QVERIFY(shape);
        QVERIFY(tick->isVisible());
        QCOMPARE(shape->size(), part(skin, "box")->size());
        box->setProperty("selected", false);
        QVERIFY(!tick->isVisible());
        // Comparing the pointers shows that the shape was hidden and not destroyed, so the next
        // selection can use it again.
        QCOMPARE(tick->property("item").value<QQuickItem *>(), shape);
    }

    void otherLooks()
    {
        // Initial states when no host says otherwise.
        QQuickItem *info = create("LU.InfoGroupContainerSkin { width: 200; height: 100 }");
        QCOMPARE(info->state(), QStringLiteral("disabled"));
        QVERIFY(part(info, "contentGroup"));
        // The density is 320 with ratio 1 here, the case in which layersOnlyWhereTheyDraw()
        // expects a layer with any renderer.
        QVERIFY(info->property("layer").value<QObject *>()->property("enabled").toBool());
        QQuickItem *navigator = create("BU.ViewNavigatorSimpleSkin { width: 200; height: 100 }");
        QCOMPARE(navigator->state(), QStringLiteral("portrait"));
        QCOMPARE(part(navigator, "contentGroup")->size(), QSizeF(200, 100));

        // The group header: the parent's width, 88 high, drawn once.
        QQuickItem *holder = create("Item { width: 333; LU.GroupHeaderBackground { objectName: 'header' } }");
        QQuickItem *header = part(holder, "header");
        QCOMPARE(header->size(), QSizeF(333, 88));
        QVERIFY(header->property("layer").value<QObject *>()->property("enabled").toBool());

        // The in-house base: 320 dpi and 4/3 of 240.
        QQuickItem *silent = create("BU.ScrollerSilentSkin {}");
        QCOMPARE(silent->property("applicationDPI").toDouble(), 320.0);
        QCOMPARE(silent->property("dpiRatio").toDouble(), 320.0 / 240);

        // Black over the whole scroller while a focus highlight is captured.
        auto *scroller = qobject_cast<ledgerwick::NoScrollBarScrollerSkin *>(
            create("LU.NoScrollBarScrollerSkin { width: 120; height: 80 }"));
        QQuickItem *fill = part(scroller, "captureFill");
        QVERIFY(!fill->isVisible());
        // The two capture calls belong together: the fill appears with this one and stays over the
        // scroller until endHighlightBitmapCapture() hides it.
        QVERIFY(scroller->beginHighlightBitmapCapture());
        QVERIFY(fill->isVisible());
        QCOMPARE(fill->size(), QSizeF(120, 80));
        QCOMPARE(fill->property("color").value<QColor>(), QColor(Qt::black));
        scroller->endHighlightBitmapCapture();
        QVERIFY(!fill->isVisible());
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
LW_TEST_MAIN(TestButtonSkins)
#include "tst_buttonskins.moc"

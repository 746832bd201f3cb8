/*
 * Checks the shadow figures of the callout skin, its fading and layering, and its panel inside a
 * real window. The simple tests join a PopUpContainer and a CalloutSkin directly in C++, then
 * open, close or disable the host and read the skin. The last two load QML with a window, because
 * placing, clicks and focus need one. Time moves only through the shared ticker, set to manual
 * before each run, so the moments inside and after a fade are exact.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/ListCallout.h"
#include "app/components/PopUpContainer.h"
#include "app/skins/CalloutSkin.h"
#include "app/support/QmlPlugins.h"
#include "brenlo/components/core/Density.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace ledgerwick;

class TestCalloutSkin : public QObject
{
    Q_OBJECT

    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    // The ticker outlives the tests, so it's reset before every run and a fade left from the last
    // one can't go on. The density isn't touched here: shadowOnScreens() puts it back itself.
    void init()
    {
        ticker().setManual(true);
        ticker().reset();
    }

    // Blur is a twentieth of the density: 640 gives 32 and 120 gives 6. Distance is an eightieth,
    // so 320 gives 4, except that 120 has 1 and not 1.5. A density outside the list, such as 213,
    // gets the figures of 160.
    void shadowByDensity_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("distance");
        QTest::newRow("640") << 640 << 32.0 << 8.0;
        QTest::newRow("480") << 480 << 24.0 << 6.0;
        QTest::newRow("320") << 320 << 16.0 << 4.0;
        QTest::newRow("240") << 240 << 12.0 << 3.0;
        QTest::newRow("160") << 160 << 8.0 << 2.0;
        QTest::newRow("120") << 120 << 6.0 << 1.0;
        QTest::newRow("other") << 213 << 8.0 << 2.0;
    }
    void shadowByDensity()
    {
        QFETCH(int, density);
        QFETCH(double, blur);
        QFETCH(double, distance);
        CalloutSkin skin;
        // The density class is set by hand, so this test doesn't depend on the screen or on any
        // override.
        skin.setDensityClass(density);
        QCOMPARE(skin.shadowBlur(), blur);
        QCOMPARE(skin.shadowDistance(), distance);
        QCOMPARE(skin.shadowAlpha(), 0.8);
        QCOMPARE(skin.shadowAngle(), 90.0);
    }

    // The look takes the screen's row once: its device pixels over the pixel ratio, the same
    // shadow on every screen.
    void shadowOnScreens_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("distance");
        QTest::newRow("160 dpi") << 160 << 1.0 << 8.0 << 2.0;
        QTest::newRow("320 dpi") << 320 << 2.0 << 16.0 << 4.0;
        QTest::newRow("480 dpi") << 480 << 3.0 << 24.0 << 6.0;
    }
    // shadowBlur() is in device pixels and shadowBlurPx() in item units. At 480 dpi and ratio 3,
    // 24 / 3 gives 8 and 6 / 3 gives 2, the same as at 160 dpi and ratio 1.
    void shadowOnScreens()
    {
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        QFETCH(double, blur);
        QFETCH(double, distance);
        brenlo::Density::instance()->setOverride(dpi, ratio);
        {
            // The inner block makes the window and its skin go away before the density is changed
            // again below.
            lwtest::QmlTestWindow w;
            auto *skin = w.create<CalloutSkin>("LU.CalloutSkin {}");
            QVERIFY(skin);
            QCOMPARE(skin->densityClass(), dpi);
            QCOMPARE(skin->shadowBlur(), blur);
            QCOMPARE(skin->shadowDistance(), distance);
            QCOMPARE(skin->shadowBlurPx(), blur / ratio);
            QCOMPARE(skin->shadowDistancePx(), distance / ratio);
            QCOMPARE(skin->shadowBlurPx(), 8.0);
            QCOMPARE(skin->shadowDistancePx(), 2.0);
        }
        brenlo::Density::instance()->setOverride(0);
    }

    // The host reports closed() at once, but shown() stays true until the skin has finished
    // fading. Anything that waits for the callout to leave the screen must therefore follow
    // stateChangeComplete and not closed().
    void closingFadesOutThenHides()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        QCOMPARE(skin.alpha(), 1.0);
        QVERIFY(host.shown());

        // The spies are attached after opening, so signals sent while opening aren't counted.
        QSignalSpy complete(&skin, &CalloutSkin::stateChangeComplete);
        QSignalSpy closed(&host, &PopUpContainer::closed);
        host.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(host.shown());
        QVERIFY(skin.layered());
        ticker().advance(100);
        // At 100 the fade is under way, and after 120 more, 220 in all, it has to be over. The
        // exact curve is left open.
        QVERIFY(skin.alpha() > 0 && skin.alpha() < 1);
        QCOMPARE(complete.count(), 0);
        ticker().advance(120);
        QCOMPARE(skin.alpha(), 0.0);
        QCOMPARE(complete.count(), 1);
        QVERIFY(!host.shown());
    }

    // Opening during the fade must cancel it: full alpha at once, no layer, and one completion
    // signal for the new state.
    void reopeningDuringTheFadeShowsAtOnce()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        host.close();
        ticker().advance(96);
        QSignalSpy complete(&skin, &CalloutSkin::stateChangeComplete);
        host.open(&owner, true);
        QCOMPARE(skin.alpha(), 1.0);
        QVERIFY(!skin.layered());
        QCOMPARE(complete.count(), 1);
        // This goes well past the end of the fade that was broken off. A second completion signal
        // or a hidden host would mean that the old fade was still running.
        ticker().advance(300);
        QCOMPARE(complete.count(), 1);
        QVERIFY(host.shown());
    }

    // A layer is expected whenever the look is partly transparent, so that overlapping pieces fade
    // as one picture. The same holds during the closing fade and for a background alpha of 0.9.
    void disabledIsHalfTransparent()
    {
        PopUpContainer host;
        CalloutSkin skin;
        QQuickItem owner;
        skin.setHostComponent(&host);
        host.open(&owner, true);
        host.setEnabled(false);
        QCOMPARE(skin.skinState(), QStringLiteral("disabled"));
        QCOMPARE(skin.alpha(), 0.5);
        QVERIFY(skin.layered());
    }

    void backgroundAppearance()
    {
        CalloutSkin skin;
        QVERIFY(skin.drawsBackground());
        skin.setProperty("contentBackgroundAppearance", "none");
        QVERIFY(!skin.drawsBackground());
        skin.setProperty("backgroundAlpha", 0.9);
        QVERIFY(skin.layered());
    }
    void calloutStandsOnTheWindow()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QStringList warnings;
        // Errors in QML bindings don't stop the component from being created. They are collected
        // here and checked at the very end, so a warning from opening, tapping or closing also
        // fails the test.
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &ws) {
            for (const QQmlError &w : ws)
                warnings.append(w.toString());
        });
        QQmlComponent c(&engine);
        c.setData(R"(
            import QtQuick
            import QtQuick.Window
            import Ledgerwick.Ui as LU
            Window {
                width: 400; height: 720; visible: true
                property alias callout: callout
                property alias anchor: anchor
                Rectangle { id: anchor; x: 20; y: 100; width: 150; height: 40 }
                LU.ListCallout { id: callout; dataProvider: [{ label: "Projection" }, { label: "On date" }] }
            })",
            QUrl());
        // The root is declared after the engine and the component, so it's destroyed before them,
        // as QML objects must be.
        std::unique_ptr<QObject> root(c.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(c.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *callout = root->property("callout").value<ListCallout *>();
        auto *anchor = root->property("anchor").value<QQuickItem *>();
        auto *skin = qobject_cast<CalloutSkin *>(callout->skinItem());
        QVERIFY(skin);
        QQuickItem *panel = skin->panel();
        QVERIFY(panel);
        // The panel is a child of the window's content item and not of the callout, so its
        // position is in window coordinates.
        QCOMPARE(panel->parentItem(), window->contentItem());
        QVERIFY(!panel->isVisible());

        QSignalSpy closed(callout, &PopUpContainer::closed);
        QSignalSpy outside(callout, &PopUpContainer::mouseDownOutside);
        callout->open(anchor, true);
        QVERIFY(panel->isVisible());
        // The anchor starts at x 20 and y 100 and is 40 high, so the panel stands at its left edge
        // and directly under it, at 100 + 40 = 140.
        QCOMPARE(panel->position(), QPointF(20, 140));
        QVERIFY(panel->width() > 0 && panel->height() > 0);
        QVERIFY(callout->list()->dataGroup());

        // A press outside is the owner's to answer; a tap on a row closes with it.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(390, 700));
        // The click at (390, 700) lies outside the panel. It's only reported, and the callout
        // stays open until its owner decides.
        QCOMPARE(outside.count(), 1);
        QVERIFY(callout->isOpen());
        QTest::mouseClick(window, Qt::LeftButton, {}, (panel->position() + QPointF(10, 10)).toPoint());
        QCOMPARE(closed.count(), 1);
        // The second argument of closed() carries the data of the tapped row. The tap 10 pixels
        // inside the panel's corner hits the first row, "Projection".
        QCOMPARE(closed.at(0).at(1).toMap().value("label").toString(), QStringLiteral("Projection"));
        // It fades out before it leaves.
        QVERIFY(panel->isVisible());
        platform::FrameTicker::instance().advance(250);
        QVERIFY(!panel->isVisible());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Closing the window with a callout on it (the app quitting) takes the callout's panel off a
    // window that is going, whatever holds the focus then.
    void windowGoesWithTheCalloutOnIt_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("searchFocused");
        QTest::newRow("closed") << false << false;
        QTest::newRow("open") << true << false;
        QTest::newRow("open, search field focused") << true << true;
    }
    void windowGoesWithTheCalloutOnIt()
    {
        QFETCH(bool, open);
        QFETCH(bool, searchFocused);
        // The field's look, which takes the focus, comes from the app's styles.
        Fonts::install();
        AppStyles::install();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent c(&engine);
        c.setData(R"(
            import QtQuick
            import QtQuick.Window
            import Ledgerwick.Ui as LU
            Window {
                width: 400; height: 720; visible: true
                property alias callout: callout
                property alias anchor: anchor
                Rectangle { id: anchor; x: 20; y: 100; width: 150; height: 40 }
                LU.SearchableListCallout {
                    id: callout; labelField: "name"
                    dataProvider: [{ name: "Alpha" }, { name: "Beta" }]
                }
            })",
            QUrl());
        std::unique_ptr<QObject> root(c.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(c.errorString()));
        window->requestActivate();
        // Without an active window no item gets the active focus, and the row with the focused
        // search field would have nothing to check.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *callout = root->property("callout").value<PopUpContainer *>();
        auto *anchor = root->property("anchor").value<QQuickItem *>();
        QVERIFY(callout);
        auto *skin = qobject_cast<CalloutSkin *>(callout->skinItem());
        QVERIFY(skin);
        // A guarded pointer turns null when its object is destroyed. A plain one would keep the
        // old address and couldn't show that the panel is gone.
        QPointer<QQuickItem> panel = skin->panel();
        QVERIFY(panel);
        callout->setProperty("preventAutoFocus", !searchFocused);
        if (open)
            callout->open(anchor, true);
        auto *search = root->findChild<QQuickItem *>(QStringLiteral("searchInput"));
        QVERIFY(search);
        platform::FrameTicker::instance().advance(250); // the field takes the focus a frame later
        if (searchFocused) {
            QVERIFY(window->activeFocusItem());
            // The focus may be on an item inside the search field, so a descendant counts as well.
            QVERIFY(window->activeFocusItem() == search || search->isAncestorOf(window->activeFocusItem()));
        }
        QPointer<CalloutSkin> skinLeft = skin;
        // Destroying the root takes the window and the callout together. The panel hangs on the
        // window's content item but is made by the skin, and both have to be gone afterwards,
        // whether the callout was open, closed or held the focus.
        root.reset();
        QVERIFY(!skinLeft);
        QVERIFY(!panel);
    }
};

LW_TEST_MAIN(TestCalloutSkin)
#include "tst_calloutskin.moc"

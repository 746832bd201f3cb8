// Skins with rules of their own: the dark field's density rows, the password toggle's states, the
// action bar's eight states; and the inline entry field that turns its value into its prompt.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/ActionBar.h"
#include "app/components/TransparentMobileTextInput.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/components/core/MobileTextInput.h"

using brenlo::Density;

// Most of what is checked here depends on the density or on one property, so a test that needs a
// window makes its own, after the density is set.
class TestTextInputSkins : public QObject
{
    Q_OBJECT
private slots:
    // The density override is shared by the whole process. Clearing it after every run keeps a
    // row's density out of passwordButtonStates() and the other tests that set none.
    void cleanup() { Density::instance()->setOverride(0); }

    // The row at 480 uses the drawing and figures of 160. Its item width is still 300, because 300
    // pixels at 160 dpi are 900 at 480 dpi, and 900 / 3 is 300.
    void darkSkinRows_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<double>("itemWidth");
        // The drawings' pixels are pixels at their own density: the field keeps its item size.
        QTest::newRow("320") << 320 << 2.0 << 24 << 600 << 66 << 2 << "TextInput_border320" << 300.0;
        QTest::newRow("240") << 240 << 1.5 << 12 << 440 << 50 << 1 << "TextInput_border240" << 440 / 1.5;
        QTest::newRow("480") << 480 << 3.0 << 12 << 300 << 33 << 1 << "TextInput_border160" << 300.0;
        QTest::newRow("160") << 160 << 1.0 << 12 << 300 << 33 << 1 << "TextInput_border160" << 300.0;
    }
    void darkSkinRows()
    {
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        QFETCH(int, corner);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, border);
        QFETCH(QString, drawing);
        QFETCH(double, itemWidth);
        // The override comes before the window, so the skin finds this density when it's created.
        Density::instance()->setOverride(dpi, ratio);
        lwtest::QmlTestWindow w;
        auto *field = w.create<brenlo::MobileTextInput>("B.MobileTextInput { skin: LU.DarkTextInputSkin {} }");
        QVERIFY(field && field->textInput());
        QObject *skin = field->skinItem();
        QCOMPARE(skin->property("cornerEllipse").toInt(), corner);
        QCOMPARE(skin->property("defaultWidth").toInt(), width);
        QCOMPARE(skin->property("defaultHeight").toInt(), height);
        QCOMPARE(skin->property("borderSize").toInt(), border);
        QCOMPARE(skin->property("borderDrawing").toString(), drawing);
        QCOMPARE(field->implicitWidth(), itemWidth);
        // The height keeps the drawing's proportions. At 320 it is 300 * 66 / 600 = 33, and at 240
        // it is 293.3 * 50 / 440, about 33.3.
        QCOMPARE(field->implicitHeight(), itemWidth * height / width);
    }

    // Lengths are written for 320 dpi. At 160 dpi the scale is 0.5, so 90 becomes 45. At 320 dpi
    // with ratio 2, 90 device pixels are again 45 item units.
    void densityScale()
    {
        Density::instance()->setOverride(160, 1.0);
        QCOMPARE(Density::instance()->scale(), 0.5);
        QCOMPARE(Density::instance()->px(90), 45.0);
        Density::instance()->setOverride(320, 2.0);
        QCOMPARE(Density::instance()->px(90), 45.0);
        QCOMPARE(Density::instance()->applicationDPI(), 320);
        // Densities between the classes go to a class nearby, as 500 does to 480, and one below
        // the lowest in the tables, 96, goes to 120.
        QCOMPARE(Density::densityClass(500), 480);
        QCOMPARE(Density::densityClass(96), 120);
    }

    void passwordButtonStates()
    {
        lwtest::QmlTestWindow w;
        QObject *button = w.create("LU.TextInputPasswordButtonSkin {}");
        QVERIFY(button);
        QCOMPARE(button->property("implicitWidth").toDouble(), Density::instance()->px(60));
        QCOMPARE(button->property("state").toString(), QStringLiteral("up"));
        button->setProperty("checked", true);
        QCOMPARE(button->property("state").toString(), QStringLiteral("upAndSelected"));
        auto *masked = button->findChild<QQuickItem *>(QStringLiteral("maskedLabel"));
        auto *shown = button->findChild<QQuickItem *>(QStringLiteral("shownLabel"));
        // Being checked shows the label for the masked text, and the other label is hidden, so the
        // two are never both visible here.
        QVERIFY(masked->isVisible() && !shown->isVisible());
        button->setProperty("enabled", false);
        QCOMPARE(button->property("state").toString(), QStringLiteral("disabledAndSelected"));
        // Disabled and checked stays fully opaque. Only the unchecked button fades, so the opacity
        // has to follow the full state name and not just enabled.
        QCOMPARE(button->property("opacity").toDouble(), 1.0);
        button->setProperty("checked", false);
        QCOMPARE(button->property("state").toString(), QStringLiteral("disabled"));
        QCOMPARE(button->property("opacity").toDouble(), 0.5); // "disabled" alone is faded
    }

    // The names are put together from the three flags: "title" or "titleContent", then "With" and
    // the groups that have items, joined by "And" when both do. Content with only navigation gives
    // "titleContentWithNavigation".
    void actionBarStates_data()
    {
        QTest::addColumn<bool>("titleContent");
        QTest::addColumn<bool>("action");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<QString>("state");
        QTest::newRow("1") << true << true << true << "titleContentWithActionAndNavigation";
        QTest::newRow("2") << true << false << true << "titleContentWithNavigation";
        QTest::newRow("3") << true << true << false << "titleContentWithAction";
        QTest::newRow("4") << true << false << false << "titleContent";
        QTest::newRow("5") << false << true << true << "titleWithActionAndNavigation";
        QTest::newRow("6") << false << false << true << "titleWithNavigation";
        QTest::newRow("7") << false << true << false << "titleWithAction";
        QTest::newRow("8") << false << false << false << "title";
    }
    void actionBarStates()
    {
        QFETCH(bool, titleContent);
        QFETCH(bool, action);
        QFETCH(bool, navigation);
        QFETCH(QString, state);
        lwtest::QmlTestWindow w;
        auto *bar = w.create<ledgerwick::ActionBar>("L.ActionBar { width: 300; title: 'Summary' }");
        QVERIFY(bar);
        // Every call makes a new item, since one item can't stand in two groups of the bar at
        // once.
        auto item = [&] { return w.create<QQuickItem>("Item { width: 10; height: 10 }"); };
        if (titleContent)
            bar->titleItems().set({item()});
        if (action)
            bar->actionItems().set({item()});
        if (navigation)
            bar->navigationItems().set({item()});
        QCOMPARE(bar->skinState(), state);
        // The bar's own state and the state of its skin are compared separately, so a skin that
        // doesn't follow its host is noticed.
        QCOMPARE(bar->skinItem()->state(), state);
        auto *display = qobject_cast<QQuickItem *>(bar->findPart(QStringLiteral("titleDisplay")));
        QCOMPARE(display->property("text").toString(), QStringLiteral("Summary"));
        // The title text is kept while content takes its place; only its visibility changes.
        QCOMPARE(display->isVisible(), !titleContent);
        QObject *busy = bar->findPart(QStringLiteral("linearThrobber"));
        QVERIFY(busy);
        bar->setIsBusy(true);
        QVERIFY(busy->property("play").toBool());
    }

    // Leaving the field turns what was typed into the new prompt and empties the text. Leaving it
    // empty must keep the old prompt, so that a mere visit doesn't wipe the value.
    void transparentInputTurnsItsValueIntoThePrompt()
    {
        lwtest::QmlTestWindow w;
        auto *input = w.create<ledgerwick::TransparentMobileTextInput>(
            "L.TransparentMobileTextInput { width: 200; prompt: '12.50' }");
        QVERIFY(input);
        QCOMPARE(input->styleName(), QStringLiteral("transparentStageTextInput"));
        auto *field = qobject_cast<QQuickItem *>(input->findPart(QStringLiteral("textDisplay")));
        QVERIFY(field);
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
        field->setFocus(false); // left with the empty text
        QCOMPARE(input->prompt(), QStringLiteral("12.50"));

        field->forceActiveFocus();
        // Keys are sent to the window and reach the item with the active focus, so the field has
        // to take the focus again first.
        QTest::keyClick(&w.window(), Qt::Key_1);
        QTest::keyClick(&w.window(), Qt::Key_4);
        QCOMPARE(input->text(), QStringLiteral("14"));
        field->setFocus(false);
        QCOMPARE(input->prompt(), QStringLiteral("14"));
        QCOMPARE(input->text(), QString());
        // The inner field is checked as well as the input, because a text left there would be
        // drawn together with the prompt.
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(input->findPart(QStringLiteral("promptDisplay"))->property("text").toString(), QStringLiteral("14"));
    }
};

LW_TEST_MAIN(TestTextInputSkins)
#include "tst_textinputskins.moc"

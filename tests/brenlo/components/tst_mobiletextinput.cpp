// The text field's host logic against its real skins: formatter and caret rule, events, focus,
// the password toggle and its restore, select-all before the skin; and the label.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/skins/AppStyles.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/Fonts.h"
#include "brenlo/components/core/MobileTextInput.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using brenlo::MobileTextInput;

namespace {

// QML source for two formatter objects, each with a format(value) function for the field to call.
// The first keeps the length of the text, so the caret needs no correction. The second strips the
// commas and puts them back every three digits from the right, so the length can change: in "1234"
// a comma goes in at i = 1, where 4 - 1 = 3 digits remain, giving "1,234".
const char *const Formatters = R"(
    QtObject {
        property QtObject upper: QtObject { function format(value) { return String(value).toUpperCase() } }
        property QtObject groups: QtObject {
            function format(value) {
                const digits = String(value).replace(/,/g, "")
                let out = ""
                for (let i = 0; i < digits.length; ++i) {
                    if (i > 0 && (digits.length - i) % 3 === 0)
                        out += ","
                    out += digits[i]
                }
                return out
            }
        }
    }
)";

} // namespace

// Each test builds a field from QML in a fresh window, sends real key and mouse events to that
// window, and then compares the host's text, state and signals with what its inner text item
// holds. The frame ticker is stepped by hand, because focus and the password restore take effect
// some frames after the call that asks for them.
class TestMobileTextInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    // Created through the window's engine but deleted by cleanup, which must do so before it drops
    // the window.
    QObject *m_formatters = nullptr;

    QObject *create(const QByteArray &body) { return m_w->create(body); }
    // The props are QML source placed inside the object's braces. The result is null if the object
    // is not a MobileTextInput.
    MobileTextInput *field(const QByteArray &props = {})
    {
        return qobject_cast<MobileTextInput *>(create("B.MobileTextInput { width: 300; " + props + " }"));
    }
    // The item inside the skin that holds the real text, caret and keyboard focus. It is read
    // through property names, so the tests need no C++ type for it.
    static QQuickItem *inner(MobileTextInput *f) { return f->textInput(); }
    static QString innerText(MobileTextInput *f) { return inner(f)->property("text").toString(); }
    static int caret(MobileTextInput *f) { return inner(f)->property("cursorPosition").toInt(); }
    // Focus reaches the inner item one frame after setFocus, hence the step. A failed check here
    // returns only from this helper: the test is marked as failed but its body runs on.
    void focusNow(MobileTextInput *f)
    {
        f->setFocus();
        platform::FrameTicker::instance().step(1);
        QVERIFY(inner(f)->hasActiveFocus());
    }
    // Keys go to the window, which hands them to the item with active focus, so call focusNow
    // first. The characters must be Latin-1.
    void type(const QString &chars)
    {
        for (QChar c : chars)
            QTest::keyClick(&m_w->window(), c.toLatin1());
    }

private slots:
    void initTestCase()
    {
        ledgerwick::Fonts::install();
        ledgerwick::AppStyles::install();
        platform::FrameTicker::instance().setManual(true);
    }

    void init()
    {
        platform::FrameTicker::instance().reset();
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(400, 400));
        m_formatters = m_w->create(Formatters);
        QVERIFY(m_formatters);
    }

    void cleanup()
    {
        // The formatters belong to the engine of this window, so they go first.
        delete m_formatters;
        m_w.reset();
    }

    void defaultSkinAndParts()
    {
        MobileTextInput *f = field("prompt: 'Email'; text: 'a@b.c'");
        QVERIFY(f && inner(f));
        QCOMPARE(innerText(f), QStringLiteral("a@b.c"));
        QCOMPARE(f->findPart(QStringLiteral("promptLabel"))->property("text").toString(), QStringLiteral("Email"));
        QCOMPARE(f->skinState(), QStringLiteral("normal"));
        // The skin item's QML state has to mirror the host's skinState, since the skin's look
        // depends on it.
        QCOMPARE(f->skinItem()->state(), QStringLiteral("normal"));
        QVERIFY(f->implicitHeight() > 0);
    }

    void settingText()
    {
        MobileTextInput *f = field("text: 'abc'");
        f->setFormatter(m_formatters->property("upper").value<QObject *>());
        QCOMPARE(f->text(), QStringLiteral("ABC")); // the formatter reformats the text it finds
        QSignalSpy change(f, &MobileTextInput::change);
        // The new value is compared with the current text before it is formatted, so an equal
        // string is no change at all.
        f->setText(QStringLiteral("ABC"));
        QCOMPARE(change.count(), 0);
        // a different value that formats to the current text still raises "change" once
        f->setText(QStringLiteral("abc"));
        QCOMPARE(change.count(), 1);
        QCOMPARE(f->text(), QStringLiteral("ABC"));
        f->setText(QStringLiteral("xyz"));
        QCOMPARE(change.count(), 2);
        QCOMPARE(innerText(f), QStringLiteral("XYZ"));
        // Text set from code leaves the caret at the end: 3 for "XYZ".
        QCOMPARE(caret(f), 3);
    }

    // The caret rule while typing with a formatter.
    void typedChangeCaret_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caretBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caretAfter");
        // Typing at 2 gives "ABxCD"; upper-casing keeps the length, so the caret simply moves on
        // to 3.
        QTest::newRow("case only, middle") << "upper"
                                           << "ABCD" << 2 << "x"
                                           << "ABXCD" << 3;
        // Typing at the end gives "1,2345", which is regrouped to "12,345". The comma moves but
        // stays before the caret, which ends after the last digit, at 6.
        QTest::newRow("separator before the caret") << "groups"
                                                    << "1,234" << 5 << "5"
                                                    << "12,345" << 6;
        // The start is grouped to "1,234" first. A 9 typed at 1 gives "19,234", and the comma
        // behind the caret must not push it beyond 2.
        QTest::newRow("separator after the caret") << "groups"
                                                   << "1234" << 1 << "9"
                                                   << "19,234" << 2;
        // An empty name means that no formatter is set, so the field shows the plain insertion.
        QTest::newRow("no formatter") << ""
                                      << "abcd" << 1 << "z"
                                      << "azbcd" << 2;
    }
    void typedChangeCaret()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, start);
        QFETCH(int, caretBefore);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, caretAfter);
        MobileTextInput *f = field();
        if (!formatter.isEmpty())
            f->setFormatter(m_formatters->property(formatter.toLatin1()).value<QObject *>());
        // Set after the formatter, so the start text is already in formatted form when typing
        // begins.
        f->setText(start);
        focusNow(f);
        // Placed after focusing, so nothing that focusing does to the caret can disturb the
        // starting position.
        inner(f)->setProperty("cursorPosition", caretBefore);
        // Created after the set-up, so it counts the typed key alone. Writing the formatted text
        // back to the inner item must not raise a second change.
        QSignalSpy change(f, &MobileTextInput::change);
        type(typed);
        QCOMPARE(innerText(f), expected);
        QCOMPARE(f->text(), expected);
        QCOMPARE(caret(f), caretAfter);
        QCOMPARE(change.count(), 1);
    }

    void valueCommitFollowsUserEdits()
    {
        MobileTextInput *f = field();
        QSignalSpy change(f, &MobileTextInput::change);
        QSignalSpy commit(f, &MobileTextInput::valueCommit);
        // Text set from code is not a user edit, so ending the editing below commits nothing.
        f->setText(QStringLiteral("from code"));
        focusNow(f);
        QCOMPARE(f->skinState(), QStringLiteral("focused"));
        QTest::keyClick(&m_w->window(), Qt::Key_Return); // Enter ends editing
        QVERIFY(!inner(f)->hasActiveFocus());
        QCOMPARE(f->skinState(), QStringLiteral("normal"));
        QCOMPARE(commit.count(), 0);

        focusNow(f);
        // Drops the change raised by setText above, so that the counts from here on belong to
        // typing.
        change.clear();
        type(QStringLiteral("x"));
        QCOMPARE(change.count(), 1);
        QTest::keyClick(&m_w->window(), Qt::Key_Return);
        QCOMPARE(commit.count(), 1);
        // A third round of editing without a key typed: the edit flag was used up by the last
        // commit, so neither count grows.
        focusNow(f);
        QTest::keyClick(&m_w->window(), Qt::Key_Return);
        QCOMPARE(commit.count(), 1);
        QCOMPARE(change.count(), 1);
    }

    void tapOutsideEndsEditing()
    {
        MobileTextInput *f = field("y: 10");
        QSignalSpy commit(f, &MobileTextInput::valueCommit);
        focusNow(f);
        type(QStringLiteral("ab"));
        // a tap on the field keeps editing
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, f->mapToScene(QPointF(20, 10)).toPoint());
        QVERIFY(f->isFocused());
        // The field is 300 wide and sits near the top, so this point in the 400 x 400 window is
        // well outside it.
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, QPoint(350, 390));
        QVERIFY(!f->isFocused());
        QVERIFY(!inner(f)->hasActiveFocus());
        // Leaving by a tap commits the typed text just as Enter does, and only once.
        QCOMPARE(commit.count(), 1);
    }

    void dragReleaseKeepsEditing_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // a text selection that runs off the field, and a scroll of something else
        QTest::newRow("selection dragged out of the field") << QPoint(20, 20) << QPoint(300, 390);
        // Both the press and the release lie outside the field here; only the distance between
        // them tells this from a tap that ends editing.
        QTest::newRow("scroll elsewhere") << QPoint(350, 390) << QPoint(350, 200);
    }
    void dragReleaseKeepsEditing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // Placed at y 10 so that the first row's press at (20, 20) lands inside the field.
        MobileTextInput *f = field("y: 10");
        focusNow(f);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, from);
        // The pointer travels in four equal steps, as a real drag does; the first row passes (160,
        // 205) halfway.
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(&m_w->window(), from + (to - from) * i / 4);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, to);
        QVERIFY(f->isFocused());
        // a tap where the drag ended still ends editing
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, to);
        QVERIFY(!f->isFocused());
    }

    void setFocusOnReadOnlyField()
    {
        MobileTextInput *f = field("editable: false; text: 'fixed'");
        f->setFocus();
        QCOMPARE(f->skinState(), QStringLiteral("normal"));
        // One frame more than deferred focus needs, so a late focus on the read-only field would
        // show up here.
        platform::FrameTicker::instance().step(2);
        QVERIFY(!inner(f)->hasActiveFocus());
        QVERIFY(!f->isFocused());
        f->setEnabled(false);
        QCOMPARE(f->skinState(), QStringLiteral("disabled"));
    }

    void setFocusIsDeferredOneFrame()
    {
        MobileTextInput *f = field();
        f->setFocus();
        // The skin state changes at once while the keyboard focus waits for the next frame, so for
        // that moment the two disagree.
        QCOMPARE(f->skinState(), QStringLiteral("focused"));
        QVERIFY(!inner(f)->hasActiveFocus());
        platform::FrameTicker::instance().step(1);
        QVERIFY(inner(f)->hasActiveFocus());
    }

    void passwordToggleRestoresAfterTenFrames()
    {
        // This skin is named explicitly because the test needs its toggle button part.
        auto *f = qobject_cast<MobileTextInput *>(create("B.MobileTextInput { width: 300; displayAsPassword: true; "
                                                         "text: 'secret'; skin: LU.MobileTextInputSkin4 {} }"));
        QVERIFY(f);
        auto *button = qobject_cast<QQuickItem *>(f->findPart(QStringLiteral("displayAsPasswordBtn")));
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY(button->property("checked").toBool());
        // The numbers are Qt's TextInput echo modes: 2 is Password and 0, checked after the click,
        // is Normal.
        QCOMPARE(inner(f)->property("echoMode").toInt(), 2);

        QSignalSpy change(f, &MobileTextInput::change);
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(!button->property("checked").toBool());
        QVERIFY(!f->masked());
        QCOMPARE(inner(f)->property("echoMode").toInt(), 0);
        // The toggle empties the inner item and puts the text back later. It must stay empty
        // through one frame less than PASSWORD_RESTORE_FRAMES and be filled on the last one.
        QCOMPARE(innerText(f), QString());
        platform::FrameTicker::instance().step(MobileTextInput::PASSWORD_RESTORE_FRAMES - 1);
        QCOMPARE(innerText(f), QString());
        platform::FrameTicker::instance().step(1);
        QCOMPARE(innerText(f), QStringLiteral("secret"));
        QVERIFY(inner(f)->hasActiveFocus());
        QCOMPARE(f->text(), QStringLiteral("secret"));
        // The toggle changes only masked; displayAsPassword stays as the owner set it. Emptying
        // and refilling the inner item must not reach listeners as a change either.
        QVERIFY(f->displayAsPassword());
        QCOMPARE(change.count(), 0);

        f->setDisplayAsPassword(false);
        QVERIFY(!button->isVisible());
    }

    void selectAllWaitsForTheInnerField()
    {
        QQmlComponent skin(&m_w->engine(), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/MobileTextInputSkin3.qml")));
        // Made in C++ without a skin, so there is no inner item yet and selectAll has to be
        // remembered until one arrives. The component is declared first and so outlives both
        // fields.
        MobileTextInput a, b;
        a.setText(QStringLiteral("whole"));
        a.selectAll();
        a.setSkin(&skin);
        QVERIFY(a.textInput());
        QCOMPARE(a.textInput()->property("selectedText").toString(), QStringLiteral("whole"));

        b.setText(QStringLiteral("first"));
        b.selectAll();
        b.setText(QStringLiteral("second")); // cancels the waiting select-all
        b.setSkin(&skin);
        QCOMPARE(b.textInput()->property("selectedText").toString(), QString());
        // With the inner item in place the selection is made at once.
        b.selectAll();
        QCOMPARE(b.textInput()->property("selectedText").toString(), QStringLiteral("second"));
    }

    void restrictAndMaxChars()
    {
        // The allowed characters become an anchored character class with the dot escaped. The star
        // lets the empty text match too, so the field can be cleared.
        QCOMPARE(MobileTextInput::restrictPattern(QStringLiteral("0-9.")), QStringLiteral("^[0-9\\.]*$"));
        MobileTextInput *f = field("restrict: '0-9'; maxChars: 3");
        focusNow(f);
        // The letter is refused by restrict, then 2 and 3 fill the three places, and 4 and 5 are
        // refused by maxChars.
        type(QStringLiteral("1a2345"));
        QCOMPARE(f->text(), QStringLiteral("123"));
    }

    void floatingPrompt()
    {
        MobileTextInput *f = field("prompt: 'Name'");
        QObject *skin = f->skinItem();
        // With no text the prompt rests in the field at full size, but paler.
        QCOMPARE(skin->property("promptOffset").toDouble(), 5.0);
        QCOMPARE(skin->property("promptScale").toDouble(), 1.0);
        QCOMPARE(skin->property("promptAlpha").toDouble(), 0.6);
        f->setText(QStringLiteral("Jo"));
        f->setEnabled(false); // a change of skin state places the prompt at once
        QCOMPARE(skin->property("promptOffset").toDouble(), 48.0);
        QCOMPARE(skin->property("promptScale").toDouble(), 0.65);
        QCOMPARE(skin->property("promptAlpha").toDouble(), 1.0);
        // The disabled look comes from the opacity of the whole skin, so the prompt's own alpha
        // can still be 1.
        QCOMPARE(skin->property("opacity").toDouble(), 0.5);
    }

    void labelTruncation()
    {
        // The two paddings leave 60 - 20 = 40 pixels for the text, enough for three letters at 10
        // pixels.
        QObject *label
            = create("BU.Label { width: 60; leftPadding: 10; rightPadding: 10; text: 'abc'; font.pixelSize: 10 }");
        QVERIFY(label);
        QVERIFY(!label->property("isTruncated").toBool());
        label->setProperty("text", QStringLiteral("a text far too long for sixty pixels"));
        QVERIFY(label->property("isTruncated").toBool());
        // The implicit width includes both paddings, so taking off 20 leaves the width of the text
        // alone.
        const double textOnly = label->property("implicitWidth").toDouble() - 20;
        // After the paddings only textOnly - 10 is left for the text, so the label must still
        // count as truncated. A check against the full width would miss this.
        label->setProperty("width", textOnly + 10); // fits the text, not the paddings
        QVERIFY(label->property("isTruncated").toBool());
    }
};

LW_TEST_MAIN(TestMobileTextInput)
#include "tst_mobiletextinput.moc"

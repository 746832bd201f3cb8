// The option list's look: an action sheet whose tap answers, or a picker whose tap chooses a row and
// whose accept button hands it on; the captions are the ones asked for, else the look's own.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/toast/AppDialogs.h"
#include "app/views/reports/ReportTexts.h"

#include <memory>

using namespace ledgerwick;

namespace {

// Searches the visual tree depth first and returns the first match, or null when there is none.
// The root's own name is not compared.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> w;
    // Not owned here: init sets it anew for each data row, after the new window is made.
    QQuickItem *dialog = nullptr;

    // Presses the middle of the item in scene coordinates, so the click goes through the window as
    // a user's would. A failed check leaves only this helper, not the calling test.
    void click(const QString &name)
    {
        QQuickItem *item = named(dialog, name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, p.toPoint());
    }
    QString caption(const QString &button) const
    {
        // A button's caption sits in an item named after the button plus "Label". A missing label
        // gives "(none)", which can't be mistaken for an empty caption.
        QQuickItem *label = named(dialog, button + QStringLiteral("Label"));
        return label ? label->property("text").toString() : QStringLiteral("(none)");
    }

private slots:
    void init()
    {
        w = std::make_unique<lwtest::QmlTestWindow>(QSize(360, 640));
        dialog = w->create<QQuickItem>("LU.OptionsDialog {}");
        QVERIFY(dialog);
    }
    void cleanup() { w.reset(); }

    void answers_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<int>("answer");
        // Kept apart from "cancel" because an empty request still shows a caption, the look's own.
        QTest::addColumn<QString>("cancelShown");
        // The look's own caption is the "cancel" text as loaded (no bundle is loaded here).
        QTest::newRow("sheet: a tap answers") << ""
                                              << "" << QStringList {"option1"} << 1 << ReportTexts::text("cancel");
        QTest::newRow("sheet: its own cancel caption") << "Not now"
                                                       << "" << QStringList {"optionsCancel"} << -1 << "Not now";
        QTest::newRow("picker: the first row unless another is chosen")
            << "Cancel"
            << "Done" << QStringList {"optionsAccept"} << 0 << "Cancel";
        // The later tap replaces the earlier one: option2, then option1, then accept hands on 1.
        QTest::newRow("picker: a tap chooses, Done hands it on")
            << "Cancel"
            << "Done" << QStringList {"option2", "option1", "optionsAccept"} << 1 << "Cancel";
        // Cancel answers -1 even though a row has been chosen.
        QTest::newRow("picker: cancel after a choice")
            << "Cancel"
            << "Done" << QStringList {"option2", "optionsCancel"} << -1 << "Cancel";
    }
    void answers()
    {
        QFETCH(QString, cancel);
        QFETCH(QString, accept);
        QFETCH(QStringList, taps);
        QFETCH(int, answer);
        QFETCH(QString, cancelShown);
        auto *dialogs = w->context().get<AppDialogs>();
        QVERIFY(dialogs);
        // The answers are collected in a list, so a callback that ran twice would show as two
        // entries.
        QList<int> answers;
        platform::IDialogs &d = *dialogs;
        // Three options give the indexes 0 to 2, matching option0 to option2; the long text is
        // index 0.
        d.options(QStringLiteral("Pick a Count"), {QStringLiteral("Add and specify Count later"), "1", "2"},
            [&](int i) { answers.append(i); }, {cancel, accept});
        QVERIFY(dialog->isVisible());
        // The clicks are aimed by item geometry, so a frame is awaited before any position is
        // read.
        QVERIFY(w->waitForFrame());
        QCOMPARE(caption(QStringLiteral("optionsCancel")), cancelShown);
        // An empty accept caption is what makes the request a sheet: the button still exists but
        // is hidden.
        QCOMPARE(named(dialog, QStringLiteral("optionsAccept"))->isVisible(), !accept.isEmpty());
        if (!accept.isEmpty())
            QCOMPARE(caption(QStringLiteral("optionsAccept")), accept);
        for (const QString &tap : taps) {
            // No tap before the last may answer; choosing a row in the picker only moves the
            // choice.
            QVERIFY(answers.isEmpty());
            click(tap);
        }
        QCOMPARE(answers, QList<int> {answer});
        QVERIFY(!dialog->isVisible());
    }
};

LW_TEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"

// The app's toasts: one at a time, each for its duration, in the order asked.
#include "TestSupport.h"

#include "app/components/toast/AppDialogs.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

class TestAppDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The ticker is one shared instance, so whatever an earlier test left in it is reset
        // first; in manual mode, time then moves only as far as a test advances it.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    void toastsQueue()
    {
        auto &ticker = platform::FrameTicker::instance();
        AppDialogs dialogs(nullptr);
        platform::IDialogs &d = dialogs;
        d.toast(QStringLiteral("first"), platform::IDialogs::Duration::Long);
        d.toast(QStringLiteral("second"), platform::IDialogs::Duration::Short, QColor(Qt::red));
        QVERIFY(dialogs.toastVisible());
        QCOMPARE(dialogs.toastText(), QStringLiteral("first"));
        // No colour was given with the first toast, so it shows the default grey, while the second
        // keeps its own red.
        QCOMPARE(dialogs.toastColor(), QColor(0x32, 0x32, 0x32));
        QCOMPARE(dialogs.queuedToasts(), 1);
        // This stops 100 ms short of the first toast's end. The next 200 ms pass that end by 100
        // ms, enough for the queued toast to take its place.
        ticker.advance(AppDialogs::LongMs - 100);
        QCOMPARE(dialogs.toastText(), QStringLiteral("first"));
        ticker.advance(200);
        QCOMPARE(dialogs.toastText(), QStringLiteral("second"));
        QCOMPARE(dialogs.toastColor(), QColor(Qt::red));
        ticker.advance(AppDialogs::ShortMs + 100);
        QVERIFY(!dialogs.toastVisible());
        QCOMPARE(dialogs.queuedToasts(), 0);
    }

    void answersByRequest()
    {
        AppDialogs dialogs(nullptr);
        QSignalSpy asked(&dialogs, &AppDialogs::optionsRequested);
        // No answer in this test is -2, so finding it still there proves that the callback has not
        // run.
        int chosen = -2;
        dialogs.options(
            QStringLiteral("Shift"), {QStringLiteral("1"), QStringLiteral("2")}, [&](int i) { chosen = i; });
        QCOMPARE(asked.count(), 1);
        // The signal's first argument is the request's id, and an answer reaches the callback only
        // under that id.
        const int id = asked.first().first().toInt();
        dialogs.answer(id + 100, 0); // not the one asked
        QCOMPARE(chosen, -2);
        dialogs.answer(id, 1);
        QCOMPARE(chosen, 1);
        // The index differs from the earlier answer, so a second run of the callback would change
        // chosen to 0.
        dialogs.answer(id, 0); // answered once only
        QCOMPARE(chosen, 1);
    }
};

LW_TEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"

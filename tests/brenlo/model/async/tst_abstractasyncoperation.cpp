#include "TestSupport.h"
#include "brenlo/model/async/impl/AbstractAsyncOperation.h"
#include "platform/ticker/FrameTicker.h"

using namespace brenlo;

namespace {

/** The smallest operation: finishes on the next frame. */
class NextFrameOperation : public AbstractAsyncOperation
{
public:
    NextFrameOperation &execute() override
    {
        status().setPending();
        AbstractAsyncOperation::execute();
        doneAsync();
        return *this;
    }
};

struct Recorder
{
    QStringList calls;
    void attach(IAsyncOperation &op)
    {
        op.onStart([this](IAsyncOperation &) { calls << "start"; })
            .onProgress([this](IAsyncOperation &o) {
                calls << "progress:" + static_cast<AbstractAsyncOperation &>(o).progressValue().toString();
            })
            .onResult([this](IAsyncOperation &) { calls << "result"; })
            .onFault([this](const QVariant &e) { calls << "fault:" + e.toString(); })
            .onComplete([this](IAsyncOperation &) { calls << "complete"; });
        op.onCancel([this](IAsyncOperation &) { calls << "cancel"; });
    }
};

} // namespace

class TestAbstractAsyncOperation : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }

    void statusTransitions_data()
    {
        QTest::addColumn<QStringList>("setters");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("updating");
        QTest::newRow("start") << QStringList {} << int(AsyncOperationStatus::INIT) << false;
        QTest::newRow("first pending") << QStringList {"pending"} << int(AsyncOperationStatus::PENDING) << false;
        QTest::newRow("re-run pending is an update")
            << QStringList {"pending", "complete", "pending"} << int(AsyncOperationStatus::PENDING) << true;
        QTest::newRow("pending twice") << QStringList {"pending", "pending"} << int(AsyncOperationStatus::PENDING)
                                       << true;
        QTest::newRow("processing") << QStringList {"processing"} << int(AsyncOperationStatus::IN_PROGRESS) << false;
        QTest::newRow("processing updating")
            << QStringList {"processing+"} << int(AsyncOperationStatus::IN_PROGRESS) << true;
        QTest::newRow("complete clears flag")
            << QStringList {"processing+", "complete"} << int(AsyncOperationStatus::COMPLETE) << false;
        QTest::newRow("fault clears flag")
            << QStringList {"processing+", "fault"} << int(AsyncOperationStatus::FAULT) << false;
        QTest::newRow("cancel clears flag")
            << QStringList {"processing+", "cancel"} << int(AsyncOperationStatus::CANCEL) << false;
    }
    void statusTransitions()
    {
        QFETCH(QStringList, setters);
        QFETCH(int, state);
        QFETCH(bool, updating);
        AsyncOperationStatus s;
        for (const QString &name : setters) {
            if (name == "pending")
                s.setPending();
            else if (name == "processing")
                s.setProcessing();
            else if (name == "processing+")
                s.setProcessing(true);
            else if (name == "complete")
                s.setComplete();
            else if (name == "fault")
                s.setFault();
            else if (name == "cancel")
                s.setCanceled();
        }
        QCOMPARE(s.state(), state);
        QCOMPARE(s.isUpdating(), updating);
        const bool flags[]
            = {s.isInited(), s.isPending(), s.isProcessing(), s.isComplete(), s.isFault(), s.isCanceled()};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(flags[i], i == state);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("state");
        QTest::newRow("done") << "done" << QStringList {"start", "progress:50", "result", "complete"}
                              << int(AsyncOperationStatus::COMPLETE);
        QTest::newRow("fault") << "fault" << QStringList {"start", "progress:50", "fault:bad", "complete"}
                               << int(AsyncOperationStatus::FAULT);
        QTest::newRow("cancel") << "cancel" << QStringList {"start", "progress:50", "cancel", "complete"}
                                << int(AsyncOperationStatus::CANCEL);
    }
    void outcomes()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, calls);
        QFETCH(int, state);
        AbstractAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        op.status().setProcessing(true);
        op.execute();
        QCOMPARE(op.status().state(), int(AsyncOperationStatus::IN_PROGRESS)); // the base leaves it
        op.progress(50);
        if (ending == "done")
            op.done();
        else if (ending == "fault")
            op.fault("bad");
        else
            op.cancel();
        QCOMPARE(rec.calls, calls);
        QCOMPARE(op.status().state(), state);
        QVERIFY(!op.status().isUpdating());

        // Disposed: the lists are gone, so a second ending reaches only the cancel handlers.
        rec.calls.clear();
        op.done();
        op.cancel();
        QCOMPARE(rec.calls, QStringList {"cancel"});
    }

    void removeFlagAndHandlersAfterDisposal()
    {
        AbstractAsyncOperation op;
        QStringList calls;
        const IAsyncOperation::OperationHandler h = [&](IAsyncOperation &) { calls << "h"; };
        op.onResult(h).onResult(h, true).onComplete(h);
        op.done();
        QCOMPARE(calls, QStringList {"h"});
        op.onResult(h); // a fresh list: reached by a later ending
        op.done();
        QCOMPARE(calls, (QStringList {"h", "h"}));
    }

    void doneAsyncWaitsOneFrame()
    {
        auto &ticker = platform::FrameTicker::instance();
        NextFrameOperation op;
        Recorder rec;
        rec.attach(op);
        op.execute();
        QCOMPARE(rec.calls, QStringList {"start"});
        QVERIFY(op.status().isPending());
        ticker.step();
        QCOMPARE(rec.calls, (QStringList {"start", "result", "complete"}));
        QVERIFY(op.status().isComplete());
        QCOMPARE(ticker.pendingCount(), 0);
    }

    // A cancel between doneAsync and the next frame wins: the run never turns complete.
    void cancelBeforeDeferredDone()
    {
        auto &ticker = platform::FrameTicker::instance();
        NextFrameOperation op;
        Recorder rec;
        rec.attach(op);
        op.execute();
        op.cancel();
        ticker.step(3);
        QCOMPARE(rec.calls, (QStringList {"start", "cancel", "complete"}));
        QVERIFY(op.status().isCanceled());
        QCOMPARE(ticker.pendingCount(), 0);
    }
};

LW_TEST_MAIN(TestAbstractAsyncOperation)
#include "tst_abstractasyncoperation.moc"

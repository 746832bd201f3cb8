#include "TestSupport.h"
#include "brenlo/model/async/ExtractArrayAsyncOperation.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>

#include <stdexcept>

using namespace brenlo;

/** A record whose setter rejects the name "boom", as a failing conversion. */
class OrderRow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id)
    Q_PROPERTY(QString name READ name WRITE setName)
public:
    Q_INVOKABLE OrderRow() = default;
    QString name() const { return m_name; }
    void setName(const QString &name)
    {
        if (name == QLatin1String("boom"))
            throw std::runtime_error("bad order row");
        m_name = name;
    }
    int m_id = 0;

private:
    QString m_name;
};

/** A type the mapper cannot make: no invocable constructor. */
class Unmakeable : public QObject
{
    Q_OBJECT
};

namespace {

QCborArray rows(int n, int failAt = -1)
{
    QCborArray a;
    for (int i = 0; i < n; ++i)
        a.append(QCborMap {{QStringLiteral("id"), i + 1},
            {QStringLiteral("name"), i + 1 == failAt ? QStringLiteral("boom") : QStringLiteral("row")}});
    return a;
}

QList<int> ids(const ExtractArrayAsyncOperation &op)
{
    QList<int> out;
    for (auto *r : op.items()->objects<OrderRow>())
        out << r->m_id;
    return out;
}

struct Recorder
{
    QStringList calls;
    QList<double> progress;
    int itemsAtResult = -1;
    void attach(ExtractArrayAsyncOperation &op)
    {
        op.onStart([this](IAsyncOperation &) { calls << "start"; })
            .onProgress([this](IAsyncOperation &o) {
                progress << static_cast<AbstractAsyncOperation &>(o).progressValue().toDouble();
            })
            .onResult([this, &op](IAsyncOperation &) {
                calls << "result";
                itemsAtResult = op.items()->length();
            })
            .onFault([this](const QVariant &e) { calls << "fault:" + e.toString(); })
            .onComplete([this](IAsyncOperation &) { calls << "complete"; });
        op.onCancel([this](IAsyncOperation &) { calls << "cancel"; });
    }
};

} // namespace

class TestExtractArrayAsyncOperation : public QObject
{
    Q_OBJECT
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

private slots:
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
    }

    void batchesOfHundred_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<double>>("progress");
        QTest::newRow("none") << 0 << 1 << QList<double> {100};
        QTest::newRow("one") << 1 << 1 << QList<double> {100};
        QTest::newRow("hundred") << 100 << 1 << QList<double> {100};
        QTest::newRow("hundred and one") << 101 << 2 << QList<double> {100.0 * 100 / 101, 100};
        QTest::newRow("two hundred fifty") << 250 << 3 << QList<double> {40, 80, 100};
    }
    void batchesOfHundred()
    {
        QFETCH(int, count);
        QFETCH(int, frames);
        QFETCH(QList<double>, progress);
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        QSignalSpy inserted(op.items(), &QAbstractItemModel::rowsInserted);
        op.source(rows(count)).targetType<OrderRow>().execute();
        QCOMPARE(rec.calls, QStringList {"start"});
        QVERIFY(op.status().isProcessing());
        QCOMPARE(op.items()->length(), 0); // nothing happens before the first frame

        ticker.step(frames - 1);
        QCOMPARE(rec.calls, QStringList {"start"});
        ticker.step();
        QCOMPARE(rec.calls, (QStringList {"start", "result", "complete"}));
        QCOMPARE(rec.itemsAtResult, count);
        QCOMPARE(rec.progress, progress);
        QCOMPARE(inserted.count(), count == 0 ? 0 : frames); // one refresh per batch
        QList<int> expected;
        for (int i = 1; i <= count; ++i)
            expected << i;
        QCOMPARE(ids(op), expected);
        QVERIFY(op.status().isComplete());
        QCOMPARE(ticker.pendingCount(), 0);
    }

    void executeWhileRunningDoesNothing()
    {
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        op.source(rows(150)).targetType<OrderRow>().execute();
        ticker.step();
        op.execute();
        QCOMPARE(rec.calls, QStringList {"start"});
        ticker.step();
        QCOMPARE(ids(op).size(), 150);
        QCOMPARE(rec.calls, (QStringList {"start", "result", "complete"}));
    }

    void errorEndsTheRun_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("frames");
        QTest::newRow("150th of 300") << 150 << 149 << 2;
        QTest::newRow("first") << 1 << 0 << 1;
        QTest::newRow("101st") << 101 << 100 << 2;
    }
    void errorEndsTheRun()
    {
        QFETCH(int, failAt);
        QFETCH(int, kept);
        QFETCH(int, frames);
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        op.source(rows(300, failAt)).targetType<OrderRow>().execute();
        ticker.step(frames);
        QCOMPARE(rec.calls, (QStringList {"start", "fault:bad order row", "complete"}));
        QCOMPARE(op.items()->length(), kept);
        QCOMPARE(ids(op).value(kept - 1, 0), kept);
        QVERIFY(op.status().isFault());
        QCOMPARE(ticker.pendingCount(), 0);
        ticker.step(5);
        QCOMPARE(op.items()->length(), kept);
    }

    void typeItCannotMakeIsAFault()
    {
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        QTest::ignoreMessage(QtWarningMsg, "cannot make a record of type Unmakeable");
        op.source(rows(3)).targetType<Unmakeable>().execute();
        ticker.step();
        QCOMPARE(rec.calls.size(), 3);
        QVERIFY(rec.calls.at(1).startsWith("fault:"));
        QVERIFY(op.status().isFault());
        QCOMPARE(op.items()->length(), 0);
    }

    void cancelStopsMidway()
    {
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        op.source(rows(1000)).targetType<OrderRow>().execute();
        ticker.step(3);
        op.cancel();
        ticker.step(20);
        QCOMPARE(rec.calls, (QStringList {"start", "cancel", "complete"}));
        QCOMPARE(op.items()->length(), 300);
        QCOMPARE(op.converted(), 300);
        QVERIFY(op.status().isCanceled());
        QCOMPARE(ticker.pendingCount(), 0);
    }

    void cancelFromProgressHandler()
    {
        ExtractArrayAsyncOperation op;
        Recorder rec;
        rec.attach(op);
        op.onProgress([&](IAsyncOperation &o) {
            if (op.converted() >= 200)
                o.cancel();
        });
        op.source(rows(500)).targetType<OrderRow>().execute();
        ticker.step(10);
        QCOMPARE(rec.calls, (QStringList {"start", "cancel", "complete"}));
        QCOMPARE(op.items()->length(), 200);
        QCOMPARE(ticker.pendingCount(), 0);
    }

    void sourceForms_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<int>("count");
        QTest::newRow("variant list") << QVariant(QVariantList {QVariantMap {{"id", 4}}, QVariantMap {{"id", 9}}}) << 2;
        QTest::newRow("cbor array") << QVariant::fromValue(QCborValue(rows(3))) << 3;
        QTest::newRow("not an array") << QVariant::fromValue(QCborValue(QCborMap {{QStringLiteral("id"), 1}})) << 0;
        QTest::newRow("none") << QVariant() << 0;
    }
    void sourceForms()
    {
        QFETCH(QVariant, source);
        QFETCH(int, count);
        ExtractArrayAsyncOperation op;
        if (source.metaType().id() == QMetaType::QVariantList)
            op.source(source.toList());
        else if (source.isValid())
            op.source(source.value<QCborValue>());
        op.targetType<OrderRow>().execute();
        ticker.step();
        QVERIFY(op.status().isComplete());
        QCOMPARE(op.items()->length(), count);
        if (source.metaType().id() == QMetaType::QVariantList)
            QCOMPARE(ids(op), (QList<int> {4, 9}));
    }

    void destroyedWhileRunningUnhooks()
    {
        auto *op = new ExtractArrayAsyncOperation;
        op->source(rows(500)).targetType<OrderRow>().execute();
        ticker.step();
        delete op;
        QCOMPARE(ticker.pendingCount(), 0);
        ticker.step(5);
    }
};

LW_TEST_MAIN(TestExtractArrayAsyncOperation)
#include "tst_extractarrayasyncoperation.moc"

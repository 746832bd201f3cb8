#include "TestSupport.h"
#include "brenlo/model/async/impl/AsyncCollection.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/model/async/impl/Promise.h"
#include "platform/collections/ListCollection.h"

#include <memory>

using namespace brenlo;

namespace {

/** Records every call as "<tag>" so the order of handlers can be compared. */
struct Log
{
    QStringList calls;
    IPromise::PromiseHandler tag(const QString &name)
    {
        return [this, name](IPromise &) { calls << name; };
    }
};

} // namespace

class TestPromise : public QObject
{
    Q_OBJECT
private slots:
    void resolvesInOrderThenDisposes_data()
    {
        QTest::addColumn<bool>("asReady");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ready") << true << QStringList {"r1", "r2", "c1", "c2"};
        QTest::newRow("reject") << false << QStringList {"j1", "c1", "c2"};
    }
    void resolvesInOrderThenDisposes()
    {
        QFETCH(bool, asReady);
        QFETCH(QStringList, expected);
        Log log;
        Promise p;
        IPromise *seen = nullptr;
        p.setContext(QStringLiteral("request"));
        p.onComplete(log.tag("c1"))
            .onReady(log.tag("r1"))
            .onReject(log.tag("j1"))
            .onReady([&](IPromise &arg) {
                seen = &arg;
                log.calls << "r2";
            })
            .onComplete(log.tag("c2"));
        QCOMPARE(p.context(), QVariant(QStringLiteral("request")));
        asReady ? p.ready() : p.reject();
        QCOMPARE(log.calls, expected);
        if (asReady)
            QCOMPARE(seen, static_cast<IPromise *>(&p));
        QVERIFY(p.isDisposed());
        QVERIFY(!p.context().isValid());
    }

    void disposedRefusesEverything_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("onReady") << 0;
        QTest::newRow("onReject") << 1;
        QTest::newRow("onComplete") << 2;
        QTest::newRow("ready again") << 3;
        QTest::newRow("reject after ready") << 4;
    }
    void disposedRefusesEverything()
    {
        QFETCH(int, what);
        Promise p;
        p.ready();
        const auto noop = [](IPromise &) {};
        try {
            switch (what) {
            case 0:
                p.onReady(noop);
                break;
            case 1:
                p.onReject(noop);
                break;
            case 2:
                p.onComplete(noop);
                break;
            case 3:
                p.ready();
                break;
            default:
                p.reject();
                break;
            }
            QFAIL("no error raised");
        } catch (const PromiseDisposedError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Promise already disposed"));
        }
        p.removeHandler(noop); // never throws
    }

    void removeHandlerDropsItFromEveryList()
    {
        Log log;
        Promise p;
        const IPromise::PromiseHandler shared = log.tag("shared");
        p.onReady(shared).onComplete(shared).onReady(log.tag("other"));
        // A lambda converted anew has its own identity and removes nothing.
        p.removeHandler(shared).removeHandler([](IPromise &) {});
        p.ready();
        QCOMPARE(log.calls, QStringList {"other"});
    }

    void handlerRemovedByEarlierHandlerIsSkipped()
    {
        Log log;
        Promise p;
        const IPromise::PromiseHandler second = log.tag("second");
        p.onReady([&](IPromise &self) {
             log.calls << "first";
             self.removeHandler(second);
         })
            .onReady(second)
            .onComplete(log.tag("complete"));
        p.ready();
        QCOMPARE(log.calls, (QStringList {"first", "complete"}));
    }

    // A throwing ready handler stops the rest; the promise stays open, and resolving again calls
    // only the handlers not yet called.
    void throwingHandlerStopsResolution()
    {
        Log log;
        Promise p;
        p.onReady([&](IPromise &) {
             log.calls << "thrower";
             throw std::runtime_error("boom");
         })
            .onReady(log.tag("after"))
            .onComplete(log.tag("complete"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, p.ready());
        QCOMPARE(log.calls, QStringList {"thrower"});
        QVERIFY(!p.isDisposed());
        p.ready();
        QCOMPARE(log.calls, (QStringList {"thrower", "after", "complete"}));
        QVERIFY(p.isDisposed());
    }

    // Resolving again from inside a handler finishes the first resolution; nothing runs twice.
    void resolvedAgainFromInsideAHandler()
    {
        Log log;
        Promise p;
        p.onReady([&](IPromise &self) {
             log.calls << "first";
             self.ready();
         })
            .onReady(log.tag("second"))
            .onComplete(log.tag("complete"));
        p.ready();
        QCOMPARE(log.calls, (QStringList {"first", "second", "complete"}));
        QVERIFY(p.isDisposed());
    }

    void asyncValueStoresThenResolves()
    {
        auto v = std::make_shared<AsyncValue>();
        QStringList calls;
        QCOMPARE(v->value(), QVariant());
        v->onReady([&](IPromise &p) {
             calls << "ready:" + dynamic_cast<IAsyncValue &>(p).value().toString();
         }).onComplete([&](IPromise &p) { calls << "complete:" + dynamic_cast<AsyncValue &>(p).value().toString(); });
        v->applyResult(QStringLiteral("tok"));
        QCOMPARE(calls, (QStringList {"ready:tok", "complete:tok"}));
        QCOMPARE(v->value(), QVariant(QStringLiteral("tok")));
        QVERIFY_THROWS_EXCEPTION(PromiseDisposedError, v->applyResult(1));
        QCOMPARE(v->value(), QVariant(QStringLiteral("tok")));
    }

    void asyncCollectionApplyResult_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariantList>("expected");
        const QVariantList before {"old"};
        QTest::newRow("array") << QVariant(QVariantList {1, "two", 3.5}) << QVariantList {1, "two", 3.5};
        QTest::newRow("text list") << QVariant(QStringList {"a", "b"}) << QVariantList {"a", "b"};
        QTest::newRow("empty array") << QVariant(QVariantList {}) << QVariantList {};
        QTest::newRow("null keeps items") << QVariant() << before;
        QTest::newRow("other value keeps items") << QVariant(42) << before;
    }
    void asyncCollectionApplyResult()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariantList, expected);
        AsyncCollection c;
        platform::ListCollection *items = c.items();
        items->addItem("old");
        bool ready = false;
        c.onReady([&](IPromise &) { ready = true; });
        c.applyResult(value);
        QVERIFY(ready);
        QCOMPARE(c.items(), items);
        QCOMPARE(items->toArray(), expected);
    }

    void asyncCollectionCopiesABindableList()
    {
        AsyncCollection c;
        platform::ListCollection other(QVariantList {"x", "y"});
        c.applyResult(QVariant::fromValue(&other));
        other.addItem("z"); // later changes of the given list do not show
        QCOMPARE(c.items()->toArray(), (QVariantList {"x", "y"}));
        QVERIFY(c.items() != &other);
    }
};

LW_TEST_MAIN(TestPromise)
#include "tst_promise.moc"

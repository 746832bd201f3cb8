/*
 * Checks message delivery and the context that objects are wired into. A subscription names a
 * message type, an owning object and, if wanted, a selector; dispatch then calls the matching
 * handlers before it returns, in the order they subscribed. Most of the tests are about lifetime:
 * owners that go before or during a dispatch, a bus that owns its own subscription, and a handler
 * that removes itself. The context tests look at wiring, unwiring and fetching by type.
 */
#include "TestSupport.h"

#include <QQmlEngine>

#include "platform/context/Context.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QSignalSpy>

using platform::Message;
using platform::MessageBus;

namespace {
struct Ping final : Message
{
    int n = 0;
};
struct Tagged final : Message
{
    // The selector is given per message, so one type can serve both matching and other selectors.
    explicit Tagged(QString s) : sel(std::move(s)) { }
    QString selector() const override { return sel; }
    QString sel;
};
} // namespace

class TestMessageBus : public QObject
{
    Q_OBJECT
private slots:
    void byClassInSubscriptionOrder()
    {
        MessageBus bus;
        QObject a, b;
        QStringList calls;
        // The subscription to Tagged stands between the two for Ping, to show that the type
        // decides who is called and the order is kept among the rest.
        bus.subscribe<Ping>(&a, [&](const Ping &p) { calls << QStringLiteral("a%1").arg(p.n); });
        bus.subscribe<Tagged>(&a, [&](const Tagged &) { calls << "tagged"; });
        bus.subscribe<Ping>(&b, [&](const Ping &p) { calls << QStringLiteral("b%1").arg(p.n); });
        Ping p;
        p.n = 7;
        bus.dispatch(p);
        QCOMPARE(calls, QStringList({"a7", "b7"}));
    }

    void selectorNarrowsSubscribers_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("expected");
        // A handler without a selector hears all three rows; the one with "startUpload" hears only
        // its own.
        QTest::newRow("matching selector") << "startUpload" << QStringList {"any", "upload"};
        QTest::newRow("other selector") << "showImageFullscreen" << QStringList {"any"};
        QTest::newRow("no selector") << "" << QStringList {"any"};
    }
    void selectorNarrowsSubscribers()
    {
        QFETCH(QString, sent);
        QFETCH(QStringList, expected);
        MessageBus bus;
        QObject owner;
        QStringList calls;
        bus.subscribe<Tagged>(&owner, [&](const Tagged &) { calls << "any"; });
        bus.subscribe<Tagged>(
            &owner, [&](const Tagged &) { calls << "upload"; }, "startUpload");
        bus.dispatch(Tagged(sent));
        QCOMPARE(calls, expected);
    }

    void destroyedSubscriberIsNeverCalled()
    {
        MessageBus bus;
        int calls = 0;
        {
            // Subscribes and goes before the dispatch. The bus must drop the subscription by
            // itself, hence the count of 0 at the end.
            QObject owner;
            bus.subscribe<Ping>(&owner, [&](const Ping &) { ++calls; });
            QCOMPARE(bus.subscriberCount(), 1);
        }
        bus.dispatch(Ping());
        QCOMPARE(calls, 0);
        QCOMPARE(bus.subscriberCount(), 0);
    }

    void subscriberDestroyedDuringDispatchIsSkipped()
    {
        MessageBus bus;
        // On the heap, because the first handler deletes it in the middle of the dispatch.
        auto *second = new QObject;
        QObject first;
        int secondCalls = 0;
        // Must be subscribed before the other one, else the second would be called while still
        // alive and the test would show nothing.
        bus.subscribe<Ping>(&first, [&](const Ping &) { delete second; });
        bus.subscribe<Ping>(second, [&](const Ping &) { ++secondCalls; });
        bus.dispatch(Ping());
        QCOMPARE(secondCalls, 0);
    }

    // A bus owning a subscription itself, as a test's recorder does; going, it must not handle
    // its own destroyed signal (the members are gone by then; a sanitizer shows the fault).
    void busOwningItsSubscriptionGoesCleanly()
    {
        auto *bus = new MessageBus;
        QObject other;
        int calls = 0;
        bus->subscribe<Ping>(bus, [&](const Ping &) { ++calls; });
        bus->subscribe<Ping>(&other, [&](const Ping &) { ++calls; });
        bus->dispatch(Ping());
        QCOMPARE(calls, 2);
        // The spy is an object of its own and can still be read when the bus is gone.
        QSignalSpy gone(bus, &QObject::destroyed);
        delete bus;
        QCOMPARE(gone.size(), 1);
    }

    void handlerMayUnsubscribeItself()
    {
        MessageBus bus;
        QObject owner;
        int calls = 0;
        int id = 0;
        // The handler takes id by reference, since its value is known only after subscribe has
        // returned. Removing itself must not upset the dispatch that is running.
        id = bus.subscribe<Ping>(&owner, [&](const Ping &) {
            ++calls;
            bus.unsubscribe(id);
        });
        bus.dispatch(Ping());
        bus.dispatch(Ping());
        QCOMPARE(calls, 1);
    }

    void contextWiresAndUnwires()
    {
        // Subscribes when wired but does not unsubscribe when unwired; it only counts. The context
        // has to do the clearing.
        struct Hooked : QObject, platform::IWireable
        {
            int wiredCount = 0, unwiredCount = 0;
            void wired(platform::Context &ctx) override
            {
                ++wiredCount;
                ctx.bus().subscribe<Ping>(this, [](const Ping &) {});
            }
            void unwired(platform::Context &) override { ++unwiredCount; }
        };
        platform::Context ctx;
        Hooked h;
        ctx.wire(&h);
        ctx.wire(&h); // twice is once
        QCOMPARE(h.wiredCount, 1);
        QCOMPARE(ctx.bus().subscriberCount(), 1);
        ctx.unwire(&h);
        QCOMPARE(h.unwiredCount, 1);
        // Dropped by unwire, although h is still alive.
        QCOMPARE(ctx.bus().subscriberCount(), 0);
        QVERIFY(!ctx.isWired(&h));
    }

    void contextFetchesByType()
    {
        platform::Context ctx;
        auto *settings = ctx.add(new platform::Settings(&ctx));
        QCOMPARE(ctx.get<platform::Settings>(), settings);
        // The context has a bus, reached through bus(), but get does not find it among what was
        // added.
        QCOMPARE(ctx.get<platform::MessageBus>(), nullptr);
        QQmlEngine engine;
        // An engine knows no context until one is attached.
        QCOMPARE(platform::Context::of(&engine), nullptr);
        ctx.attach(&engine);
        QCOMPARE(platform::Context::of(&engine), &ctx);
    }
};

LW_TEST_MAIN(TestMessageBus)
#include "tst_messagebus.moc"

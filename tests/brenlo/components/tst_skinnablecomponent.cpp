// A skinnable component's skin and parts: a part held in a Loader is built when the host first asks
// for it, and a component that defers its skin builds it the first time it shows.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "brenlo/components/core/SkinnableComponent.h"

#include <QQmlEngine>

namespace {

// Makes the part handling of the base class visible to the tests: it names two parts, opens
// loadPart to callers and records each part as it is attached. The tests compare that record with
// what findPart and loadPart return.
class Host : public brenlo::SkinnableComponent
{
    Q_OBJECT
public:
    explicit Host(QQuickItem *parent = nullptr) : brenlo::SkinnableComponent(parent) { }
    using brenlo::SkinnableComponent::loadPart;
    // Names in the order they were attached, one entry per partAdded call, so a part attached
    // twice would appear twice.
    QStringList added;

protected:
    QList<SkinPart> skinParts() const override
    {
        return {{QStringLiteral("label"), false}, {QStringLiteral("late"), false}};
    }
    void partAdded(const QString &name, QObject *) override { added.append(name); }
};

// Asks for the delay in its constructor, which runs before QML assigns visible and skin, so the
// first skin is already held back.
class DeferredHost : public Host
{
    Q_OBJECT
public:
    explicit DeferredHost(QQuickItem *parent = nullptr) : Host(parent) { deferSkinUntilShown(); }
};

// Gives a skin whose Loader and loaded Text share the objectName "late", so a lookup by name could
// return either of them. The flag decides whether the Loader fills itself when the skin is created
// or stays empty until asked.
QByteArray skinWithLatePart(bool active)
{
    return QByteArray(R"(
        skin: Component {
            B.Skin {
                implicitWidth: 120; implicitHeight: 40
                Text { objectName: "label"; text: "Name" }
                Loader {
                    objectName: "late"
                    active: )")
        + (active ? "true" : "false") + R"(
                    sourceComponent: Component { Text { objectName: "late"; text: "Later" } }
                }
            }
        })";
}

} // namespace

// Each test builds a host from QML in a new window, then checks which parts and which skin exist
// at each stage.
class TestSkinnableComponent : public QObject
{
    Q_OBJECT
    std::unique_ptr<lwtest::QmlTestWindow> m_w;

    // Puts the import for the registered test types ahead of the object, where QML requires it.
    // Callers check the result for null.
    template<class T> T *make(const char *type, const QByteArray &props)
    {
        return m_w->create<T>("import LwSkinTest\n" + QByteArray(type) + " { " + props + " }");
    }

private slots:
    void initTestCase()
    {
        // Must run before the first make call, since the LwSkinTest import resolves only once a
        // type is registered in it.
        qmlRegisterType<Host>("LwSkinTest", 1, 0, "Host");
        qmlRegisterType<DeferredHost>("LwSkinTest", 1, 0, "DeferredHost");
    }
    void init() { m_w = std::make_unique<lwtest::QmlTestWindow>(); }
    void cleanup() { m_w.reset(); }

    void aLoaderPartIsBuiltWhenFirstAsked_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("inactive loader") << false;
        QTest::newRow("loader active from the start") << true;
    }
    void aLoaderPartIsBuiltWhenFirstAsked()
    {
        QFETCH(bool, active);
        auto *host = make<Host>("Host", skinWithLatePart(active));
        QVERIFY(host);
        QVERIFY(host->findPart(QStringLiteral("label")));
        // findPart only looks: it does not switch on an inactive Loader, which is what loadPart is
        // for.
        QObject *late = host->findPart(QStringLiteral("late"));
        // An inactive part is not there; an active one is its loaded item, never the loader.
        QCOMPARE(late != nullptr, active);
        // A Loader that is active from the start has its item attached along with the skin;
        // otherwise only the label has been reported.
        QCOMPARE(host->added, active ? (QStringList {"label", "late"}) : QStringList {"label"});

        QObject *loaded = host->loadPart(QStringLiteral("late"));
        QVERIFY(loaded);
        // QQuickText is the class behind the QML Text type, so this proves that the item came back
        // and not its Loader.
        QVERIFY(loaded->inherits("QQuickText"));
        QCOMPARE(loaded->property("text").toString(), QStringLiteral("Later"));
        QCOMPARE(host->findPart(QStringLiteral("late")), loaded);
        // Asking again neither builds nor attaches it twice.
        QCOMPARE(host->loadPart(QStringLiteral("late")), loaded);
        // Both rows end with the same record, whether the late part came with the skin or on
        // request.
        QCOMPARE(host->added, (QStringList {"label", "late"}));
        QCOMPARE(host->loadPart(QStringLiteral("label")), host->findPart(QStringLiteral("label")));
        // A name that matches no part gives null, while the line above shows that a part without a
        // Loader is simply returned.
        QCOMPARE(host->loadPart(QStringLiteral("none")), nullptr);
    }

    void aDeferredSkinIsBuiltAtTheFirstShow_data()
    {
        QTest::addColumn<bool>("visibleAtStart");
        QTest::newRow("hidden at start") << false;
        QTest::newRow("shown at start") << true;
    }
    void aDeferredSkinIsBuiltAtTheFirstShow()
    {
        QFETCH(bool, visibleAtStart);
        auto *host = make<DeferredHost>("DeferredHost",
            QByteArray("visible: ") + (visibleAtStart ? "true" : "false") + "\n" + skinWithLatePart(false));
        QVERIFY(host);
        // Created hidden, the host has neither skin nor parts; created visible, it has both by the
        // time creation ends.
        QCOMPARE(host->skinItem() != nullptr, visibleAtStart);
        QCOMPARE(host->findPart(QStringLiteral("label")) != nullptr, visibleAtStart);
        // Changes nothing for the row that is already visible. For the hidden row it builds the
        // skin within the call, as the checks right after it need.
        host->setVisible(true);
        QQuickItem *skin = host->skinItem();
        QVERIFY(skin);
        QCOMPARE(host->added, QStringList {"label"});
        // The host takes its implicit size from the skin, 120 x 40, so a host still waiting for
        // its skin cannot report these sizes.
        QCOMPARE(host->implicitWidth(), 120.0);
        QCOMPARE(host->implicitHeight(), 40.0);
        // Hidden and shown again: the same skin, its parts attached once.
        host->setVisible(false);
        host->setVisible(true);
        QCOMPARE(host->skinItem(), skin);
        QCOMPARE(host->added, QStringList {"label"});
    }

    void aDeferredSkinChangedWhileHiddenWaitsForTheShow()
    {
        auto *host = make<DeferredHost>("DeferredHost", "visible: false");
        QVERIFY(host);
        QQmlComponent skin(&m_w->engine());
        skin.setData("import QtQuick\nimport Brenlo as B\nB.Skin { Text { objectName: \"label\" } }", QUrl());
        // The new skin is only remembered here; nothing is built from it until the host is shown.
        host->setSkin(&skin);
        QCOMPARE(host->skinItem(), nullptr);
        host->setVisible(true);
        QVERIFY(host->skinItem());
        // This skin has no "late" item, and its absence does not stop the label from being
        // attached.
        QCOMPARE(host->added, QStringList {"label"});
    }
};

LW_TEST_MAIN(TestSkinnableComponent)
#include "tst_skinnablecomponent.moc"

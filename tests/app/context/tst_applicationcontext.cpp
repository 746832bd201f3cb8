// The composition root: what a context hands to QML, and that a second context in the same
// process (as two test cases make them) starts from nothing the first one left.
#include "TestSupport.h"
#include "app/components/toast/AppDialogs.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/F.h"
#include "brenlo/components/cache/ImageDataCache.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

using namespace ledgerwick;

class TestApplicationContext : public QObject
{
    Q_OBJECT

    // What QML sees of the app's singletons on `engine`.
    static QObject *fromQml(QQmlEngine &engine, const QByteArray &singleton)
    {
        // A small component binds a property to the singleton, so the object is resolved by the
        // QML engine just as it is for the app's own QML.
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Ledgerwick as L\nimport Brenlo as B\nQtObject { property var it: " + singleton
                + " }",
            QUrl(QStringLiteral("file:///context.qml")));
        std::unique_ptr<QObject> o(c.create());
        // A component that fails to load gives null, which then differs from the context's object
        // in the caller's comparison. The returned object is not a child of the component, so it
        // outlives it.
        return o ? o->property("it").value<QObject *>() : nullptr;
    }

private slots:
    void singletonsComeFromTheAttachedContext()
    {
        ApplicationContext context(nullptr);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine must be attached before QML first names a singleton; without a context the
        // lookup yields null.
        context.attach(&engine);
        QCOMPARE(platform::Context::of(&engine), &context);
        QCOMPARE(fromQml(engine, "L.Model"), context.model());
        QCOMPARE(fromQml(engine, "L.AppDialogs"), context.get<AppDialogs>());
        QCOMPARE(fromQml(engine, "B.ImageDataCache"), context.get<brenlo::ImageDataCache>());
        // Two null pointers would also pass the comparison before this one, so the object's
        // existence is checked on its own.
        QVERIFY(context.get<brenlo::ImageDataCache>());
    }

    // An object registered by someone who goes first (a shell's navigator) is not handed out after it is gone.
    void aDestroyedInstanceIsNoLongerHandedOut()
    {
        ApplicationContext context(nullptr);
        auto *lent = new QTimer;
        // Adding does not hand over the duty to delete: the test deletes the object itself, and
        // the context has to notice.
        context.add(lent);
        QCOMPARE(context.get<QTimer>(), lent);
        delete lent;
        QCOMPARE(context.get<QTimer>(), nullptr);
    }

    void noContextIsAClearError()
    {
        QQmlEngine engine;
        QCOMPARE(platform::Context::of(&engine), nullptr);
        // The expected message is announced before the call that logs it. Qt Test fails the test
        // if the message does not come, so the wording is part of the check.
        QTest::ignoreMessage(
            QtWarningMsg, "ledgerwick::Model needs the app's context, and none is attached to this QML engine");
        QCOMPARE(platform::Context::qmlSingleton<Model>(&engine), nullptr);
    }

    void secondContextSeesNothingOfTheFirst()
    {
        // The engine lives outside the inner block, so it is still there to be asked after its
        // context is destroyed.
        QQmlEngine firstEngine;
        {
            // Declared before the context that points to it, so the settings are destroyed after
            // it.
            platform::Settings settings;
            settings.setValue(platform::Settings::MainHost, "https://first-main");
            settings.setValue(platform::Settings::EdiHost, "https://first-edi");
            ApplicationContext first(&settings);
            first.attach(&firstEngine);
            first.model()->setAccountUrl(QStringLiteral("https://first-account"));
            first.serviceConfig()->setPim_api_url(QStringLiteral("https://first-pim"));
            QCOMPARE(SoapDocTemplates::serviceNamespace(), QStringLiteral("https://first-edi/InventoryService/"));
            // The formatters' settings, the status bar and the device facts are the context's own.
            QCOMPARE(F::getInstance(), first.get<F>());
            // The symbol, the bar height and the density below are changed away from what the
            // second context is expected to start with, so a leftover would show.
            F::getInstance()->setCurrencySymbol(QStringLiteral("€"));
            first.get<DeviceUtil>()->setStatusBarHeight(44);
            QCOMPARE(&platform::DeviceServices::instance(), first.get<platform::DeviceServices>());
            platform::DeviceServices::instance().setScreenDpi(480);
            QVERIFY(first.get<ExtendedDescriptionProvider>());
        }
        // The first context is gone, and so is what it attached.
        QCOMPARE(platform::Context::of(&firstEngine), nullptr);

        // Setting an empty namespace brings back the default, and reading it here gives the
        // expected value without writing it into the test.
        const QString builtIn = [] {
            SoapDocTemplates::setServiceNamespace({});
            return SoapDocTemplates::serviceNamespace();
        }();
        // The namespace is static and belongs to no context, so a foreign value is planted just
        // before the second context is built; its construction has to replace it.
        SoapDocTemplates::setServiceNamespace(QStringLiteral("https://left-over/"));
        ApplicationContext second(nullptr);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        second.attach(&engine);
        QVERIFY(second.model()->accountUrl().isEmpty());
        QVERIFY(second.serviceConfig()->basic_service_url().isEmpty());
        QVERIFY(second.serviceConfig()->pim_api_url().isEmpty());
        QCOMPARE(SoapDocTemplates::serviceNamespace(), builtIn);
        QCOMPARE(fromQml(engine, "L.Model"), second.model());
        QCOMPARE(fromQml(engine, "L.F"), second.get<F>());
        QCOMPARE(F::getInstance(), second.get<F>());
        QCOMPARE(F::getInstance()->currencySymbol(), QStringLiteral("$"));
        // The formatter is checked as well as the symbol, since one that still held the first
        // context's "€" would not give "$5".
        QCOMPARE(F::getInstance()->currency0()->format(5), QStringLiteral("$5"));
        QCOMPARE(fromQml(engine, "L.DeviceUtil"), second.get<DeviceUtil>());
        QCOMPARE(second.get<DeviceUtil>()->statusBarHeight(), 0.0);
        QCOMPARE(&platform::DeviceServices::instance(), second.get<platform::DeviceServices>());
        // No exact density is expected here, just that the 480 set through the first context is
        // gone.
        QVERIFY(platform::DeviceServices::instance().screenDpi() != 480);
        QCOMPARE(fromQml(engine, "L.ExtendedDescriptionProvider"), second.get<ExtendedDescriptionProvider>());
        QVERIFY(second.get<Model>() != nullptr);
        // Attaching the second context to its own engine must not give the first engine a context
        // again.
        QCOMPARE(platform::Context::of(&firstEngine), nullptr);
    }
};

LW_TEST_MAIN(TestApplicationContext)
#include "tst_applicationcontext.moc"

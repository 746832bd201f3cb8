// The count tickets follow a real sign-in against the simulated back office: the tickets of the
// same user come back with the new index, and a sign-in of another user deletes them.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace ledgerwick;

class TestInventorySignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        platform::FrameTicker::instance().setManual(true);
    }
    void cleanupTestCase()
    {
        platform::FrameTicker::instance().setManual(false);
        platform::DeviceServices::instance().resetOverrides();
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }

    void followsTheSignIn()
    {
        lwtest::SimFixture sim;
        platform::Settings settings;
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        Model model(nullptr);
        ServiceConfig config(nullptr);
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        platform::MessageBus bus;
        lwtest::RecordingDialogs dialogs;
        brenlo::Service service;
        Ledgerwickservice legacy(&model, &bus, &dialogs);
        platform::DeviceServices::instance().setReachabilityOverride(true);
        AuthController auth(&settings, &model, &config);
        auth.setNetwork(service.network());
        auth.setService(&service);
        auth.setLegacyService(&legacy);
        auth.setBus(&bus);
        InventoryController inventory(&model, &auth);
        QSignalSpy change(&inventory, &InventoryController::change);
        auto signIn = [&](const QString &email) {
            change.clear();
            auth.authorizeByEmail(email, sim.server().passwordFor(email));
            return QTest::qWaitFor(
                [&] {
                    platform::FrameTicker::instance().step();
                    return auth.authStatus() == QLatin1String("ok") && change.size() == 1;
                },
                15000);
        };
        QVERIFY(signIn(sim->demoEmail()));
        QObject items;
        auto *vo = new BrenloPricebookItemVO(&items);
        vo->setUpc(QStringLiteral("04900005010"));
        inventory.getLocationInventoryModel(QStringLiteral("101"))->addDataItem(vo, 4);

        // The same user: "unknown" writes the ticket and "ok" reads it into a new model.
        QVERIFY(signIn(sim->demoEmail()));
        LocationInventoryModel *again = inventory.getLocationInventoryModel(QStringLiteral("101"));
        QCOMPARE(again->rowCount(), 1);
        QCOMPARE(again->cycleCountItems().first()->count(), 4.0);

        // Another user: the folder goes.
        const QString other = QStringLiteral("owner@northgate.test");
        QVERIFY(signIn(other));
        QCOMPARE(inventory.getLocationInventoryModel(QStringLiteral("101"))->rowCount(), 0);
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("101"))));
    }
};

LW_TEST_MAIN(TestInventorySignIn)
#include "tst_inventorysignin.moc"

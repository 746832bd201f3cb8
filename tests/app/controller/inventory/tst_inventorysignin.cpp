// The count tickets follow a real sign-in against the simulated back office: the tickets of the
// same user come back with the new index, and a sign-in of another user deletes them.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/inventory/CycleCountUpload.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "brenlo/model/storage/FS.h"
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

#include <memory>

using namespace ledgerwick;

namespace {

struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    Model model {nullptr};
    ServiceConfig config {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    brenlo::Service service;
    Ledgerwickservice legacy {&model, &bus, &dialogs};
    std::unique_ptr<AuthController> authController;
    std::unique_ptr<InventoryController> controller;
    std::unique_ptr<QSignalSpy> change;

    Rig()
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        platform::DeviceServices::instance().setReachabilityOverride(true);
        authController = std::make_unique<AuthController>(&settings, &model, &config);
        AuthController &auth = *authController;
        auth.setNetwork(service.network());
        auth.setService(&service);
        auth.setLegacyService(&legacy);
        auth.setBus(&bus);
        controller = std::make_unique<InventoryController>(&model, &auth);
        change = std::make_unique<QSignalSpy>(controller.get(), &InventoryController::change);
    }
    // Until the status is "ok" and the controller has taken its new index.
    bool settled()
    {
        return QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return authController->authStatus() == QLatin1String("ok") && change->size() == 1;
            },
            15000);
    }
    bool signIn(const QString &email)
    {
        change->clear();
        authController->authorizeByEmail(email, sim.server().passwordFor(email));
        return settled();
    }
};

} // namespace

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
        Rig rig;
        InventoryController &inventory = *rig.controller;
        auto signIn = [&](const QString &email) { return rig.signIn(email); };
        QVERIFY(signIn(rig.sim->demoEmail()));
        QObject items;
        auto *vo = new BrenloPricebookItemVO(&items);
        vo->setUpc(QStringLiteral("04900005010"));
        inventory.getLocationInventoryModel(QStringLiteral("101"))->addDataItem(vo, 4);

        // The same user: "unknown" writes the ticket and "ok" reads it into a new model.
        QVERIFY(signIn(rig.sim->demoEmail()));
        LocationInventoryModel *again = inventory.getLocationInventoryModel(QStringLiteral("101"));
        QCOMPARE(again->rowCount(), 1);
        QCOMPARE(again->cycleCountItems().first()->count(), 4.0);

        // Another user: the folder goes.
        const QString other = QStringLiteral("owner@northgate.test");
        QVERIFY(signIn(other));
        QCOMPARE(inventory.getLocationInventoryModel(QStringLiteral("101"))->rowCount(), 0);
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("101"))));
    }

    // A count upload held through a failed token renewal goes out after the same user signs in
    // again: its success empties the ticket the controller holds then, not the copy read back.
    void uploadThroughARenewedSignIn()
    {
        Rig rig;
        QVERIFY(rig.signIn(rig.sim->demoEmail()));
        // As the context does: the service follows the account address, and the inventory
        // service lives on it.
        rig.service.setEndpoint(rig.model.accountUrl());
        rig.config.setEdi_api_url(rig.model.accountUrl());
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(rig.sim.baseUrl()));
        QObject items;
        auto *vo = new BrenloPricebookItemVO(&items);
        vo->setUpc(QStringLiteral("04900005010"));
        LocationInventoryModel *ticket = rig.controller->getLocationInventoryModel(QStringLiteral("101"));
        ticket->addDataItem(vo, 4);
        rig.controller->writeDirty();

        CycleCountUpload upload(&rig.service, &rig.config);
        QSignalSpy finished(&upload, &CycleCountUpload::finished);
        rig.sim->expireTokens();
        rig.sim->script(
            QString::fromLatin1(AuthController::TokenPath), sim::SimReply::error(503, QStringLiteral("down")));
        lwtest::expectSuspensions(1, QStringLiteral("/soap/InventoryService.php"));
        QVERIFY(upload.upload(ticket));
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return rig.authController->authStatus() == QLatin1String("invalid");
            },
            15000));
        QVERIFY(upload.isBusy());
        // The same user signs in again: the held upload goes out and succeeds.
        QVERIFY(rig.signIn(rig.sim->demoEmail()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !upload.isBusy();
            },
            15000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(rig.controller->getLocationInventoryModel(QStringLiteral("101"))->rowCount(), 0);
        rig.controller->writeDirty();
        const std::optional<QByteArray> file
            = brenlo::FS::readBytes(InventoryController::locationFile(QStringLiteral("101")));
        QVERIFY(file);
        QVERIFY(!file->contains("04900005010"));
    }
};

LW_TEST_MAIN(TestInventorySignIn)
#include "tst_inventorysignin.moc"

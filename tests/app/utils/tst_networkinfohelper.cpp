/*
 * Checks where NetworkInfoHelper::networkAvailable takes its answer from: the reachability
 * override in the shared DeviceServices instance, or QNetworkInformation when no override is set.
 * The instance outlives a single test, so cleanup has to clear it in between.
 */
#include "TestSupport.h"
#include "app/utils/NetworkInfoHelper.h"
#include "platform/device/DeviceServices.h"

#include <QElapsedTimer>
#include <QNetworkInformation>

using ledgerwick::NetworkInfoHelper;

class TestNetworkInfoHelper : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, even a failed one, so a leftover override cannot
    // decide platformAnswerNeverWaits.
    void cleanup() { platform::DeviceServices::instance().resetOverrides(); }

    void overrideIsAskedAnewEachCall()
    {
        auto &device = platform::DeviceServices::instance();
        device.setReachabilityOverride(false);
        QVERIFY(!NetworkInfoHelper::networkAvailable());
        // Flipping the override both ways would expose a cached first answer.
        device.setReachabilityOverride(true);
        QVERIFY(NetworkInfoHelper::networkAvailable());
        device.setReachabilityOverride(false);
        QVERIFY(!NetworkInfoHelper::networkAvailable());
    }

    // Without an override the platform's network state answers at once; a machine without a
    // network-state backend counts as reachable.
    void platformAnswerNeverWaits()
    {
        QElapsedTimer t;
        t.start();
        const bool reachable = NetworkInfoHelper::networkAvailable();
        QVERIFY(t.elapsed() < 5000);
        // Read after the helper call: instance() stays null until a backend is loaded, and the
        // test loads none itself.
        const QNetworkInformation *info = QNetworkInformation::instance();
        if (!info)
            QVERIFY(reachable);
        else
            QCOMPARE(reachable, info->reachability() != QNetworkInformation::Reachability::Disconnected);
        qInfo() << "backend" << (info ? info->backendName() : QStringLiteral("none")) << "reachable" << reachable;
    }
};

LW_TEST_MAIN(TestNetworkInfoHelper)
#include "tst_networkinfohelper.moc"

// The time from a 401 to the resumed request: the token expires while signed in, 1 or 100 managed
// requests meet 401, the sign-in controller fetches a new token and the requests go out again.
// Prints the median over several rounds, from the first 401 to the last resumed answer.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Returns true at once when the condition already holds, without handling any event. The limit is
// looked at only between event passes, so a wait can last a little longer than ms.
bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 20);
    }
    return true;
}

// With 7 rounds this is index 3 of the sorted copy, the true middle; with no rounds counted it is
// 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    lwtest::SimFixture sim;
    platform::Settings settings;
    // The simulator's settings have to be copied in before the configuration and the auth
    // controller are built on them.
    const QJsonObject values = sim->appSettings();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value().toVariant());
    Model model {nullptr};
    ServiceConfig config(&settings);
    brenlo::Service service;
    // Connected before the sign-in starts, so that an account address set during it reaches the
    // service. The measured requests give only a path and depend on this endpoint.
    QObject::connect(&model, &Model::accountUrlChanged, &service, [&] { service.setEndpoint(model.accountUrl()); });
    AuthController auth(&settings, &model, &config);
    auth.setNetwork(service.network());
    auth.setService(&service);
    auth.authorizeByEmail(sim->demoEmail(), sim->passwordFor(sim->demoEmail()));
    if (!waitFor([&] { return auth.authStatus() == AuthStatus::OK; })) {
        std::fprintf(stderr, "the sign-in did not complete\n");
        return 1;
    }
    // The 401 is the moment the service reports the auth error.
    QElapsedTimer clock;
    // -1 stands for no 401 seen yet in this round. The handler below stays connected for all
    // rounds and keeps only the first report, so the value has to be reset before each one.
    qint64 firstAuthError = -1;
    QObject::connect(&service, &brenlo::Service::authError, &app, [&] {
        if (firstAuthError < 0)
            firstAuthError = clock.nsecsElapsed();
    });

    for (int count : {1, 100}) {
        std::vector<double> ms;
        for (int round = 0; round < 7; ++round) {
            // Needed in every round, because the one before ended with a fresh token and its
            // requests would otherwise be answered without a 401.
            sim->expireTokens();
            firstAuthError = -1;
            int answered = 0;
            qint64 lastAnswer = 0;
            clock.start();
            for (int i = 0; i < count; ++i)
                service.createRequest()
                    ->url(QStringLiteral("/app.php/api/account/preferences"))
                    ->onResult([&](const QCborValue &) {
                        // Every answer overwrites the time, so the last one remains. The callbacks
                        // refer to the round's local variables, which is why a round goes on only
                        // after all count answers are in.
                        ++answered;
                        lastAnswer = clock.nsecsElapsed();
                    });
            if (!waitFor([&] { return answered == count; })) {
                std::fprintf(stderr, "requests did not resume\n");
                return 1;
            }
            // Both moments are read from one clock, so the way to the 401 drops out: a 401 at 12
            // ms and a last answer at 52 ms give 40 ms. A round without a 401 is left out, and the
            // printed number of rounds shows it.
            if (firstAuthError >= 0)
                ms.push_back(double(lastAnswer - firstAuthError) / 1e6);
        }
        std::printf(
            "401 to resumed: %3d waiting request(s): median %.1f ms over %zu rounds\n", count, median(ms), ms.size());
    }
    return 0;
}

// Sign-in press to the location summary on screen, per stage, for accounts of 20 and 2,000
// locations: the token and account URL ("ok"), the post-sign-in loads (SignInMessage), and the
// summary pushed, slid in and drawn. Prints the median of several rounds in milliseconds.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/controller/auth/AuthController.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/navigation/ViewNavigator.h"
#include "app/shell/Main.h"
#include "app/views/login/LoginView.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Tests the condition before it handles any events, so one that already holds returns at once.
// processEvents comes back when nothing is pending, so this polls without sleeping. The limit is
// looked at only between slices, and a long handler can overrun it.
bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Takes the upper middle without averaging: index 2 of 5 samples, index 2 of 4.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds since the press, each stage including those before it: ok = 40 and loads = 100 mean
// that the loads themselves took 60.
struct Stages
{
    double ok = 0, loads = 0, shown = 0;
};

// Runs one sign-in with its own settings, context and window, while the simulated back office is
// shared by all rounds. Returns false when the sign-in view is not the first one active or a stage
// times out; out then holds only the stages reached.
bool round(lwtest::SimFixture &sim, const QString &email, Stages &out)
{
    platform::Settings settings;
    // The settings are filled before the context is built on them, so it finds the simulator's
    // values from its start.
    const QJsonObject values = sim->appSettings();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value().toVariant());
    ApplicationContext context(&settings);
    lwtest::QmlTestWindow window(QSize(400, 720));
    context.attach(&window.engine());
    int signIns = 0;
    context.bus().subscribe<SignInMessage>(&context, [&](const SignInMessage &) { ++signIns; });
    // Drops every callback handed to the scheduler, so nothing scheduled through it runs during
    // the round. It is set before Main is created, to cover what Main schedules while starting.
    Main::setScheduler([](int, QObject *, std::function<void()>) {});
    auto *main = window.create<Main>("LU.Main { width: 400; height: 720 }");
    auto *login = main ? qobject_cast<LoginView *>(main->navigator()->activeView()) : nullptr;
    if (!login)
        return false;
    login->setEmailText(email);
    login->setPasswordText(sim->passwordFor(email));
    bool activated = false, drawn = false;
    QObject::connect(main->navigator(), &ViewNavigator::viewActivated, &context, [&](QQuickItem *view) {
        if (main->navigator()->activeViewName() == QLatin1String("LocationMenuView") && view)
            activated = true;
    });
    // Frames swapped before the summary is activated leave drawn false; the first one after it
    // sets drawn.
    QObject::connect(&window.window(), &QQuickWindow::frameSwapped, &context, [&] { drawn = activated; });

    QElapsedTimer t;
    t.start();
    login->signInButton_clickHandler(false);
    if (!waitFor([&] { return context.authController()->authStatus() == QLatin1String("ok"); }))
        return false;
    out.ok = double(t.nsecsElapsed()) / 1e6;
    if (!waitFor([&] { return signIns > 0; }))
        return false;
    out.loads = double(t.nsecsElapsed()) / 1e6;
    // Asks for a frame, since an unchanged scene need not be drawn again and the wait below would
    // then run into its limit.
    window.window().update();
    if (!waitFor([&] { return drawn; }))
        return false;
    out.shown = double(t.nsecsElapsed()) / 1e6;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    platform::DeviceServices::instance().setReachabilityOverride(true);
    lwtest::SimFixture sim;
    std::printf("sign-in press to summary shown, ms (median of 5; phone layout, real frame ticker)\n");
    std::printf("%-24s %10s %10s %10s %10s\n", "account", "locations", "signed-in", "loads", "shown");
    const std::pair<const char *, int> accounts[] = {{"small@broadway.test", 20}, {"chain@broadway.test", 2000}};
    // The count is only printed; the account's email is what selects the data.
    for (const auto &[email, count] : accounts) {
        std::vector<double> ok, loads, shown;
        for (int i = 0; i < 5; ++i) {
            Stages s;
            // One failed round ends the program, so every median printed rests on five complete
            // rounds.
            if (!round(sim, QString::fromLatin1(email), s)) {
                std::fprintf(stderr, "round %d for %s did not reach the summary\n", i, email);
                return 1;
            }
            ok.push_back(s.ok);
            loads.push_back(s.loads);
            shown.push_back(s.shown);
        }
        std::printf("%-24s %10d %10.1f %10.1f %10.1f\n", email, count, median(ok), median(loads), median(shown));
    }
    return 0;
}

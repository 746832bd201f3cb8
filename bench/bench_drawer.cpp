// The drawer's slides over the signed-in location summary (software renderer, 540 x 960): each
// 16 ms step of the frame ticker is drawn, and the longest and mean frames of the slide-in and the
// slide-out are printed, beside the summary drawn still for comparison.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/events/Messages.h"
#include "app/navigation/ViewNavigator.h"
#include "app/shell/Main.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/views/login/LoginView.h"
#include "app/views/navigation/NavigationDrawer.h"
#include "app/views/navigation/StartGuideLayer.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

struct Figures
{
    double longest = 0;
    double mean = 0;
    size_t frames = 0;
};

// Times one frame for each step: the step itself, the events it posted and a full draw. The caller
// chooses what a step does, so the still and the sliding scenes are measured alike.
template<class Step> Figures measure(QQuickWindow &window, int steps, Step step)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < steps; ++i) {
        clock.start();
        step();
        QCoreApplication::processEvents();
        // Grabbing renders the scene at once and returns the picture, so each step is really
        // drawn; reading the picture back is part of the frame's time.
        window.grabWindow();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    Figures f;
    f.frames = ms.size();
    for (double v : ms)
        f.mean += v;
    // The divisor is at least 1, so zero steps give a mean of 0 and not a division by zero.
    f.mean /= double(std::max<size_t>(1, ms.size()));
    f.longest = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The graphics API has to be chosen before the first window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    platform::Settings settings;
    const QJsonObject values = sim->appSettings();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value().toVariant());
    // Created before the window and destroyed after it, since locals go in reverse order; the
    // engine attached below therefore never outlives the context.
    auto context = std::make_unique<ApplicationContext>(&settings);
    lwtest::QmlTestWindow w(QSize(540, 960));
    context->attach(&w.engine());
    platform::DeviceServices::instance().setReachabilityOverride(true);
    // Both flags are stored before Main is created, so they are already there when its views are
    // built.
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(LoginView::AutosigninKey), true);
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(StartGuideLayer::FlagKey), true);
    std::function<void()> autoSignIn;
    // Keeps the callback handed to the scheduler and doesn't run it, which leaves the moment of
    // the sign-in to the bench. A later callback would replace an earlier one.
    Main::setScheduler([&](int, QObject *, std::function<void()> fn) { autoSignIn = std::move(fn); });
    // Set before Main is created and removed again at the end.
    qputenv("LW_FORM_FACTOR", "phone");
    int signIns = 0;
    // Counts the sign-in messages; the wait below ends with the first.
    context->bus().subscribe<SignInMessage>(context.get(), [&](const SignInMessage &) { ++signIns; });
    auto &ticker = platform::FrameTicker::instance();
    ticker.setManual(true);
    auto *main = w.create<Main>("LU.Main { width: 540; height: 960 }");
    // Stays null if Main wasn't created or its active view is not the login view, and the test
    // below then ends the program with 1, as it does when no callback was captured.
    auto *login = main ? qobject_cast<LoginView *>(main->navigator()->activeView()) : nullptr;
    if (!login || !autoSignIn)
        return 1;
    // The fields must be filled before the captured callback runs.
    login->setEmailText(settings.text(platform::Settings::DemoEmail));
    login->setPasswordText(settings.text(platform::Settings::DemoPassword));
    autoSignIn();
    QElapsedTimer wait;
    wait.start();
    // Waits up to 20 seconds of real time. If no sign-in comes, the loop just ends, and the check
    // of signIns further down turns that into exit code 1.
    while (signIns == 0 && wait.elapsed() < 20000) {
        ticker.step();
        QCoreApplication::processEvents();
    }
    // The summary's loads settle.
    for (int i = 0; i < 200 && !context->service()->queue().isEmpty(); ++i) {
        // Up to 200 rounds of 50 ms are 10 seconds of ticker time; the loop stops early once the
        // service's queue is empty.
        ticker.advance(50);
        QCoreApplication::processEvents();
    }
    // One more second of ticker time lets movements still under way end before the first
    // measurement.
    ticker.advance(1000);
    auto *drawer = qobject_cast<NavigationDrawer *>(main->drawer());
    if (!drawer || signIns == 0)
        return 1;

    // With frames of 16 ms, 200 / 16 gives 12 in whole numbers, and 2 more make 14 steps or 224
    // ms, so the measurement runs past 200 ms.
    const int steps = 200 / platform::FrameTicker::FrameMs + 2;
    // Measured first, while the drawer hasn't been opened, as the base for the two slides.
    const Figures still = measure(w.window(), steps, [&] { ticker.step(); });
    // The call that starts the slide is outside the measured steps; only the frames that follow
    // count.
    main->setMenu(true);
    const Figures in = measure(w.window(), steps, [&] { ticker.step(); });
    main->setMenu(false);
    const Figures out = measure(w.window(), steps, [&] { ticker.step(); });

    std::printf(
        "summary drawn still: %zu frames, longest %.2f ms, mean %.2f ms\n", still.frames, still.longest, still.mean);
    std::printf("drawer slide-in:     %zu frames, longest %.2f ms, mean %.2f ms\n", in.frames, in.longest, in.mean);
    std::printf("drawer slide-out:    %zu frames, longest %.2f ms, mean %.2f ms\n", out.frames, out.longest, out.mean);
    // Main goes while the window, its engine and the context still exist; all of them are
    // destroyed only when the function returns.
    delete main;
    qunsetenv("LW_FORM_FACTOR");
    return 0;
}

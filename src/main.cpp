// The executable: reads the settings, shows the launch screen, then builds the context and opens Main.
#include "app/shell/Main.h"
#include "app/context/ApplicationContext.h"
#include "app/model/Model.h"
#include "app/shell/GuardedApplication.h"
#include "app/support/QmlPlugins.h"
#include "app/support/QmlSelfTest.h"
#include "app/utils/Fonts.h"
#include "app/utils/Localization.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "brenlo/components/core/Density.h"
#include "platform/net/NetworkAccessFactory.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // The controls' style by its variable, not QQuickStyle, so the program links no controls library.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    ledgerwick::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ledgerwick"));
    QApplication::setOrganizationName(QStringLiteral("ledgerwick"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Ledgerwick mobile"));
    args.addHelpOption();
    QCommandLineOption settingsOpt(
        QStringLiteral("settings"), QStringLiteral("Settings file."), QStringLiteral("FILE"));
    QCommandLineOption shotOpt(QStringLiteral("screenshot"),
        QStringLiteral("Render the first screen to a PNG and exit."), QStringLiteral("FILE"));
    QCommandLineOption pageOpt(
        QStringLiteral("page"), QStringLiteral("Open this QML page instead of the app."), QStringLiteral("URL"));
    QCommandLineOption selfTestOpt(QStringLiteral("self-test"), QStringLiteral("Load every QML type and exit."));
    QCommandLineOption firstFrameOpt(QStringLiteral("exit-on-first-frame"),
        QStringLiteral("Quit when the window has shown its first frame (start-up timing)."));
    QCommandLineOption firstScreenOpt(QStringLiteral("exit-on-first-screen"),
        QStringLiteral("Quit when the window has shown its first screen, the sign-in (start-up timing)."));
    args.addOptions({settingsOpt, shotOpt, pageOpt, selfTestOpt, firstFrameOpt, firstScreenOpt});
    args.process(app);

    // The font database fills on a thread of its own while the context and the engine are built;
    // whatever way main returns, that thread has finished before the application object goes.
    ledgerwick::Fonts::installInBackground();
    const auto fontsDone = qScopeGuard([] { ledgerwick::Fonts::install(); });

    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    platform::Settings settings;
    const QString settingsPath = args.isSet(settingsOpt) ? args.value(settingsOpt) : platform::Settings::defaultPath();
    QString error;
    if (!settings.load(settingsPath, &error)) {
        if (args.isSet(settingsOpt)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        std::fprintf(stderr, "no settings at %s; starting without a back office\n", qPrintable(settingsPath));
    }
    // Built after the window's first frame when the app starts (the launch screen needs none of it),
    // before anything else loads for a page or the self-test. It outlives the engine.
    std::optional<ledgerwick::ApplicationContext> context;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml")); // Qt 6.4 does not look there by itself
    const auto prepare = [&] {
        context.emplace(&settings);
        const QString cert = settings.text(platform::Settings::TrustedCertificate);
        if (!cert.isEmpty() && context->networkAccess()->trustedCertificates().isEmpty())
            std::fprintf(stderr, "the trusted certificate %s could not be read\n", qPrintable(cert));
        context->attach(&engine); // the QML singletons are the context's
        brenlo::ImageDataProvider::install(&engine);
        ledgerwick::Main::preinitialize(&engine, &*context); // the language before any child
        // Screenshots of one language and one layout: LW_LOCALE=ru_RU, LW_FORM_FACTOR=tablet.
        if (const QString locale = qEnvironmentVariable("LW_LOCALE"); !locale.isEmpty())
            ledgerwick::Localization::apply(locale, &engine);
        // LW_FORM_FACTOR=tablet: the shell takes it instead of the screen's answer.
        if (const QString ff = qEnvironmentVariable("LW_FORM_FACTOR"); !ff.isEmpty() && context->model()->formFactor())
            context->model()->formFactor()->setValue(ff);
        ledgerwick::Fonts::install(); // every face is there before the first text is laid out
    };

    if (args.isSet(selfTestOpt)) {
        prepare();
        QStringList loaded;
        const QStringList problems = ledgerwick::QmlSelfTest::run(engine, &loaded);
        for (const QString &p : problems)
            std::fprintf(stderr, "FAIL %s\n", qPrintable(p));
        std::printf("%lld QML files loaded, %lld problems\n", qlonglong(loaded.size()), qlonglong(problems.size()));
        return problems.isEmpty() && !loaded.isEmpty() ? 0 : 1;
    }

    // Quits at the window's next frame (start-up timing).
    const auto exitAtNextFrame = [&app](QQuickWindow *w) {
        QObject::connect(
            w, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); }, Qt::SingleShotConnection);
    };
    // The screenshot is taken 600 ms after the first screen is in the window.
    const auto shootLater = [&app, &args, &shotOpt](QQuickWindow *w) {
        if (!args.isSet(shotOpt))
            return;
        QTimer::singleShot(600, &app, [w, file = args.value(shotOpt)] {
            const QImage image = w->grabWindow();
            const bool ok = !image.isNull() && image.save(file);
            std::fprintf(ok ? stdout : stderr, ok ? "wrote %s\n" : "could not write %s\n", qPrintable(file));
            QCoreApplication::exit(ok ? 0 : 1);
        });
    };
    const bool timing = !args.isSet(shotOpt) && (args.isSet(firstFrameOpt) || args.isSet(firstScreenOpt));
    QQuickWindow *window = nullptr;
    if (args.isSet(pageOpt)) {
        prepare();
        engine.load(QUrl(args.value(pageOpt)));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (timing && window)
            exitAtNextFrame(window); // a page is its own first screen
        if (window)
            shootLater(window);
    } else {
        // The launch screen first; the shell follows in the same window once the context is built.
        engine.setInitialProperties({{QStringLiteral("dp"), brenlo::Density::instance()->scale()},
            {QStringLiteral("tablet"), ledgerwick::Main::startFormFactor() == QLatin1String("tablet")}});
        engine.load(QUrl(QStringLiteral("qrc:/launch/LaunchWindow.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            std::fprintf(stderr, "the launch window did not load\n");
            return 1;
        }
        if (timing && args.isSet(firstFrameOpt))
            exitAtNextFrame(window);
        // Queued: the shell is built between frames, never inside the one being finished.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [&, window] {
                prepare();
                window->setProperty("shellSource", QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/Main.qml")));
                if (!window->property("shell").value<QObject *>()) {
                    std::fprintf(stderr, "the shell did not load\n");
                    QCoreApplication::exit(1);
                } else if (timing) {
                    exitAtNextFrame(window);
                } else {
                    shootLater(window);
                }
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!window && (timing || args.isSet(shotOpt))) {
        std::fprintf(stderr, "the page has no window to show\n");
        return 1;
    }
    if (window)
        platform::FrameTicker::instance().attachWindow(window);

    return app.exec();
}

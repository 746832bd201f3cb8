// The simulated back office as a program: serves until stopped.
#include "SimServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

// Parses the options, brings up the main server, then the camera servers, then writes the settings
// file, and only after that prints the address and enters the event loop. A step that fails
// reports on stderr and ends the program with exit code 1, so the "listening on" line appears only
// once everything is up.
int main(int argc, char *argv[])
{
    // Headless: the shelf-tag sheets are drawn without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable above has to be set before it. A
    // value already in the environment wins.
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Simulated back office on 127.0.0.1"));
    args.addHelpOption();
    QCommandLineOption portOpt(
        QStringLiteral("port"), QStringLiteral("Port (0 picks a free one)."), QStringLiteral("N"), QStringLiteral("0"));
    QCommandLineOption stateOpt(
        QStringLiteral("state"), QStringLiteral("Folder for the certificate and secrets."), QStringLiteral("DIR"));
    QCommandLineOption settingsOpt(QStringLiteral("write-settings"),
        QStringLiteral("Write the app's settings file here."), QStringLiteral("FILE"));
    QCommandLineOption stormOpt(QStringLiteral("storm-401"),
        QStringLiteral("Answer each call on the account URL once with 401, then as usual."));
    QCommandLineOption cameraPortOpt(QStringLiteral("camera-port"),
        QStringLiteral("Port of the stores' camera servers (0 picks a free one)."), QStringLiteral("N"),
        QStringLiteral("12501"));
    args.addOptions({portOpt, stateOpt, settingsOpt, stormOpt, cameraPortOpt});
    args.process(app);

    sim::SimServer server(args.value(stateOpt));
    server.setAnswer401OncePerCall(args.isSet(stormOpt));
    // Text that is no number turns into 0 and so asks for a free port. A result of 0 from start()
    // means failure.
    const quint16 port = server.start(quint16(args.value(portOpt).toUInt()));
    if (!port) {
        std::fprintf(stderr, "could not listen on 127.0.0.1:%s\n", qPrintable(args.value(portOpt)));
        return 1;
    }
    if (!server.startCameras(quint16(args.value(cameraPortOpt).toUInt()))) {
        std::fprintf(stderr, "could not listen on 127.0.0.1:%s\n", qPrintable(args.value(cameraPortOpt)));
        return 1;
    }
    const QString settings
        = args.isSet(settingsOpt) ? args.value(settingsOpt) : sim::SimServer::defaultStateDir() + "/settings.json";
    if (!server.writeSettings(settings)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(settings));
        return 1;
    }
    std::printf("listening on %s\nsettings %s\n", qPrintable(server.baseUrl()), qPrintable(settings));
    // Output to a pipe is buffered, and exec() below blocks. Without the flush, a program waiting
    // for these lines would not see them.
    std::fflush(stdout);
    return app.exec();
}

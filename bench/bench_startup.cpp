// Start-up to the first frame: the app with --exit-on-first-frame (its launch screen) beside a bare
// Qt Quick window (a QQuickView with an empty Item), both as whole processes started the same way,
// taking turns; and the app to its first screen, the sign-in (--exit-on-first-screen). Prints the
// median of 20 runs of each and the ratios to the bare window.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 20;

/** Milliseconds from start to exit; negative when the process failed. */
double timeRun(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    const QString appBinary = here.absoluteFilePath(QStringLiteral("../src/ledgerwick-app"));
    const QString bareBinary = here.absoluteFilePath(QStringLiteral("startup_bare_window"));
    QTemporaryDir dir;
    const QString qml = dir.filePath(QStringLiteral("Empty.qml"));
    const QString settings = dir.filePath(QStringLiteral("settings.json"));
    {
        QFile f(qml);
        if (!f.open(QIODevice::WriteOnly) || f.write("import QtQuick\nItem { width: 400; height: 720 }\n") < 0)
            return 1;
        QFile s(settings);
        if (!s.open(QIODevice::WriteOnly) || s.write("{}\n") < 0)
            return 1;
    }
    const QStringList appArgs {QStringLiteral("--exit-on-first-frame"), QStringLiteral("--settings"), settings};
    const QStringList screenArgs {QStringLiteral("--exit-on-first-screen"), QStringLiteral("--settings"), settings};

    // One run of each first, so both start from a warm file cache.
    if (timeRun(appBinary, appArgs) < 0 || timeRun(appBinary, screenArgs) < 0 || timeRun(bareBinary, {qml}) < 0) {
        std::printf(
            "start-up: %s or %s did not reach its first frame\n", qPrintable(appBinary), qPrintable(bareBinary));
        return 1;
    }
    std::vector<double> appMs, screenMs, bareMs;
    for (int i = 0; i < Runs; ++i) {
        bareMs.push_back(timeRun(bareBinary, {qml}));
        appMs.push_back(timeRun(appBinary, appArgs));
        screenMs.push_back(timeRun(appBinary, screenArgs));
    }
    const double a = median(appMs), sc = median(screenMs), b = median(bareMs);
    std::printf("start-up to the first frame, whole processes, median of %d (%s)\n", Runs,
        qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default platform"))));
    std::printf("  app --exit-on-first-frame:  %8.1f ms  (the launch screen)\n", a);
    std::printf("  bare QQuickView, empty Item: %7.1f ms\n", b);
    std::printf("  ratio app / bare:            %7.2f  (target <= 1.3)\n", b > 0 ? a / b : 0.0);
    std::printf("  app --exit-on-first-screen: %8.1f ms  (the sign-in screen drawn)\n", sc);
    std::printf("  ratio sign-in screen / bare: %7.2f\n", b > 0 ? sc / b : 0.0);
    return 0;
}

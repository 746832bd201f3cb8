// The floor of the start-up benchmark: a bare Qt Quick window (a QQuickView showing an empty Item)
// that quits at its first frame. Links Qt Quick and nothing else.
#include <QGuiApplication>
#include <QQuickView>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickView view;
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); }, Qt::SingleShotConnection);
    view.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}

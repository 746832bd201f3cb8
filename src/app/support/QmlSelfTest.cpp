/*
 * Creates every bundled QML file once and gathers what goes wrong. Problems arrive by three
 * routes: component errors, the engine's warnings signal and a temporary message handler that
 * writes through a file-level pointer. Runs must not overlap, because they share that pointer and
 * the saved previous handler.
 */
#include "QmlSelfTest.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace ledgerwick {

namespace {

QStringList *s_problems = nullptr;
QtMessageHandler s_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (s_problems && type != QtDebugMsg && type != QtInfoMsg) {
        const QString cat = QString::fromLatin1(ctx.category ? ctx.category : "");
        // Warnings from other categories count only if their text points into a QML file.
        if (cat.startsWith("qt.qml") || cat == "qml" || cat == "js" || cat == "default" || msg.contains(".qml:"))
            s_problems->append(msg);
    }
    if (s_previous)
        s_previous(type, ctx, msg);
}

} // namespace

QStringList QmlSelfTest::files()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/qt/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next());
    // Directory iteration has no guaranteed order, so sorting keeps reports comparable between
    // runs.
    out.sort();
    return out;
}

QStringList QmlSelfTest::run(QQmlEngine &engine, QStringList *loaded)
{
    QStringList problems;
    s_problems = &problems;
    s_previous = qInstallMessageHandler(collect);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&problems](const QList<QQmlError> &ws) {
        for (const QQmlError &w : ws)
            problems.append(w.toString());
    });

    QQuickWindow host;
    host.resize(400, 720);
    for (const QString &file : files()) {
        // The paths begin with ":/", so the prefix yields a "qrc:/" URL.
        const QUrl url(QStringLiteral("qrc") + file);
        QQmlComponent component(&engine, url);
        if (component.isError()) {
            for (const QQmlError &e : component.errors())
                problems.append(e.toString());
            continue;
        }
        QObject *object = component.create();
        if (!object) {
            for (const QQmlError &e : component.errors())
                problems.append(e.toString());
            continue;
        }
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(host.contentItem());
        // Queued work runs while the object is alive, so its warnings are still collected.
        QCoreApplication::processEvents();
        delete object;
        QCoreApplication::processEvents();
        if (loaded)
            loaded->append(file);
    }
    // The lambda holds a reference to the local list, so it has to be disconnected before this
    // function returns.
    QObject::disconnect(&engine, &QQmlEngine::warnings, &engine, nullptr);
    qInstallMessageHandler(s_previous);
    s_problems = nullptr;
    return problems;
}

} // namespace ledgerwick

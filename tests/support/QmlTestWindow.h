#pragma once

// A shown, active window and an engine for tests of QML types (components, skins, looks), with an
// app context of its own attached to the engine.
#include "app/context/ApplicationContext.h"
#include "app/skins/AppStyles.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/Fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace lwtest {

class QmlTestWindow
{
public:
    explicit QmlTestWindow(QSize size = QSize(400, 400))
    {
        ledgerwick::Fonts::install();
        ledgerwick::AppStyles::install();
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_context.attach(&m_engine);
        m_window.resize(size);
        m_window.show();
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            qWarning("the test window did not become active");
    }

    QQmlEngine &engine() { return m_engine; }
    /** The app's context (without settings) that the engine's singletons come from. */
    ledgerwick::ApplicationContext &context() { return m_context; }
    QQuickWindow &window() { return m_window; }
    QQuickItem *root() { return m_window.contentItem(); }

    /** Waits until the window has drawn what it holds (items polished and laid out). */
    bool waitForFrame()
    {
        QSignalSpy drawn(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        return drawn.wait(5000);
    }

    /** Creates `body` (with the app's modules imported as B, BU, L and LU) inside the window. */
    template<class T = QObject> T *create(const QByteArray &body, QQuickItem *parent = nullptr)
    {
        QQmlComponent c(&m_engine);
        c.setData("import QtQuick\nimport Brenlo as B\nimport Brenlo.Ui as BU\nimport Ledgerwick as L\n"
                  "import Ledgerwick.Ui as LU\n"
                + body,
            QUrl(QStringLiteral("file:///test.qml")));
        QObject *o = c.create();
        if (!o) {
            qWarning() << c.errors();
            return nullptr;
        }
        if (auto *item = qobject_cast<QQuickItem *>(o))
            item->setParentItem(parent ? parent : root());
        return qobject_cast<T *>(o);
    }

private:
    ledgerwick::ApplicationContext m_context {nullptr};
    QQmlEngine m_engine;
    QQuickWindow m_window;
};

} // namespace lwtest

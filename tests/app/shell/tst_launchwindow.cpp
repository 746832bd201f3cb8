// The launch window: what the app shows before its shell is built. Its logo lies where the sign-in
// screen then draws its own, so nothing jumps when the shell covers it; the shell fills the same
// window and the launch screen goes.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/views/login/LoginView.h"
#include "brenlo/components/core/Density.h"

#include <QTemporaryDir>

#include <memory>

using namespace ledgerwick;

namespace {

const QUrl LaunchUrl(QStringLiteral("qrc:/launch/LaunchWindow.qml"));

// Builds the launch window with `dp` and `tablet` set as initial properties, so its bindings see
// them from the first evaluation. The caller owns the window and must let it go before the engine;
// the tests declare the engine first for that reason.
std::unique_ptr<QQuickWindow> launchWindow(QQmlEngine &engine, double dp, bool tablet)
{
    QQmlComponent c(&engine, LaunchUrl);
    std::unique_ptr<QQuickWindow> w(qobject_cast<QQuickWindow *>(
        c.createWithInitialProperties({{QStringLiteral("dp"), dp}, {QStringLiteral("tablet"), tablet}})));
    // Null means that the QML did not load or that its root is no window. The errors are printed
    // here because the callers only check the pointer.
    if (!w)
        qWarning() << c.errors();
    return w;
}

// Waits until the window is exposed and then for one more frame, so a grab that follows shows
// finished content. False after a timeout, which is 5 s for the frame.
bool drawn(QQuickWindow *w)
{
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    // The spy is connected before the update is asked for, so the swap cannot slip by unseen.
    QSignalSpy swapped(w, &QQuickWindow::frameSwapped);
    w->update();
    return swapped.wait(5000);
}

/** Share of the pixels in `box` whose colours differ by more than anti-aliasing does. */
double differing(const QImage &a, const QImage &b, const QRect &box)
{
    // One channel is enough to count a pixel: red 200 against 250 is 50 apart and counts, 200
    // against 240 is 40 and does not. QRect's right() and bottom() are inclusive, so the loops
    // visit exactly the width times height pixels that the sum is divided by.
    int off = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())})
                > 48)
                ++off;
        }
    return double(off) / (box.width() * box.height());
}

} // namespace

class TestLaunchWindow : public QObject
{
    Q_OBJECT

private slots:
    // The density object is shared by the whole process, so a row's override would otherwise carry
    // over into the next test.
    void cleanup() { brenlo::Density::instance()->setOverride(0); }

    void logoLiesWhereTheSignInScreenDrawsIt_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone, 160 dpi") << 160 << false;
        QTest::newRow("phone, 320 dpi") << 320 << false;
        QTest::newRow("tablet, 240 dpi") << 240 << true;
        QTest::newRow("tablet, 480 dpi") << 480 << true;
    }
    void logoLiesWhereTheSignInScreenDrawsIt()
    {
        QFETCH(int, dpi);
        QFETCH(bool, tablet);
        // The override comes before either window is built, and the scale is read after it, so
        // both screens are laid out for the same density.
        brenlo::Density::instance()->setOverride(dpi, 1.0);
        const double dp = brenlo::Density::instance()->scale();
        const QSize size = tablet ? QSize(1024, 768) : QSize(400, 720);

        QQmlEngine engine;
        const auto launch = launchWindow(engine, dp, tablet);
        QVERIFY(launch);
        QCOMPARE(launch->size(), size);
        QVERIFY(drawn(launch.get()));
        const QImage first = launch->grabWindow();

        lwtest::QmlTestWindow login(size);
        QVERIFY(login.create<LoginView>(
            QStringLiteral("L.LoginView { width: %1; height: %2 }").arg(size.width()).arg(size.height()).toUtf8()));
        QVERIFY(login.waitForFrame());
        const QImage then = login.window().grabWindow();
        QCOMPARE(first.size(), then.size());

        // The logo's square, with a margin that a misplaced logo would fill.
        const int side = qRound(180 * dp);
        // With dp = 1 on a 400 wide phone the side is 180, the square starts at x = (400 - 180) /
        // 2 = 110 and y = 80, and the margin makes it 196 by 196 from (102, 72).
        const QRect box = QRect((size.width() - side) / 2, qRound(80 * dp), side, side).adjusted(-8, -8, 8, 8);
        QVERIFY2(differing(first, then, box) < 0.03,
            qPrintable(QStringLiteral("%1 of the logo's pixels differ").arg(differing(first, then, box))));
        // The ground around it is the sign-in screen's.
        QCOMPARE(first.pixelColor(4, 4), then.pixelColor(4, 4));
        QCOMPARE(first.pixelColor(4, size.height() - 4), then.pixelColor(4, size.height() - 4));
    }

    void theShellCoversTheLaunchScreen_data()
    {
        QTest::addColumn<QByteArray>("shell");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a shell") << QByteArray(
            "import QtQuick\nRectangle { objectName: \"shellRoot\"; color: \"red\" }\n")
                                 << true;
        QTest::newRow("a shell that fails to load")
            << QByteArray("import QtQuick\nRectangle { nosuchproperty: 1 }\n") << false;
    }
    void theShellCoversTheLaunchScreen()
    {
        QFETCH(QByteArray, shell);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Shell.qml"));
        {
            // The inner block closes the file, and so flushes it, before the engine reads it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(shell);
        }
        QQmlEngine engine;
        const auto w = launchWindow(engine, 0.5, false);
        QVERIFY(w);
        QVERIFY(drawn(w.get()));
        auto *launchScreen = w->findChild<QQuickItem *>(QStringLiteral("launchScreen"));
        QVERIFY(launchScreen);
        QVERIFY(launchScreen->isVisible());
        QVERIFY(!w->property("shell").value<QObject *>());

        // Must be registered before the source is set, since the warning comes during the load. It
        // also fails the test if no such warning arrives.
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nosuchproperty")));
        // The load is synchronous: the next line reads the finished shell without returning to the
        // event loop.
        w->setProperty("shellSource", QUrl::fromLocalFile(file));
        auto *root = qobject_cast<QQuickItem *>(w->property("shell").value<QObject *>());
        QCOMPARE(bool(root), loads);
        // A shell that failed leaves the launch screen up; the app reports it and quits.
        QCOMPARE(launchScreen->isVisible(), !loads);
        if (!loads)
            return;
        QCOMPARE(root->objectName(), QStringLiteral("shellRoot"));
        QCOMPARE(root->size(), QSizeF(w->size()));
        QVERIFY(drawn(w.get()));
        // The middle of the 400 by 720 window, where red can only come from the shell's rectangle.
        QCOMPARE(w->grabWindow().pixelColor(200, 360), QColor(Qt::red));
    }
};

LW_TEST_MAIN(TestLaunchWindow)
#include "tst_launchwindow.moc"

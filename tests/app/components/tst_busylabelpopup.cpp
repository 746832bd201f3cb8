// The busy overlay: covers the application, shows its status at the next commit, closes itself
// 120 s after the latest open.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/BusyLabelPopUp.h"
#include "brenlo/components/throbber/Throbber.h"
#include "platform/ticker/FrameTicker.h"

#include <memory>

using ledgerwick::BusyLabelPopUp;

class TestBusyLabelPopUp : public QObject
{
    Q_OBJECT
    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

private slots:
    // Manual mode is set once for the whole run, while init resets the ticker before each test;
    // the tests need the mode to outlast that reset.
    void initTestCase() { ticker().setManual(true); }
    void init()
    {
        ticker().reset();
        m_w = std::make_unique<lwtest::QmlTestWindow>();
    }
    void cleanup() { m_w.reset(); }

    void opensOverTheWholeApplication()
    {
        // The owner is small and away from the origin, so an overlay that took its place or size
        // from the owner would fail the scene rectangle check below.
        auto *owner = m_w->create<QQuickItem>("Item { x: 100; y: 120; width: 50; height: 50 }");
        auto *popup = m_w->create<BusyLabelPopUp>("L.BusyLabelPopUp {}", owner);
        QVERIFY(popup);
        QVERIFY(!popup->isVisible());
        popup->setStatus(QStringLiteral("Loading"));
        popup->open(owner);
        QVERIFY(popup->isOpen());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height())), QRectF(0, 0, 400, 400));
        QObject *label = popup->findPart(QStringLiteral("statusDisplay"));
        QObject *indicator = popup->findPart(QStringLiteral("busyIndicator"));
        QVERIFY(label && indicator);
        QVERIFY(indicator->property("running").toBool());
        // A status reaches the label only when the ticker steps. Until then the label keeps the
        // old text, as the check after "Saving" shows.
        ticker().step(1);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Loading"));
        popup->setStatus(QStringLiteral("Saving"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Loading"));
        ticker().step(1);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Saving"));

        auto *spinner = popup->findChild<brenlo::Throbber *>();
        QVERIFY(spinner && spinner->isTurning());
        popup->close();
        QVERIFY(!popup->window()); // a closed overlay is off the stage
        // The spinner is checked only after 310 ms on the ticker, not right at the close.
        ticker().advance(310);
        QVERIFY(!spinner->isTurning());
        // The same overlay is opened again, so a spinner that has stopped must start turning once
        // more.
        popup->open(owner);
        QVERIFY(spinner->isTurning());
    }

    void selfCloseCountsFromTheLatestOpen()
    {
        auto *popup = m_w->create<BusyLabelPopUp>("L.BusyLabelPopUp {}");
        popup->open(m_w->root());
        // The first open has used 100 s of its 120 s when the overlay closes. If that count went
        // on, it would close the second opening after only 20 s.
        ticker().advance(100'000);
        popup->close();
        QVERIFY(!popup->isOpen());
        popup->open(m_w->root());
        ticker().advance(100'000);
        QVERIFY(popup->isOpen()); // 200 s after the first open, 100 s after the second
        // Now 119 s after the second open, just inside the limit; the next 1.1 s bring it to 120.1
        // s and the overlay must be gone.
        ticker().advance(19'000);
        QVERIFY(popup->isOpen());
        ticker().advance(1'100);
        QVERIFY(!popup->isOpen());
        QVERIFY(!popup->isVisible());
    }

    void closingAClosedOverlay()
    {
        auto *popup = m_w->create<BusyLabelPopUp>("L.BusyLabelPopUp {}");
        QSignalSpy changed(popup, &BusyLabelPopUp::isOpenChanged);
        popup->close();
        // Closing what is already closed changes nothing, so no signal is sent.
        QCOMPARE(changed.count(), 0);
        popup->open(m_w->root());
        popup->open(m_w->root()); // opened again while open: still one open state
        popup->close();
        // One change for opening and one for closing; the repeated open adds none.
        QCOMPARE(changed.count(), 2);
    }
};

LW_TEST_MAIN(TestBusyLabelPopUp)
#include "tst_busylabelpopup.moc"

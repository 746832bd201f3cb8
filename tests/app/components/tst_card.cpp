// The overlay panel: close at once and animated (timeline and the moment it leaves), fog, content
// placement, show/hide events.
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/Card.h"
#include "brenlo/components/cache/NeighborsCacheManager.h"
#include "platform/ticker/FrameTicker.h"

#include <memory>

using ledgerwick::Card;

class TestCard : public QObject
{
    Q_OBJECT
    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    platform::FrameTicker &ticker() { return platform::FrameTicker::instance(); }

    Card *card(const QByteArray &props = {})
    {
        return m_w->create<Card>("LU.Card { x: 50; y: 60; width: 200; height: 300; " + props + " }");
    }
    QQuickItem *fog(Card *c) { return c->skinItem()->findChild<QQuickItem *>(QStringLiteral("fog")); }

private slots:
    void initTestCase() { ticker().setManual(true); }
    void init()
    {
        ticker().reset();
        m_w = std::make_unique<lwtest::QmlTestWindow>();
    }
    void cleanup() { m_w.reset(); }

    void closeAtOnce()
    {
        Card *c = card();
        QVERIFY(c && c->body());
        QSignalSpy hidden(c, &Card::hide);
        c->close();
        QVERIFY(!c->isVisible());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(c->opacity(), 1.0);
        QCOMPARE(c->body()->x(), 0.0);
    }

    void closeWithAnimation()
    {
        Card *c = card();
        QQuickItem *body = c->body();
        double minX = 0, minAlpha = 1;
        connect(body, &QQuickItem::xChanged, this, [&] { minX = std::min(minX, body->x()); });
        connect(c, &QQuickItem::opacityChanged, this, [&] { minAlpha = std::min(minAlpha, c->opacity()); });
        c->close(true);
        QVERIFY(c->closing());
        QVERIFY(brenlo::NeighborsCacheManager::isCached(body)); // drawn from a bitmap while it slides
        ticker().advance(120);
        QCOMPARE(c->opacity(), 1.0); // the fade has not begun
        QVERIFY(body->x() < -150); // quartic ease-out: most of the way already
        QVERIFY(c->isVisible());
        ticker().advance(179);
        QVERIFY(c->isVisible());
        QVERIFY(c->opacity() < 0.01);
        ticker().advance(1); // 0.3 s: the card leaves
        QVERIFY(!c->isVisible());
        QCOMPARE(minX, -200.0); // moved left by its whole width
        QCOMPARE(minAlpha, 0.0);
        QCOMPARE(c->opacity(), 1.0);
        QCOMPARE(body->x(), 0.0);
        QVERIFY(!brenlo::NeighborsCacheManager::isCached(body));
        QVERIFY(!c->closing());
        c->setVisible(true);
        QCOMPARE(c->opacity(), 1.0);
    }

    void closeCutShortLeavesTheCardWhole()
    {
        Card *c = card();
        c->close(true);
        ticker().advance(200);
        c->close(); // stops the animation first
        QVERIFY(!c->isVisible());
        QCOMPARE(c->opacity(), 1.0);
        QCOMPARE(c->body()->x(), 0.0);
        ticker().advance(500);
        c->setVisible(true);
        QVERIFY(c->isVisible()); // the stopped animation does not hide it later
    }

    void closeWithoutSkin()
    {
        Card bare; // made in C++: no engine, so no skin
        bare.close(true);
        QVERIFY(!bare.isVisible());
        QVERIFY(!bare.closing());
    }

    void fogCoversTheStage()
    {
        Card *plain = card();
        QVERIFY(!fog(plain)->isVisible());
        Card *c = card("enableFog: true");
        QQuickItem *f = fog(c);
        QVERIFY(f->isVisible());
        QCOMPARE(f->mapRectToScene(QRectF(0, 0, f->width(), f->height())), QRectF(0, 0, 400, 400));
        QVERIFY(f->z() < c->body()->z()); // under the body
        m_w->window().resize(500, 420);
        QCoreApplication::processEvents(); // the window system's resize
        QCOMPARE(f->mapRectToScene(QRectF(0, 0, f->width(), f->height())), QRectF(0, 0, 500, 420));

        // it fades with the card and does not slide
        c->close(true);
        ticker().advance(250);
        QCOMPARE(f->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QVERIFY(c->opacity() < 1.0);
    }

    void contentAndAreas()
    {
        Card *c = card("titleText: 'Invoice'; subTitleText: 'Vendor'\n"
                       "topNavigationAreaContent: [ Item { objectName: 'back'; width: 10; height: 10 } ]\n"
                       "topActionAreaContent: [ Item { objectName: 'save' } ]\n"
                       "bottomActionAreaContent: [ Item { objectName: 'ok' }, Item { objectName: 'cancel' } ]\n"
                       "Rectangle { objectName: 'child' }");
        QVERIFY(c);
        auto *content = qobject_cast<QQuickItem *>(c->findPart(QStringLiteral("contentGroup")));
        QCOMPARE(c->findChild<QQuickItem *>(QStringLiteral("child"))->parentItem(), content);
        auto parentName = [c](const char *child) {
            return c->findChild<QQuickItem *>(QString::fromLatin1(child))->parentItem()->objectName();
        };
        QCOMPARE(parentName("back"), QStringLiteral("topNavigationAreaContainer"));
        QCOMPARE(parentName("save"), QStringLiteral("topActionAreaContainer"));
        QCOMPARE(parentName("cancel"), QStringLiteral("bottomActionAreaContainer"));
        QCOMPARE(c->skinItem()->findChild<QObject *>(QStringLiteral("titleDisplay"))->property("text").toString(),
            QStringLiteral("Invoice"));
        QCOMPARE(c->skinState(), QStringLiteral("normal"));
        c->setEnabled(false);
        QCOMPARE(c->skinItem()->state(), QStringLiteral("disabled"));
    }

    // Footer buttons stand in a bar of their own: the content ends above it with a gap, so they never
    // sit on its last row; a card without shown buttons gives the content its whole height.
    void footerBarKeepsButtonsClearOfTheContent_data()
    {
        QTest::addColumn<QByteArray>("buttons");
        QTest::addColumn<bool>("bar");
        QTest::newRow("two buttons") << QByteArray("Item { width: 40; height: 30 }, Item { width: 40; height: 20 }")
                                     << true;
        QTest::newRow("only hidden buttons") << QByteArray("Item { width: 40; height: 30; visible: false }") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void footerBarKeepsButtonsClearOfTheContent()
    {
        QFETCH(QByteArray, buttons);
        QFETCH(bool, bar);
        Card *c = card("bottomActionAreaContent: [ " + buttons + " ]");
        QVERIFY(c);
        auto *content = c->skinItem()->findChild<QQuickItem *>(QStringLiteral("content"));
        auto *footer = qobject_cast<QQuickItem *>(c->findPart(QStringLiteral("bottomActionAreaContainer")));
        QVERIFY(content && footer);
        // The row lays its buttons out at the next polish.
        if (bar)
            QTRY_COMPARE(footer->height(), 30.0);
        const double contentBottom = content->mapToItem(c, QPointF(0, content->height())).y();
        if (!bar) {
            QCOMPARE(contentBottom, c->height());
            return;
        }
        const QRectF row = footer->mapRectToItem(c, QRectF(0, 0, footer->width(), footer->height()));
        QVERIFY2(row.top() - contentBottom >= 5, qPrintable(QString::number(row.top() - contentBottom)));
        QVERIFY(row.bottom() < c->height());
        // The row stands in the middle of its bar.
        QVERIFY(std::abs((row.top() - contentBottom) - (c->height() - row.bottom())) <= 2);
    }

    void loadingPlaysTheBusyBar()
    {
        Card *c = card();
        QObject *bar = c->skinItem()->findChild<QObject *>(QStringLiteral("busyBar"));
        QVERIFY(!bar->property("play").toBool());
        c->setIsLoading(true);
        QVERIFY(bar->property("play").toBool());
    }

    void showEvent()
    {
        Card *c = card("visible: false");
        QSignalSpy shown(c, &Card::show);
        c->setVisible(true);
        QCOMPARE(shown.count(), 1);
    }
};

LW_TEST_MAIN(TestCard)
#include "tst_card.moc"

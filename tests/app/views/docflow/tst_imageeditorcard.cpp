// The picture preview: zoom about the pinch centre, pan, the reset at each population, and the
// shell's routing of "showImageFullscreen" (no picture: nothing happens).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/views/docflow/ImageEditorCard.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "platform/ticker/FrameTicker.h"

#include <QImage>

using namespace ledgerwick;

namespace {

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

bool near(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length() < 1e-9;
}

} // namespace

class TestImageEditorCard : public QObject
{
    Q_OBJECT

private slots:
    void titleAndFlags()
    {
        ImageEditorCard card;
        QCOMPARE(card.titleText(), QStringLiteral("Image Preview"));
        QVERIFY(card.enableFog());
        QVERIFY(card.swipeable());
    }

    // Each step keeps the point under the fingers in place and builds on the zoom reached so far;
    // there are no bounds.
    void zoomAboutCentre_data()
    {
        QTest::addColumn<QList<QPointF>>("centres");
        QTest::addColumn<QList<double>>("scales");
        QTest::newRow("one step") << QList<QPointF> {{100, 50}} << QList<double> {2};
        QTest::newRow("grow then shrink elsewhere") << QList<QPointF> {{10, 10}, {300, 200}} << QList<double> {3, 0.25};
        QTest::newRow("far beyond any bound") << QList<QPointF> {{0, 0}, {5, 5}, {5, 5}} << QList<double> {40, 40, 40};
    }
    void zoomAboutCentre()
    {
        QFETCH(QList<QPointF>, centres);
        QFETCH(QList<double>, scales);
        ImageEditorCard card;
        card.setSize(QSizeF(420, 640));
        card.setPicture(picture(10, 10));
        card.populate();
        double total = 1;
        for (int i = 0; i < centres.size(); ++i) {
            const QPointF before = card.viewTransform().map(centres[i]);
            card.zoomBy(centres[i], scales[i], scales[i]);
            QVERIFY(near(card.viewTransform().map(centres[i]), before));
            total *= scales[i];
        }
        QCOMPARE(card.viewTransform().m11(), total);
        QCOMPARE(card.viewTransform().m22(), total);
        // The axes scale on their own.
        card.zoomBy(QPointF(0, 0), 2, 0.5);
        QCOMPARE(card.viewTransform().m11(), total * 2);
        QCOMPARE(card.viewTransform().m22(), total * 0.5);
    }

    // Pan steps add up; a new population puts the picture back, whatever came before.
    void panAndResetOnPopulate()
    {
        ImageEditorCard card;
        card.setSize(QSizeF(400, 600));
        card.setPicture(picture(10, 10));
        card.populate();
        QCOMPARE(card.viewSize(), QSizeF(380, 560));
        card.panBy(30, -5);
        card.panBy(-1000, 7);
        QCOMPARE(card.viewPosition(), QPointF(-970, 2));
        card.zoomBy(QPointF(20, 20), 5, 5);
        card.setSize(QSizeF(800, 1000));
        card.setPicture(picture(20, 20));
        card.populate();
        QVERIFY(card.viewTransform().isIdentity());
        QCOMPARE(card.viewPosition(), QPointF(0, 0));
        QCOMPARE(card.viewSize(), QSizeF(780, 960));
        QVERIFY(card.pictureUrl().isValid());
    }

    // Without a picture populate changes nothing; the close control forgets it and hides.
    void noPictureAndClose()
    {
        ImageEditorCard card;
        card.setSize(QSizeF(400, 600));
        card.setPicture(picture(10, 10));
        card.populate();
        card.zoomBy(QPointF(1, 1), 3, 3);
        const QTransform zoomed = card.viewTransform();
        for (const QVariant &none : {QVariant(), QVariant(QImage()), QVariant(QString())}) {
            card.setPicture(none);
            card.populate();
            QCOMPARE(card.viewTransform(), zoomed);
        }
        card.setPicture(picture(4, 4));
        card.setVisible(true);
        card.pressClose();
        QVERIFY(!card.isVisible());
        QVERIFY(!card.picture().isValid());
    }

    // The look shows the picture at the view's place and size, under the card's matrix.
    void look()
    {
        lwtest::QmlTestWindow w(QSize(480, 800));
        brenlo::ImageDataProvider::install(&w.engine());
        auto *card = w.create<ImageEditorCard>("LU.ImageEditorCard {}");
        QVERIFY(card);
        card->setVisible(true);
        card->setPicture(picture(300, 200));
        card->populate();
        card->zoomBy(QPointF(50, 50), 2, 2);
        QVERIFY(w.waitForFrame());
        auto *view = card->findChild<QQuickItem *>("pictureView");
        QVERIFY(view);
        QCOMPARE(QSizeF(view->width(), view->height()), card->viewSize());
        QTRY_COMPARE(view->property("status").toInt(), 1); // Image.Ready
        // The pinch centre stays where it was; the corner moved out by the zoom.
        QQuickItem *parent = view->parentItem();
        QVERIFY(QLineF(view->mapToItem(parent, QPointF(50, 50)), view->position() + QPointF(50, 50)).length() < 0.5);
        QVERIFY(QLineF(view->mapToItem(parent, QPointF(0, 0)), view->position() - QPointF(50, 50)).length() < 0.5);
        card->panBy(15, 25);
        QVERIFY(w.waitForFrame());
        QCOMPARE(view->position(), card->viewPosition() + QPointF(10, 20));
    }

    // A tall picture fits the space below the header at phone and tablet size: the view keeps its
    // margins inside that space, so nothing of the picture is below the card until the user pans.
    void fitsBelowHeader_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("phone, tall") << QSize(400, 720) << QSize(300, 1800);
        QTest::newRow("tablet, tall") << QSize(1024, 720) << QSize(300, 1800);
        QTest::newRow("tablet, wide") << QSize(1024, 720) << QSize(1800, 300);
    }
    void fitsBelowHeader()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, pictureSize);
        lwtest::QmlTestWindow w(window);
        auto *card = w.create<ImageEditorCard>("LU.ImageEditorCard {}");
        QVERIFY(card);
        card->setPicture(picture(pictureSize.width(), pictureSize.height()));
        card->setVisible(true);
        QVERIFY(w.waitForFrame());
        card->populate();
        QVERIFY(w.waitForFrame());
        auto *view = card->findChild<QQuickItem *>("pictureView");
        auto *header = card->findChild<QQuickItem *>("headerContainer");
        QVERIFY(view && header);
        QTRY_COMPARE(view->property("status").toInt(), 1); // Image.Ready
        const QRectF shown = view->mapRectToItem(card, QRectF(0, 0, view->width(), view->height()));
        const double headerBottom
            = header->mapRectToItem(card, QRectF(0, 0, header->width(), header->height())).bottom();
        QVERIFY2(shown.bottom() <= card->height() - 20 + 0.5,
            qPrintable(QStringLiteral("view bottom %1, card height %2").arg(shown.bottom()).arg(card->height())));
        QVERIFY2(shown.top() >= headerBottom + 20 - 0.5,
            qPrintable(QStringLiteral("view top %1, header bottom %2").arg(shown.top()).arg(headerBottom)));
        // The view still takes the whole space it has, less its margins.
        QCOMPARE(view->height(), card->height() - headerBottom - 40);
        QCOMPARE(view->width(), card->width() - 20);
        // The picture itself, fitted at its own proportions, lies inside the view.
        const double paintedWidth = view->property("paintedWidth").toDouble();
        const double paintedHeight = view->property("paintedHeight").toDouble();
        QVERIFY(paintedWidth <= view->width() + 0.5 && paintedHeight <= view->height() + 0.5);
        QVERIFY(qAbs(paintedWidth / paintedHeight - double(pictureSize.width()) / pictureSize.height()) < 0.01);
    }
};

LW_TEST_MAIN(TestImageEditorCard)
#include "tst_imageeditorcard.moc"

// The chrome's screens drawn offscreen (LW_SHOT_DIR keeps them as PNG files): each start-guide
// hint, the permissions note and a promotion panel in a fixture screen, at phone and tablet size.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/promo/PromoGroup.h"
#include "app/utils/Localization.h"
#include "app/views/navigation/StartGuideLayer.h"
#include "app/views/permissions/PermissionRequestCard.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

// Each test builds one screen in a window of its own, brings it to a settled state by stepping the
// ticker or waiting for a frame, and hands the window to shot. The pictures are not compared with
// a reference: a test passes when the window gives an image and, if a directory is named, the file
// can be written.
class TestChromeScreens : public QObject
{
    Q_OBJECT
    void shot(lwtest::QmlTestWindow &w, const QString &name)
    {
        const QImage image = w.window().grabWindow();
        // A failed QVERIFY returns from this helper only; the failure is recorded, but the calling
        // test runs on to its next step.
        QVERIFY(!image.isNull());
        // An unset or empty variable skips the saving. The directory must already exist, since
        // QImage::save does not create it and the check would fail.
        if (const QString dir = qEnvironmentVariable("LW_SHOT_DIR"); !dir.isEmpty())
            QVERIFY(image.save(dir + '/' + name + ".png"));
    }

private slots:
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    void startGuideHints()
    {
        lwtest::QmlTestWindow w(QSize(400, 720));
        // The language is fixed before the layer is created, so the pictures do not depend on the
        // machine's locale.
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        std::unique_ptr<StartGuideLayer> guide(
            w.create<StartGuideLayer>("LU.StartGuideLayer { width: 400; height: 720 }"));
        QVERIFY(guide);
        auto &ticker = platform::FrameTicker::instance();
        // Each hint fully in: 0.4 s + 0.5 s, then 3 s apart.
        ticker.advance(900);
        shot(w, QStringLiteral("guide-left-phone"));
        // The steps add up: the three shots are taken at 900, 3900 and 6900 ms after the guide was
        // created.
        ticker.advance(3000);
        shot(w, QStringLiteral("guide-right-phone"));
        ticker.advance(3000);
        shot(w, QStringLiteral("guide-bottom-phone"));
    }

    void permissionsNote()
    {
        lwtest::QmlTestWindow w(QSize(400, 720));
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        auto *screen = w.create<QQuickItem>("Rectangle { width: 400; height: 720; color: '#f2f2f2';"
                                            " LU.PermissionsManagementNoteCard { objectName: 'note'; x: 10; y: 10;"
                                            " width: 380; height: 330 } }");
        QVERIFY(screen);
        // The owner is declared after the window, so the item is destroyed first, while its engine
        // still lives.
        std::unique_ptr<QQuickItem> owner(screen);
        QVERIFY(w.waitForFrame());
        shot(w, QStringLiteral("permissions-note-phone"));
    }

    void promotionPanel_data()
    {
        QTest::addColumn<QSize>("size");
        // The form ends up in the file name, which keeps the two sizes from overwriting each
        // other: promo-phone and promo-tablet.
        QTest::addColumn<QString>("form");
        QTest::newRow("phone") << QSize(400, 720) << "phone";
        QTest::newRow("tablet") << QSize(1024, 768) << "tablet";
    }
    void promotionPanel()
    {
        QFETCH(QSize, size);
        QFETCH(QString, form);
        lwtest::QmlTestWindow w(size);
        // The title and text come from qsTrId, which returns the bare id when no translation is
        // loaded, so the language has to be applied before the panel is created.
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        auto *promo = w.create<PromoGroup>(
            QStringLiteral("LU.PromoGroup { width: %1; height: %2; product: 'KRV';"
                           " titleText: qsTrId('krv_promo_title'); descriptionText: qsTrId('krv_promo_text');"
                           " callToActionText: 'Ask us for a demo of the POS journal with its video.';"
                           " notesText: 'The sales team answers on working days.' }")
                .arg(size.width())
                .arg(size.height())
                .toUtf8());
        QVERIFY(promo);
        std::unique_ptr<PromoGroup> owner(promo);
        // Nothing steps the ticker here, so the test waits for a drawn frame before the grab.
        QVERIFY(w.waitForFrame());
        shot(w, QStringLiteral("promo-") + form);
    }
};

LW_TEST_MAIN(TestChromeScreens)
#include "tst_chromescreens.moc"

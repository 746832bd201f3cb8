// A scanned code through the whole app against the simulated back office: typed by a wedge scanner
// on the summary, or read by the camera overlay, it opens the price-book card on the list searched
// for it; the card's close button hides it again, and Back leaves the browser as it was.
#include "FakeBarcodeScanner.h"
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/navigation/MainLayer.h"
#include "app/navigation/ViewNavigator.h"
#include "app/shell/Main.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/views/barcode/ScanBarcodePanel.h"
#include "app/views/login/LoginView.h"
#include "app/views/pricebook/PricebookCard.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>

using namespace ledgerwick;

namespace {

struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    std::unique_ptr<ApplicationContext> context;
    lwtest::QmlTestWindow window {QSize(400, 720)};
    lwtest::FakeBarcodeScanner scanner;
    std::function<void()> autoSignIn;
    int signIns = 0;
    Main *main = nullptr;

    Rig()
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        context = std::make_unique<ApplicationContext>(&settings);
        context->add<platform::BarcodeScanner>(&scanner);
        context->attach(&window.engine());
        platform::DeviceServices::instance().setReachabilityOverride(true);
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(LoginView::AutosigninKey), true);
        Main::setScheduler([this](int, QObject *, std::function<void()> fn) { autoSignIn = std::move(fn); });
        qputenv("LW_FORM_FACTOR", "phone");
        context->bus().subscribe<SignInMessage>(context.get(), [this](const SignInMessage &) { ++signIns; });
        main = window.create<Main>("LU.Main { width: 400; height: 720 }");
    }
    ~Rig()
    {
        qunsetenv("LW_FORM_FACTOR");
        platform::DeviceServices::instance().resetOverrides();
    }
    bool signIn()
    {
        auto *login = qobject_cast<LoginView *>(main->navigator()->activeView());
        if (!login || !autoSignIn)
            return false;
        login->setEmailText(settings.text(platform::Settings::DemoEmail));
        login->setPasswordText(settings.text(platform::Settings::DemoPassword));
        autoSignIn();
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return signIns > 0;
            },
            20000);
    }
    PricebookBrowseController *browser() const { return context->get<PricebookBrowseController>(); }
    PricebookCard *card() const
    {
        return qobject_cast<PricebookCard *>(main->mainLayer()->existing(QStringLiteral("pricebookItemCard")));
    }
};

} // namespace

class TestBarcodeRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    void wedgeScanOpensThePriceBook()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        QCOMPARE(rig.main->navigator()->activeViewName(), QStringLiteral("LocationMenuView"));
        rig.window.root()->forceActiveFocus(); // no text field has the focus on the summary
        for (const char c : QByteArray("0036000291452"))
            QTest::keyClick(&rig.window.window(), c);
        QTest::keyClick(&rig.window.window(), Qt::Key_Return);
        // 13 characters with a leading zero reach the price book as the last 12.
        QCOMPARE(rig.browser()->getStatus(), PricebookBrowseController::BROWSING);
        QCOMPARE(rig.browser()->getData().toString(), QStringLiteral("036000291452"));
        PricebookCard *card = rig.card();
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QCOMPARE(card->currentState(), PricebookCard::LIST);

        // Back closes the card and never reaches the wedge; the browser keeps its state.
        QTest::keyClick(&rig.window.window(), Qt::Key_1);
        QTest::keyClick(&rig.window.window(), Qt::Key_Back);
        platform::FrameTicker::instance().advance(500); // the card's close slide
        QVERIFY(!card->isVisible());
        QCOMPARE(rig.browser()->getStatus(), PricebookBrowseController::BROWSING);
        QTest::keyClick(&rig.window.window(), Qt::Key_Return);
        QCOMPARE(rig.browser()->getData().toString(), QStringLiteral("1"));
        QVERIFY(card->isVisible());

        // The close button resets the browser, and the shell hides the card.
        card->closeButton_clickHandler();
        QCOMPARE(rig.browser()->getStatus(), PricebookBrowseController::IDLE);
        QVERIFY(!card->isVisible());
    }

    void cameraScanOpensThePriceBook()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        rig.context->bus().dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
        auto *panel
            = qobject_cast<ScanBarcodePanel *>(rig.main->mainLayer()->existing(QStringLiteral("scanBarcodePanel")));
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QVERIFY(rig.scanner.screenShown());
        rig.scanner.read(QStringLiteral("012345678905"));
        QVERIFY(!panel->isVisible());
        QCOMPARE(rig.browser()->getData().toString(), QStringLiteral("012345678905"));
        QVERIFY(rig.card() && rig.card()->isVisible());
    }
};

LW_TEST_MAIN(TestBarcodeRoad)
#include "tst_barcoderoad.moc"

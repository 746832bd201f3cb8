// Sales leads against the simulated back office: the bar's call and chat and the promotion
// panel's three actions each count in analytics, open their link and post the form to the signed
// webhook, with no header but the body's type, also while the service signs in again; without a
// location no lead goes out; the signature never reaches a log line.
#include "TestSupport.h"

#include "app/components/promo/PromoGroup.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/promo/SalesLead.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/navigation/AppBottomBar.h"
#include "brenlo/services/impl/Service.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <stdexcept>

using namespace ledgerwick;

namespace {

// Stands in for the platform's opener, so a press launches no browser or dialler. Links are kept
// in the order they were opened, and the result is always true, so the code under test sees every
// link succeed.
class RecordingOpener : public platform::UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        // open() receives no target, so _blank is filled in here as a constant; comparing it in a
        // test says nothing about the caller.
        opened.append({url.toString(), QStringLiteral("_blank")});
        return true;
    }
    QList<QPair<QString, QString>> opened;
};

struct Event
{
    QString category, action, label;
};

// Each Rig has its own simulator, so the number of leads starts at zero in every test. The
// settings are declared before the context, which keeps a pointer to them; the location and its
// value object come after it and are therefore destroyed first.
struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    std::unique_ptr<ApplicationContext> context;
    RecordingOpener opener;
    LocationModel location;
    LocationVO vo;
    QList<Event> events;
    bool analyticsThrows = false;
    bool settled = false;

    Rig()
    {
        // Filled before the context is built, so that anything it reads while being constructed is
        // already there.
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        context = std::make_unique<ApplicationContext>(&settings);
        platform::DeviceServices::instance().setReachabilityOverride(true);
        // Signed in, as the app is whenever a location is selected: the loads that the selection
        // asks for go out with a live token and are done before a test starts.
        context->service()->setAuthType(QStringLiteral("bearer"));
        context->service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        // Both objects carry the id 101 before the selection, because selecting the location
        // starts loads. The same number returns as BU_ID in the form and as lid in the analytics
        // label.
        vo.setId(QStringLiteral("101"));
        location.setId(QStringLiteral("101"));
        location.setLocationVO(&vo);
        context->model()->setSelectedLocation(&location);
        auto *invoices = context->get<InvoicesController>();
        // Needs both conditions: an empty queue alone could also mean that the loads were not
        // queued yet, and a refresh time alone could leave other requests under way. The result is
        // stored for the test to check with QVERIFY, which can end a test function but not stop
        // one from inside a constructor.
        settled = QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return invoices->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                    && context->service()->queue().isEmpty();
            },
            15000);
        // Set after the loads have finished, so that no answer still on its way replaces these
        // values. The labels and forms expected below are made up of them.
        UserProfile *user = profile()->currentUser();
        user->setAccount_id(QStringLiteral("5"));
        user->setEmail(QStringLiteral("ann.lee@example.com"));
        user->setName(QStringLiteral("Ann"));
        user->setLast_name(QStringLiteral("Lee"));
        // Static pointers, so every Rig has to direct them to its own context before a label is
        // built.
        GAContextBuilder::m = context->model();
        GAContextBuilder::profile = profile();
    }
    ~Rig()
    {
        // The model holds a pointer to the location, which is destroyed before the context, so the
        // selection is cleared while both still exist.
        context->model()->setSelectedLocation(nullptr);
        platform::DeviceServices::instance().resetOverrides();
    }
    UserProfileController *profile() const { return context->get<UserProfileController>(); }
    SalesLead::Analytics analytics()
    {
        // The flag is read on each call, so a test may set it before or after wire(). The throw
        // comes before the append, which leaves events empty.
        return [this](const QString &c, const QString &a, const QVariant &l) {
            if (analyticsThrows)
                throw std::runtime_error("analytics is down");
            events.append({c, a, l.toString()});
        };
    }
    // A template, so the bar and the panel can share it through the setters they both have. Each
    // item must be wired before it is pressed.
    template<class T> void wire(T &item)
    {
        item.setServices(context->service(), context->model(), profile(), &settings, &opener);
        item.setAnalytics(analytics());
    }
    QList<sim::SimRequest> leads() { return sim->requestsTo(QStringLiteral("/hooks/sales-lead")); }
    // Sends what is queued by stepping the manual ticker. A lead is logged when it reaches the
    // simulator, so the empty queue is also required to know that its answer has been handled. The
    // number is a lower limit, not an exact count.
    bool untilLeads(int n)
    {
        return QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return leads().size() >= n && context->service()->queue().isEmpty();
            },
            15000);
    }
};

} // namespace

class TestSalesLead : public QObject
{
    Q_OBJECT
private slots:
    // Manual for the whole class: a queued lead leaves only when a test steps the ticker, so what
    // a press does at once can be checked apart from what it sends.
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    void barLinks_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("analyticsThrows");
        QTest::newRow("call") << false << false;
        QTest::newRow("chat") << true << false;
        QTest::newRow("call, analytics fails") << false << true;
        QTest::newRow("chat, analytics fails") << true << true;
    }
    void barLinks()
    {
        QFETCH(bool, chat);
        QFETCH(bool, analyticsThrows);
        Rig rig;
        QVERIFY(rig.settled);
        rig.analyticsThrows = analyticsThrows;
        AppBottomBar bar;
        rig.wire(bar);
        chat ? bar.chatPressed() : bar.callPressed();

        // Checked before any frame has run: the link opens during the press itself and does not
        // wait for the lead.
        QCOMPARE(rig.opener.opened.size(), 1);
        if (chat)
            QCOMPARE(rig.opener.opened.at(0), qMakePair(rig.sim.baseUrl() + "/chat", QStringLiteral("_blank")));
        else
            QCOMPARE(rig.opener.opened.at(0).first, QStringLiteral("tel:+15550100"));
        // With failing analytics no event is recorded, yet the link above and the lead below are
        // still expected, so the exception must not end the handling of the press.
        QCOMPARE(rig.events.size(), analyticsThrows ? 0 : 1);
        if (!analyticsThrows) {
            QCOMPARE(rig.events.at(0).category, QStringLiteral("ADS"));
            QCOMPARE(rig.events.at(0).action, chat ? QStringLiteral("CHAT_CLICK") : QStringLiteral("CALL_CLICK"));
            QVERIFY(!rig.events.at(0).label.contains(QLatin1String("product:"))); // the bar's carry no product
        }

        QVERIFY(rig.untilLeads(1));
        const sim::SimRequest lead = rig.leads().at(0);
        QCOMPARE(lead.method, QByteArray("POST"));
        QCOMPARE(lead.query.queryItemValue(QStringLiteral("sig")), rig.sim->leadSignature());
        const QUrlQuery form = lead.form();
        QCOMPARE(form.queryItemValue(QStringLiteral("account_ID")), QStringLiteral("5"));
        QCOMPARE(form.queryItemValue(QStringLiteral("BU_ID")), QStringLiteral("101"));
        // Fully decoded, so that an @ sent in percent-encoded form compares equal as well.
        QCOMPARE(form.queryItemValue(QStringLiteral("user_email"), QUrl::FullyDecoded),
            QStringLiteral("ann.lee@example.com"));
        QCOMPARE(form.queryItemValue(QStringLiteral("product")), QStringLiteral("VESK"));
        // Together with the four values above this fixes the whole form; a fifth field would fail
        // here.
        QCOMPARE(form.queryItems().size(), 4);
        QVERIFY(lead.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
        // The service is in bearer mode and holds a live token, so a missing header shows that the
        // lead is deliberately sent without it.
        QVERIFY(!lead.hasHeader("Authorization"));
        QVERIFY(!lead.hasHeader("Accept"));
    }

    void theLeadDoesNotWaitForASignIn()
    {
        Rig rig;
        QVERIFY(rig.settled);
        // There is a token that could be sent, and the service is put into its authorizing state,
        // which nothing in this test ends. The lead must arrive all the same and without the
        // token.
        rig.context->service()->setAuthorizationToken(QStringLiteral("token-of-the-last-sign-in"));
        rig.context->service()->setAuthorizing();
        AppBottomBar bar;
        rig.wire(bar);
        bar.callPressed();
        QVERIFY(rig.untilLeads(1));
        QVERIFY(!rig.leads().at(0).hasHeader("Authorization"));
        QVERIFY(!rig.leads().at(0).hasHeader("Accept"));
    }

    void noLocationNoLead()
    {
        Rig rig;
        QVERIFY(rig.settled);
        // Cleared after the Rig has settled, so the empty queue checked below is not disturbed by
        // the loads of the first selection.
        rig.context->model()->setSelectedLocation(nullptr);
        AppBottomBar bar;
        rig.wire(bar);
        PromoGroup panel;
        rig.wire(panel);
        panel.setProduct(QStringLiteral("KRV"));
        panel.setLearnMoreUrl(rig.sim.baseUrl() + "/help/krv");
        bar.callPressed();
        bar.chatPressed();
        panel.learnMorePressed();
        // The links still open; nothing was queued, so nothing goes out.
        QCOMPARE(rig.opener.opened.size(), 3);
        // Looked at before any frame, so a request queued by one of the three presses would still
        // be in the list.
        QVERIFY(rig.context->service()->queue().isEmpty());
        platform::FrameTicker::instance().step(3);
        QVERIFY(rig.leads().isEmpty());
    }

    void panelActionsEachCountAndFileALead()
    {
        Rig rig;
        QVERIFY(rig.settled);
        PromoGroup panel;
        rig.wire(panel);
        panel.setProduct(QStringLiteral("BRENLO"));
        panel.setLearnMoreUrl(rig.sim.baseUrl() + "/help/ordering");
        // Repeated presses must not be merged: three here plus one call and one chat make the 5
        // events and 5 leads expected below.
        for (int i = 0; i < 3; ++i)
            panel.learnMorePressed();
        panel.callPressed();
        panel.chatPressed();
        QVERIFY(rig.untilLeads(5));
        QCOMPARE(rig.events.size(), 5);
        QStringList actions;
        for (const Event &e : std::as_const(rig.events)) {
            actions.append(e.action);
            // Built from the Rig's values: location 101, account 5, first and last name joined by
            // a space, the e-mail and the panel's product.
            QCOMPARE(e.label, QStringLiteral("lid:101,aid:5,uname:Ann Lee,uemail:ann.lee@example.com,product:BRENLO"));
        }
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE(actions,
            (QStringList {
                "FOLLOWED_TO_EXTERNAL", "FOLLOWED_TO_EXTERNAL", "FOLLOWED_TO_EXTERNAL", "CALL_CLICK", "CHAT_CLICK"}));
        QCOMPARE(rig.opener.opened.at(0), qMakePair(rig.sim.baseUrl() + "/help/ordering", QStringLiteral("_blank")));
        // Index 3 is the fourth link, the call that follows the three presses for more
        // information.
        QCOMPARE(rig.opener.opened.at(3).first, QStringLiteral("tel:+15550100"));
        for (const sim::SimRequest &lead : rig.leads())
            QCOMPARE(lead.form().queryItemValue(QStringLiteral("product")), QStringLiteral("BRENLO"));
    }

    void shownCountsEachTurnToVisible()
    {
        Rig rig;
        QVERIFY(rig.settled);
        PromoGroup panel;
        rig.wire(panel);
        panel.setProduct(QStringLiteral("KRV"));
        panel.setVisible(true); // already visible: nothing
        QCOMPARE(rig.events.size(), 0);
        // Only a change from hidden to visible counts. The five calls go hidden, visible, visible,
        // hidden, visible, so the second and the fifth count and the third does not, which gives
        // 2.
        panel.setVisible(false);
        panel.setVisible(true);
        panel.setVisible(true);
        panel.setVisible(false);
        panel.setVisible(true);
        QCOMPARE(rig.events.size(), 2);
        QCOMPARE(rig.events.at(0).action, QStringLiteral("SHOWN_INSIDE_APP"));
        QCOMPARE(rig.events.at(0).label,
            QStringLiteral("lid:101,aid:5,uname:Ann Lee,uemail:ann.lee@example.com,product:KRV"));
        // Shown is counted only, no lead.
        platform::FrameTicker::instance().step(3);
        QVERIFY(rig.leads().isEmpty());
    }

    void theSignatureStaysOutOfTheLog()
    {
        Rig rig;
        QVERIFY(rig.settled);
        // Static because Qt takes the message handler as a plain function pointer, so the lambda
        // cannot capture anything. They outlive the test, hence the clear().
        static QStringList lines;
        static QtMessageHandler previous = nullptr;
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            // Lines of this category are kept and not printed; everything else goes on to the
            // handler that was installed before.
            if (context.category && QByteArray(context.category).startsWith("bl.ServiceRequest")) {
                lines.append(text);
                return;
            }
            previous(type, context, text);
        });
        // Switches on every level of the category, debug included, so that the check covers the
        // most talkative logging and not just the levels enabled by default.
        QLoggingCategory::setFilterRules(QStringLiteral("bl.ServiceRequest*=true"));
        // Its destructor also runs when a failed QVERIFY leaves the function early. Declared after
        // the Rig, it restores the handler and the rules before the Rig is torn down.
        struct Restore
        {
            ~Restore()
            {
                QLoggingCategory::setFilterRules(QString());
                qInstallMessageHandler(previous);
            }
        } restore;

        AppBottomBar bar;
        rig.wire(bar);
        bar.callPressed(); // answered
        rig.sim->script(QStringLiteral("/hooks/sales-lead"), sim::SimReply::raw("down", "text/plain", 500));
        bar.chatPressed(); // a failure, logged with its address
        QVERIFY(rig.untilLeads(2));

        // A wrong signature is refused.
        QString webhook = rig.settings.text(platform::Settings::SalesLeadWebhook);
        webhook.replace(rig.sim->leadSignature(), QStringLiteral("wrong"));
        // 0 means no answer yet. The callback writes to this local, so the test waits for it
        // before going on.
        int status = 0;
        rig.context->service()
            ->createRequest()
            ->managed(false)
            ->absoluteUrl(webhook)
            ->method(QStringLiteral("POST"))
            ->dontParseResult(true)
            ->privateQuery(true)
            ->onComplete([&](brenlo::IServiceRequest *r) { status = r->statusCode(); })
            ->send();
        // No step() in this wait, although the ticker is manual: an unmanaged request does not
        // depend on the frames to be sent.
        QVERIFY(QTest::qWaitFor([&] { return status != 0; }, 15000));
        QCOMPARE(status, 403);

        const QString sig = rig.sim->leadSignature();
        // The search below proves something only when sig is the complete value, so its length is
        // checked first.
        QCOMPARE(sig.size(), 43);
        // Without a captured line the loop would pass with nothing checked. The next check goes
        // further and makes sure that the address of the webhook was really logged, just without
        // its query.
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.join('\n').contains(QLatin1String("/hooks/sales-lead")));
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(!line.contains(sig), qPrintable(line));
            // Looks for the parameter name as well, which also catches the request with the wrong
            // signature and a value written in another encoding.
            QVERIFY2(!line.contains(QLatin1String("sig=")), qPrintable(line));
        }
    }
};

LW_TEST_MAIN(TestSalesLead)
#include "tst_saleslead.moc"

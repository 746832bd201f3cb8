// The card, summary-group and view registries: registration by one line, lookups, the one log line
// for a name nobody registered, and the stacking order of Main's cards.
#include "TestSupport.h"

#include "app/navigation/CardRegistry.h"

using namespace ledgerwick;

// The first argument is the name used for the lookup, the second the QML component; groups and
// views use one name for both. The macros stand at namespace scope, so the names are registered
// before a test function runs.
LW_REGISTER_CARD(fixtureRegistryCard, FixtureRegistryCard)
LW_REGISTER_SUMMARY_GROUP(FixtureRegistryGroup)
LW_REGISTER_VIEW(FixtureRegistryView)

namespace {

// A message handler is a plain function without an object, so its results are collected in a
// global. The test that uses it empties it first.
QStringList g_infos;
QtMessageHandler g_previous = nullptr;

// Collects only info lines of the navigation category and passes each message on to the handler it
// replaced, so the normal test output stays complete.
void countInfos(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtInfoMsg && qstrcmp(context.category, "lw.navigation") == 0)
        g_infos.append(text);
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

class TestCardRegistry : public QObject
{
    Q_OBJECT
private slots:
    // The address is a fixed resource folder plus the component name and ".qml"; the card's lookup
    // name, with its small first letter, does not appear in it.
    void oneLineRegistersUnderTheName()
    {
        QCOMPARE(CardRegistry::instance().find(QStringLiteral("fixtureRegistryCard")),
            QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/FixtureRegistryCard.qml")));
        QCOMPARE(SummaryGroupRegistry::instance().find(QStringLiteral("FixtureRegistryGroup")),
            QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/FixtureRegistryGroup.qml")));
        QCOMPARE(ViewRegistry::instance().find(QStringLiteral("FixtureRegistryView")),
            QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/FixtureRegistryView.qml")));
        // The registries are apart: a card's name is no view.
        QVERIFY(!ViewRegistry::instance().contains(QStringLiteral("fixtureRegistryCard")));
    }

    // Five lookups miss or hit like this: the card misses twice but logs once, the view registry
    // logs its own miss, the registered card logs nothing, and the miss after removal logs again.
    // That makes three lines.
    void unregisteredNameIsLoggedOnce()
    {
        g_infos.clear();
        g_previous = qInstallMessageHandler(countInfos);
        const QString name = QStringLiteral("neverRegisteredCard");
        QVERIFY(CardRegistry::instance().find(name).isEmpty());
        QVERIFY(CardRegistry::instance().find(name).isEmpty());
        QVERIFY(ViewRegistry::instance().find(name).isEmpty()); // another registry logs on its own
        // Registered later, then dropped: missing again is a new story, logged again.
        CardRegistry::instance().add(name, QUrl(QStringLiteral("qrc:/x.qml")));
        QVERIFY(!CardRegistry::instance().find(name).isEmpty());
        CardRegistry::instance().remove(name);
        QVERIFY(CardRegistry::instance().find(name).isEmpty());
        qInstallMessageHandler(g_previous);
        QCOMPARE(g_infos.size(), 3);
        QVERIFY(g_infos.first().contains(QLatin1String("card \"neverRegisteredCard\"")));
        QVERIFY(g_infos.at(1).contains(QLatin1String("view \"neverRegisteredCard\"")));
    }

    // The set drops repeated names, so equal sizes mean that no card is listed twice. Later in the
    // list means higher on the screen.
    void stackingOrderHoldsEveryCardOnce()
    {
        const QStringList order = CardRegistry::stackingOrder();
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), order.size());
        QCOMPARE(order.size(), 14);
        QCOMPARE(order.first(), QStringLiteral("locationsListCard"));
        QCOMPARE(order.last(), QStringLiteral("permissionRequestCard"));
        // Opened from the cards below them.
        QVERIFY(
            order.indexOf(QStringLiteral("editInvoiceItemCard")) > order.indexOf(QStringLiteral("editInvoiceCard")));
        // The item card is opened from any of these four, so it has to lie above each of them or
        // it would open hidden behind its opener.
        for (const char *picker : {"cycleCountCard", "printShelfTagsCard", "editInvoiceCard", "krvJournalFilterCard"})
            QVERIFY(order.indexOf(QStringLiteral("pricebookItemCard")) > order.indexOf(QLatin1String(picker)));
        QVERIFY(order.indexOf(QStringLiteral("imageViewerCard")) > order.indexOf(QStringLiteral("pricebookItemCard")));
        QVERIFY(
            order.indexOf(QStringLiteral("imageViewerCard")) > order.indexOf(QStringLiteral("docflowDocumentCard")));
    }
};

LW_TEST_MAIN(TestCardRegistry)
#include "tst_cardregistry.moc"

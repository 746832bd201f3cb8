/*
 * Drives a paged list model through its load cycle against a fake service. loadNextPage() and
 * reload() make the provider ask the service for a page; the test then plays the server by calling
 * applyPage() or applyPageFailure(), and checks the rows, the flags and the pages recorded. While
 * a next page loads, a placeholder object sits after the rows, so length() is one higher until the
 * answer. Provider, service and model tester are built afresh around each test, so no state passes
 * between them.
 */
#include "TestSupport.h"
#include "app/components/IInfiniteListService.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/LoadingVO.h"

#include <QAbstractItemModelTester>

using namespace ledgerwick;

namespace {

/** Records the pages asked for; the test answers them, or it answers at once when `sync` is set. */
class FakeService : public QObject, public IInfiniteListService
{
    Q_OBJECT
    Q_INTERFACES(ledgerwick::IInfiniteListService)
public:
    explicit FakeService(int perPage, InfiniteListProvider *provider = nullptr)
        : m_perPage(perPage), m_provider(provider)
    { }
    int itemsPerPage() const override { return m_perPage; }
    // With syncRows set the answer arrives before loadPage() returns, so the provider is
    // re-entered from inside its own request.
    void loadPage(int page) override
    {
        asked.append(page);
        if (syncRows)
            m_provider->applyPage(*syncRows);
    }
    QList<int> asked;
    std::optional<QVariantList> syncRows;

private:
    int m_perPage;
    InfiniteListProvider *m_provider;
};

// Makes count rows with consecutive ids: rows(16, 7) holds ids 16 to 22. A count of 0 gives an
// empty list.
QVariantList rows(int from, int count)
{
    QVariantList out;
    for (int i = 0; i < count; ++i)
        out.append(QVariantMap {{"id", from + i}, {"name", QStringLiteral("row %1").arg(from + i)}});
    return out;
}

// A map row holds no QObject pointer, so value() gives null and qobject_cast passes the null on;
// the result is true for a LoadingVO only.
bool isPlaceholder(const QVariant &row)
{
    return qobject_cast<LoadingVO *>(row.value<QObject *>()) != nullptr;
}

} // namespace

class TestInfiniteListProvider : public QObject
{
    Q_OBJECT

    InfiniteListProvider *m_provider = nullptr;
    FakeService *m_service = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;

private slots:
    void init()
    {
        m_provider = new InfiniteListProvider(this);
        // The tester listens to the provider's model signals and fails the running test when they
        // disagree with the model's rows, so the inserts and removals made below are checked too.
        m_tester = new QAbstractItemModelTester(
            m_provider, QAbstractItemModelTester::FailureReportingMode::QtTest, m_provider);
        m_service = new FakeService(15, m_provider);
        m_service->setParent(m_provider);
        // Q_INTERFACES on FakeService lets qobject_cast reach the interface through the QObject
        // passed here.
        m_provider->setServiceObject(m_service);
    }
    // Tester and service are children of the provider, so this one delete frees all three.
    void cleanup() { delete m_provider; }

    // The page is the held rows divided by 15, rounded up, plus one: 16 rows give 2 + 1 = 3. A
    // partly filled page counts as used, so it is not asked for again.
    void pageAskedFollowsRowCount_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("page");
        QTest::newRow("empty asks page 1") << 0 << 1;
        QTest::newRow("one full page asks page 2") << 15 << 2;
        QTest::newRow("one row over asks page 3") << 16 << 3;
        QTest::newRow("two full pages ask page 3") << 30 << 3;
        QTest::newRow("31 rows ask page 4") << 31 << 4;
    }
    void pageAskedFollowsRowCount()
    {
        QFETCH(int, held);
        QFETCH(int, page);
        // The cache fills the provider without a request, so asked holds just the page under test.
        m_provider->applyCache(rows(1, held));
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked, QList<int> {page});
    }

    void pagingToTheEnd()
    {
        QSignalSpy fully(m_provider, &InfiniteListProvider::fullyLoadedChanged);

        // First page: a placeholder while it loads, then the rows.
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked, QList<int> {1});
        QVERIFY(m_provider->loading());
        QCOMPARE(m_provider->length(), 1);
        QVERIFY(isPlaceholder(m_provider->getItemAt(0)));
        QCOMPARE(m_provider->getItemAt(0).value<LoadingVO *>()->label(), QStringLiteral("Loading..."));
        m_provider->applyPage(rows(1, 15));
        QCOMPARE(m_provider->length(), 15);
        QVERIFY(!m_provider->loading());

        // Asking twice before the answer: one request, one placeholder.
        m_provider->loadNextPage();
        m_provider->loadNextPage();
        // The inner parentheses keep the comma in the list from splitting the macro's arguments.
        QCOMPARE(m_service->asked, (QList<int> {1, 2}));
        QCOMPARE(m_provider->length(), 16);

        // A short page does not end the paging.
        m_provider->applyPage(rows(16, 7));
        // The placeholder goes and 7 rows come: 15 + 7 = 22, so index 21 is the last real row.
        QCOMPARE(m_provider->length(), 22);
        QVERIFY(!m_provider->fullyLoaded());
        QVERIFY(!isPlaceholder(m_provider->getItemAt(21)));

        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.last(), 3);
        m_provider->applyPage(QVariantList {});
        QVERIFY(m_provider->fullyLoaded());
        QCOMPARE(m_provider->length(), 22);
        QCOMPARE(fully.count(), 1);

        // Fully loaded: nothing more is asked until a reset.
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.size(), 3);
        m_provider->reset();
        QVERIFY(!m_provider->fullyLoaded());
        QCOMPARE(m_provider->length(), 0);
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.last(), 1);
    }

    // A null, an invalid variant and an empty list all count as the end of the data, unlike
    // applyPageFailure(), which leaves the paging open.
    void absentOrEmptyPageEndsPaging_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty") << QVariant(QVariantList {});
    }
    void absentOrEmptyPageEndsPaging()
    {
        QFETCH(QVariant, answer);
        m_provider->applyCache(rows(1, 15));
        m_provider->loadNextPage();
        m_provider->applyPage(answer);
        QVERIFY(m_provider->fullyLoaded());
        QVERIFY(!m_provider->loading());
        QCOMPARE(m_provider->length(), 15);
        QVERIFY(!isPlaceholder(m_provider->getItemAt(14)));
    }

    void failedPageCanBeAskedAgain()
    {
        m_provider->loadNextPage();
        m_provider->applyPage(rows(1, 15));
        m_provider->loadNextPage();
        m_provider->applyPageFailure();
        QVERIFY(!m_provider->loading());
        QVERIFY(!m_provider->fullyLoaded());
        QCOMPARE(m_provider->length(), 15);
        QVERIFY(!isPlaceholder(m_provider->getItemAt(14)));

        m_provider->loadNextPage();
        // The failure took the placeholder away, so the count was 15 again and page 2 is asked
        // once more.
        QCOMPARE(m_service->asked, (QList<int> {1, 2, 2}));
        m_provider->applyPage(rows(16, 15));
        QCOMPARE(m_provider->length(), 30);
        QCOMPARE(InfiniteListProvider::fieldOf(m_provider->getItemAt(29), "id").toInt(), 30);
    }

    // reload() leaves the old rows in place until an answer arrives, so a failure loses nothing
    // and the next page is still worked out from 15 rows: page 2.
    void failedReloadKeepsRows()
    {
        m_provider->loadNextPage();
        m_provider->applyPage(rows(1, 15));
        m_provider->reload();
        QVERIFY(m_provider->refreshing());
        m_provider->applyPageFailure();
        QVERIFY(!m_provider->refreshing());
        QVERIFY(!m_provider->loading());
        QCOMPARE(m_provider->length(), 15);
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.last(), 2);
    }

    void reloadReplacesRows()
    {
        m_provider->loadNextPage();
        m_provider->applyPage(rows(1, 15));
        m_provider->loadNextPage();
        m_provider->applyPage(QVariantList {});
        QVERIFY(m_provider->fullyLoaded());

        QSignalSpy refreshing(m_provider, &InfiniteListProvider::refreshingChanged);
        m_provider->reload();
        QCOMPARE(m_service->asked.last(), 1);
        QVERIFY(m_provider->refreshing());
        QVERIFY(m_provider->loading());
        // Going back to page 1 reopens the paging, so the end flag falls at once, before the
        // answer.
        QVERIFY(!m_provider->fullyLoaded());
        // While the reload runs no other page is asked for.
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.size(), 3);

        m_provider->applyPage(rows(100, 4));
        QCOMPARE(m_provider->length(), 4);
        QCOMPARE(InfiniteListProvider::fieldOf(m_provider->getItemAt(0), "id").toInt(), 100);
        QVERIFY(!m_provider->refreshing());
        QVERIFY(!m_provider->loading());
        QCOMPARE(refreshing.count(), 2);
    }

    // A reload may start while a next page is still loading. The placeholder of that request goes
    // at once, taking the length from 16 to 15, while the real rows stay.
    void reloadRemovesPlaceholder()
    {
        m_provider->loadNextPage();
        m_provider->applyPage(rows(1, 15));
        m_provider->loadNextPage();
        QCOMPARE(m_provider->length(), 16);
        m_provider->reload();
        QCOMPARE(m_provider->length(), 15);
        m_provider->applyPage(rows(1, 15));
        QCOMPARE(m_provider->length(), 15);
    }

    void cachedRowsAreMergedById()
    {
        m_provider->setIdField("id");
        m_provider->applyCache(rows(1, 3));
        QVERIFY(m_provider->cached());
        m_provider->loadNextPage();
        QCOMPARE(m_service->asked.last(), 2);

        // Id 2 replaces the cached row at index 1; id 9 is new and the last row has no id, so both
        // are appended: 3 + 2 = 5.
        QVariantList page {QVariantMap {{"id", 2}, {"name", "two, fresh"}}, QVariantMap {{"id", 9}, {"name", "nine"}},
            QVariantMap {{"name", "no id"}}};
        m_provider->applyPage(page);
        QVERIFY(!m_provider->cached());
        QCOMPARE(m_provider->length(), 5);
        const auto name = [this](int i) { return InfiniteListProvider::fieldOf(m_provider->getItemAt(i), "name"); };
        QCOMPARE(name(0).toString(), QStringLiteral("row 1"));
        QCOMPARE(name(1).toString(), QStringLiteral("two, fresh"));
        QCOMPARE(name(3).toString(), QStringLiteral("nine"));
        QCOMPARE(name(4).toString(), QStringLiteral("no id"));

        // Only the page right after the cache merges; later pages append.
        m_provider->loadNextPage();
        m_provider->applyPage(QVariantList {QVariantMap {{"id", 1}, {"name", "one again"}}});
        QCOMPARE(m_provider->length(), 6);
        QCOMPARE(name(0).toString(), QStringLiteral("row 1"));
    }

    // Rows may be objects instead of maps; the id is then read from the property of that name.
    // LoadingVO serves here as a plain record, and b2 must take the place of b, not sit beside it.
    void recordRowsMergeByProperty()
    {
        m_provider->setIdField("label");
        auto *a = new LoadingVO("a", this);
        auto *b = new LoadingVO("b", this);
        m_provider->applyCache(QVariantList {QVariant::fromValue<QObject *>(a), QVariant::fromValue<QObject *>(b)});
        auto *b2 = new LoadingVO("b", this);
        m_provider->applyPage(QVariantList {QVariant::fromValue<QObject *>(b2)});
        QCOMPARE(m_provider->length(), 2);
        QCOMPARE(m_provider->getItemAt(1).value<QObject *>(), b2);
    }

    // The page is applied before loadNextPage() returns. A placeholder or loading flag set after
    // that would stay for good, with no answer left to clear it.
    void serviceAnsweringAtOnceLeavesNoPlaceholder()
    {
        m_service->syncRows = rows(1, 15);
        m_provider->loadNextPage();
        QCOMPARE(m_provider->length(), 15);
        QVERIFY(!isPlaceholder(m_provider->getItemAt(14)));
        QVERIFY(!m_provider->loading());
    }

    void withoutServiceNothingIsAsked()
    {
        // Without a service no answer could come, so neither call may add a placeholder or raise a
        // flag.
        m_provider->setServiceObject(nullptr);
        m_provider->loadNextPage();
        m_provider->reload();
        QVERIFY(!m_provider->loading());
        QVERIFY(!m_provider->refreshing());
        QCOMPARE(m_provider->length(), 0);
    }
};

LW_TEST_MAIN(TestInfiniteListProvider)
#include "tst_infinitelistprovider.moc"

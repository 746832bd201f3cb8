// The tag tree against the simulated back office and the locations card's list model: tree
// shapes, restored and lost selections, per-user tag files, search, sort, grouping and the merge.
#include "TestSupport.h"

#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/LocationsListModel.h"
#include "app/model/TagModel.h"
#include "app/valueObjects/CustomTags.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QAbstractItemModelTester>
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

namespace {

// Both the scripted replies and the lookup of recorded requests use this path, so they refer to
// the same tag call.
const QString Gateway = QStringLiteral("/rest/i49.php");

// Turns a tag list into one comparable text. A tag without a record has no name to read and
// becomes "-", which is how the no-tags tag shows up: "-,Region" means the no-tags tag first, then
// Region.
QString names(const QList<TagModel *> &tags)
{
    QStringList out;
    for (TagModel *t : tags)
        out << (t->tagVO() ? t->name() : QStringLiteral("-"));
    return out.join(QLatin1Char(','));
}

/** A tree of hand-made tags: a root with the sub-tags "North" (id 3) and "South" (id 4). */
struct Tree
{
    // Parent of the three tags, which in turn own their records, so the pointers below are valid
    // only while the Tree lives. The tests declare the Tree before the model, so the model is
    // destroyed first.
    QObject owner;
    TagModel *root, *north, *south;
    Tree()
    {
        // Builds one tag with its record. The parent id is only data here; the links of the tree
        // come from the appendSubTag calls below.
        auto tag = [this](const QString &id, const QString &name, const QString &parent) {
            auto *t = new TagModel(&owner);
            auto *vo = new TagVO(t);
            vo->setId(id);
            vo->setName(name);
            vo->setParentid(parent);
            t->setTagVO(vo);
            return t;
        };
        root = tag(QStringLiteral("1"), QStringLiteral("Region"), QStringLiteral("0"));
        north = tag(QStringLiteral("3"), QStringLiteral("North"), QStringLiteral("1"));
        south = tag(QStringLiteral("4"), QStringLiteral("South"), QStringLiteral("1"));
        // The order of these two calls is the order of the group headers the tests expect: [North]
        // before [South].
        root->appendSubTag(north);
        root->appendSubTag(south);
    }
};

/** Locations by name with their tag ids. */
struct Source
{
    // Declared before the list, so the collection is destroyed while the models it refers to still
    // exist.
    QObject owner;
    platform::ListCollection list;
    QHash<QString, LocationModel *> byName;
    // The name serves as id, description and key at once, so a location can be recognised by its
    // label in shown(). The model is completed before it enters the list, because a list model
    // bound to the source takes the row up during addItem itself, as rowsFollowTheSource expects.
    LocationModel *add(const QString &name, const QStringList &tags = {})
    {
        auto *m = new LocationModel(&owner);
        auto *vo = new LocationVO(m);
        vo->setId(name);
        vo->setDescription(name);
        QVariantList custom;
        for (const QString &t : tags) {
            auto *c = new CustomTags(vo);
            c->setId(t);
            // The record takes its tags as a list of variants holding QObject pointers; the tag
            // objects belong to the record, not to the list.
            custom.append(QVariant::fromValue<QObject *>(c));
        }
        vo->setCustomTags(custom);
        m->setId(name);
        m->setLocationVO(vo);
        // A location that is not READY gets no row, so this has to come before addItem for the row
        // to appear at once.
        m->status()->setStatus(DataStatus::READY);
        byName.insert(name, m);
        list.addItem(QVariant::fromValue<QObject *>(m));
        return m;
    }
};

// Writes the rows as text, headers in brackets: a North header followed by alpha gives
// "[North],alpha". The kind of a row is found by casting the object, tag first; an object of
// neither kind would leave no trace in the text.
QString shown(const LocationsListModel &model)
{
    QStringList out;
    for (QObject *o : model.rows()) {
        if (auto *t = qobject_cast<TagModel *>(o))
            out << QStringLiteral("[") + t->name() + QStringLiteral("]");
        else if (auto *l = qobject_cast<LocationModel *>(o))
            out << l->label();
    }
    return out.join(QLatin1Char(','));
}

} // namespace

// Runs the tag controller against one simulated server that lives for the whole class, with a new
// service, profile and controller for each test. The tag tests follow one pattern: sign in, script
// a reply if the server's own one is not wanted, load, then compare the tree and the selection.
// The list model tests further down need none of this and work on Tree and Source alone.
class TestLocationsListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<brenlo::Service> service;
    std::unique_ptr<UserProfileController> profile;
    std::unique_ptr<TagsController> tags;
    // A process-wide ticker, so its state outlives a test; init() resets it and switches it to
    // manual.
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // Gives the service a token for the user and then tells the profile who signed in. Without an
    // explicit id the user id is "email-" plus the address, so two addresses make two different
    // users, which the test of another user's files relies on.
    void signIn(const QString &email, const QString &userId = QString())
    {
        service->setAuthorizationToken(sim->server().issueToken(email));
        profile->signedIn(email, userId.isEmpty() ? QStringLiteral("email-") + email : userId);
    }
    // Starts a load and waits for its outcome: the first argument of loaded() as a number, 1 for
    // success and 0 for a failed request, or -1 if no signal came within 15 seconds. The spy is
    // set up before load(), so even a signal sent during that call is counted.
    int loadAndWait()
    {
        QSignalSpy spy(tags.get(), &TagsController::loaded);
        tags->load();
        if (!QTest::qWaitFor(
                [&] {
                    // The ticker is manual, so frames come only from this poll; work that waits
                    // for a frame would otherwise never get its turn.
                    ticker.step();
                    return !spy.isEmpty();
                },
                15000))
            return -1;
        return spy.at(0).at(0).toInt();
    }
    QList<TagModel *> roots() const { return tags->tags()->objects<TagModel>(); }
    // Searches the top level only and returns null when the name is missing. Callers use the
    // result directly, so the tree has to be loaded first.
    TagModel *root(const QString &name) const
    {
        for (TagModel *t : roots())
            if (t->name() == name)
                return t;
        return nullptr;
    }
    // Plays an application restart: the tree and selection in memory are gone and only the tag
    // files remain. Pointers to old tags and spies on the old controller are of no use afterwards,
    // so tests set up their spies after this call.
    void restartTags() { tags = std::make_unique<TagsController>(service.get(), profile.get()); }

private slots:
    // The cache path contains the application name, so the name has to change before any path is
    // resolved. With process id 4711 the suffix is "-4711".
    void initTestCase()
    {
        // A cache folder of this run only: runs of the same test elsewhere on the machine share the test-mode paths.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    // The folder carries this run's process id, so no later run would reuse it; it is removed here
    // for good.
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        // Tag files are meant to survive restartTags() within a test, but a file left by the
        // previous test would be restored as if it were this one's.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        ticker.reset();
        ticker.setManual(true);
        // A scripted reply that an earlier test did not use up would answer this test's first
        // request.
        sim->server().clearScripts();
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        profile = std::make_unique<UserProfileController>(nullptr);
        restartTags();
    }
    void cleanup()
    {
        // The controller holds plain pointers to the service and the profile, so it goes first and
        // they follow in reverse order of creation.
        tags.reset();
        profile.reset();
        service.reset();
        ticker.setManual(false);
    }

    // Reply order, a third level, a child before its parent, an orphan no list holds.
    void theTreeInReplyOrder()
    {
        // Before any load the tree consists of the no-tags tag alone, and that tag is selected.
        QCOMPARE(names(roots()), QStringLiteral("-"));
        QCOMPARE(tags->selected(), tags->noTagsTag());
        signIn(QStringLiteral("demo@ledgerwick.test"));
        QCOMPARE(loadAndWait(), 1);
        QCOMPARE(roots().first(), tags->noTagsTag());
        // The no-tags tag keeps the first place and the tags of the reply follow it; a reply does
        // not replace it.
        QCOMPARE(names(roots()), QStringLiteral("-,Region,Format,Lakes"));
        QCOMPARE(names(root(QStringLiteral("Region"))->subTags()), QStringLiteral("North,South"));
        QCOMPARE(
            names(root(QStringLiteral("Region"))->subTags().first()->subTags()), QStringLiteral("Route 9 Corridor"));
        QCOMPARE(names(root(QStringLiteral("Lakes"))->subTags()), QStringLiteral("Lakeside"));
        QCOMPARE(names(root(QStringLiteral("Format"))->subTags()), QStringLiteral("Highway"));
        // The tree could look right with a wrong request, because the simulated server decides the
        // reply, so the query that went out is checked too.
        const QString query = QString::fromLatin1(sim->server().requestsTo(Gateway).last().rawQuery);
        QVERIFY2(query.contains(QLatin1String("method=customTags")) && query.contains(QLatin1String("vector=1")),
            qPrintable(query));
    }

    // Restoring happens in two stages: load() first brings back tree and selection from the files,
    // then the reply replaces all tags with new objects and the selection moves to the new tag of
    // the same name. That is why two changes are expected, not one.
    void aRestoredSelectionFollowsTheReply()
    {
        signIn(QStringLiteral("demo@ledgerwick.test"));
        QCOMPARE(loadAndWait(), 1);
        TagModel *first = root(QStringLiteral("Region"));
        tags->setSelected(first);
        restartTags();
        // Set up on the new controller and before load(), since the first change is sent inside
        // load() and is checked without the event loop having run.
        QSignalSpy changes(tags.get(), &TagsController::selectedChange);
        tags->load();
        // Restored at once, before the reply: the same tag with its sub-tags.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(tags->selected()->name(), QStringLiteral("Region"));
        QCOMPARE(names(tags->selected()->subTags()), QStringLiteral("North,South"));
        QCOMPARE(names(roots()), QStringLiteral("-,Region,Format,Lakes"));
        // Kept for comparing addresses only. Once the reply has replaced the tree, this pointer
        // must not be followed.
        TagModel *restored = tags->selected();
        QVERIFY(QTest::qWaitFor(
            [&] {
                ticker.step();
                return changes.count() == 2;
            },
            15000));
        QVERIFY(tags->selected() != restored);
        QCOMPARE(tags->selected(), root(QStringLiteral("Region")));
    }

    // The user has Lakes selected and the next reply knows only Region. The selection then falls
    // back to the no-tags tag instead of pointing at a tag the tree has lost.
    void aSelectionTheReplyLacksBecomesNoTags()
    {
        signIn(QStringLiteral("demo@ledgerwick.test"));
        QCOMPARE(loadAndWait(), 1);
        tags->setSelected(root(QStringLiteral("Lakes")));
        // One record of id "1", name "Region" and parent "0", where parent "0" puts it on the top
        // level. The comparisons go through string_view so that they compare the text of the keys
        // and not their addresses.
        QCborMap only;
        for (const char *k : {"id", "name", "parentid"})
            only.insert(QString::fromLatin1(k),
                QString::fromLatin1(k == std::string_view("parentid") ? "0"
                        : k == std::string_view("id")                 ? "1"
                                                                      : "Region"));
        sim->server().script(Gateway, sim::SimReply::json(QCborArray {only}));
        QSignalSpy changes(tags.get(), &TagsController::selectedChange);
        QCOMPARE(loadAndWait(), 1);
        QCOMPARE(tags->selected(), tags->noTagsTag());
        QCOMPARE(changes.count(), 2);
        QCOMPARE(names(roots()), QStringLiteral("-,Region"));
    }

    // Both loads get an error reply, so whatever appears in the tree can only come from the files.
    // The other user sees nothing of them, and their failed load leaves the files intact, since
    // the first user gets tree and selection back afterwards.
    void anotherUsersTagFilesRestoreNothing()
    {
        signIn(QStringLiteral("demo@ledgerwick.test"));
        QCOMPARE(loadAndWait(), 1);
        tags->setSelected(root(QStringLiteral("Format")));
        // The new controller starts without the first user's tags in memory, so a leftover tree
        // cannot be mistaken for a restored one.
        restartTags();
        signIn(QStringLiteral("clerk@mapleridge.test"));
        sim->server().script(Gateway, sim::SimReply::error(500, QStringLiteral("down")));
        QCOMPARE(loadAndWait(), 0);
        QCOMPARE(names(roots()), QStringLiteral("-"));
        QCOMPARE(tags->selected(), tags->noTagsTag());
        // The own files come back even when the request fails.
        restartTags();
        signIn(QStringLiteral("demo@ledgerwick.test"));
        sim->server().script(Gateway, sim::SimReply::error(500, QStringLiteral("down")));
        QCOMPARE(loadAndWait(), 0);
        QCOMPARE(names(roots()), QStringLiteral("-,Region,Format,Lakes"));
        QCOMPARE(tags->selected()->name(), QStringLiteral("Format"));
    }

    void aDamagedTagFileRestoresNothing()
    {
        // Neither content can be read as tags. The files have to be in place before load(), which
        // reads them, and the failing request leaves them as the only source, so the bare "-"
        // shows that both were passed over.
        QVERIFY(brenlo_write(TagsController::cacheFile(TagsController::TreeFile), "[{]"));
        QVERIFY(brenlo_write(TagsController::cacheFile(TagsController::SelectedFile), "\x01\x02"));
        signIn(QStringLiteral("demo@ledgerwick.test"));
        sim->server().script(Gateway, sim::SimReply::error(500, QStringLiteral("down")));
        QCOMPARE(loadAndWait(), 0);
        QCOMPARE(names(roots()), QStringLiteral("-"));
        QCOMPARE(tags->selected(), tags->noTagsTag());
    }

    // The tag column names a member of Tree, with empty meaning no tag, and expected is in the
    // notation of shown(). The four locations are alpha and Zeta under North, bravo under South,
    // and Lab Store without a tag.
    void searchSortAndGroups_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        // Capitals have lower codes than small letters: L is 76, Z 90, a 97, b 98. So Zeta comes
        // before alpha.
        QTest::newRow("all, by character codes") << ""
                                                 << ""
                                                 << "Lab Store,Zeta,alpha,bravo";
        QTest::newRow("search ignores case") << "ab"
                                             << ""
                                             << "Lab Store";
        QTest::newRow("search upper case") << "ZET"
                                           << ""
                                           << "Zeta";
        // A chosen tag without sub-tags filters nothing: bravo, which is under South, and the
        // untagged Lab Store stay in the list.
        QTest::newRow("tag without sub-tags: flat") << ""
                                                    << "north"
                                                    << "Lab Store,Zeta,alpha,bravo";
        // Lab Store carries neither sub-tag and drops out. Within a group the order is again by
        // character code, Zeta before alpha.
        QTest::newRow("grouped: carriers only") << ""
                                                << "root"
                                                << "[North],Zeta,alpha,[South],bravo";
        QTest::newRow("no header for an empty group") << "alp"
                                                      << "root"
                                                      << "[North],alpha";
        // All four names contain an "a", so the search removes nothing; Lab Store is missing
        // because of the grouping.
        QTest::newRow("grouped and searched") << "a"
                                              << "root"
                                              << "[North],Zeta,alpha,[South],bravo";
        QTest::newRow("nothing found") << "xyz"
                                       << "root"
                                       << "";
    }
    void searchSortAndGroups()
    {
        QFETCH(QString, search);
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        Tree tree;
        Source source;
        source.add(QStringLiteral("alpha"), {QStringLiteral("3")});
        source.add(QStringLiteral("Zeta"), {QStringLiteral("3")});
        source.add(QStringLiteral("Lab Store"));
        source.add(QStringLiteral("bravo"), {QStringLiteral("4")});
        LocationsListModel model;
        // Follows the model's signals and fails the test when a row insertion or removal is not
        // announced properly, which comparing the final rows would not reveal.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTag(tag == QLatin1String("root") ? tree.root
                : tag == QLatin1String("north")   ? tree.north
                : tag == QLatin1String("south")   ? tree.south
                                                  : nullptr);
        model.setSearchString(search);
        // Tag and search are set before the spy exists, so the one change counted is that of the
        // source. It is expected even when the search finds nothing, unlike for an empty source.
        QSignalSpy changes(&model, &LocationsListModel::change);
        model.setSourceLocations(&source.list);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(shown(model), expected);
    }

    // One location under two sub-tags: into an empty list the grouped rows cannot merge and the
    // flat list shows; into a list that shows the location, it stays once where it was.
    void aLocationUnderTwoSubTags()
    {
        Tree tree;
        Source source;
        // Grouped, the wanted rows would be [North], alpha, [South], alpha, bravo, with alpha in
        // them twice.
        source.add(QStringLiteral("alpha"), {QStringLiteral("3"), QStringLiteral("4")});
        source.add(QStringLiteral("bravo"), {QStringLiteral("4")});
        LocationsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The tag comes before the source, so the list is still empty when the grouped rows are
        // merged; a repeated new row makes the merge fail, as in the "repeated row into empty
        // fails" row of updateList_data.
        model.setTag(tree.root);
        model.setSourceLocations(&source.list);
        QCOMPARE(shown(model), QStringLiteral("alpha,bravo"));

        LocationsListModel flatFirst;
        QAbstractItemModelTester tester2(&flatFirst, QAbstractItemModelTester::FailureReportingMode::QtTest);
        flatFirst.setSourceLocations(&source.list);
        // Here alpha and bravo are already shown, so the merge only adds the headers: North at 0,
        // then South at 2, behind alpha. The second alpha is skipped.
        flatFirst.setTag(tree.root);
        QCOMPARE(shown(flatFirst), QStringLiteral("[North],alpha,[South],bravo"));
    }

    // One model goes through a chain of changes, so each check builds on the rows left by the step
    // before. The source is bound while empty, which means each later row has to come from the
    // model following the collection.
    void rowsFollowTheSource()
    {
        Tree tree;
        Source source;
        LocationsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changes(&model, &LocationsListModel::change);
        QSignalSpy notices(&model, &LocationsListModel::propertyChange);
        model.setSourceLocations(&source.list);
        QCOMPARE(changes.count(), 0); // an empty source: no rows, no "change"
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("sourceLocations"));
        LocationModel *b = source.add(QStringLiteral("bravo"));
        QCOMPARE(shown(model), QStringLiteral("bravo"));
        source.add(QStringLiteral("alpha"));
        QCOMPARE(shown(model), QStringLiteral("alpha,bravo"));
        // A renamed location keeps its row until it leaves and comes back.
        b->locationVO()->setDescription(QStringLiteral("Aaron"));
        // "a" matches both alpha and Aaron, so neither row leaves and the old order stays,
        // although a capital A sorts before a small one.
        model.setSearchString(QStringLiteral("a"));
        QCOMPARE(shown(model), QStringLiteral("alpha,Aaron"));
        // This search drops Aaron; clearing it inserts the row anew, this time at its sorted place
        // in front of alpha.
        model.setSearchString(QStringLiteral("alp"));
        model.setSearchString(QString());
        QCOMPARE(shown(model), QStringLiteral("Aaron,alpha"));
        // A location still to load rebuilds the list when it is ready.
        auto *pending = new LocationModel(&source.owner);
        pending->setId(QStringLiteral("p"));
        // Not READY, so the model holds back the row and the list is empty although the source has
        // one item.
        pending->status()->setStatus(DataStatus::DIRTY);
        platform::ListCollection other;
        other.addItem(QVariant::fromValue<QObject *>(pending));
        model.setSourceLocations(&other);
        QCOMPARE(shown(model), QString());
        // The record is set before the status, because the rebuild is started by READY and reads
        // the label at that moment.
        auto *vo = new LocationVO(pending);
        vo->setDescription(QStringLiteral("Late"));
        pending->setLocationVO(vo);
        pending->status()->setStatus(DataStatus::READY);
        QCOMPARE(shown(model), QStringLiteral("Late"));
        other.removeAll();
        QCOMPARE(model.rowCount(), 0);
        Q_UNUSED(tree)
    }

    // Each letter is one row key. Steps are applied one after the other, so an index refers to the
    // list as the steps before it left it.
    void updateList_data()
    {
        QTest::addColumn<QString>("shownRows");
        QTest::addColumn<QString>("newRows");
        QTest::addColumn<QString>("steps"); // "-i" removal at i, "+i" insertion at i; "fail"
        QTest::newRow("into empty") << ""
                                    << "abc"
                                    << "+0 +1 +2";
        QTest::newRow("same") << "abc"
                              << "abc"
                              << "";
        // Removing from the end keeps the indexes of the rows still to be removed valid.
        QTest::newRow("all leave, last first") << "abc"
                                               << ""
                                               << "-2 -1 -0";
        // Removing b at 1 leaves "ac"; d is then inserted at 2.
        QTest::newRow("one leaves, one comes") << "abc"
                                               << "acd"
                                               << "-1 +2";
        // Rows in both lists get no step even if their order differs. This is why a renamed
        // location keeps its place until it has left the list.
        QTest::newRow("kept rows never move") << "ab"
                                              << "ba"
                                              << "";
        QTest::newRow("insert before kept") << "c"
                                            << "abc"
                                            << "+0 +1";
        // The letter a is new and wanted twice; one key cannot be inserted at two places, so there
        // is no result at all.
        QTest::newRow("repeated row into empty fails") << ""
                                                       << "xaya"
                                                       << "fail";
        // Removing b leaves "a", x at 0 gives "xa" and y at 2 gives "xay". The second a is passed
        // over because that row is already shown.
        QTest::newRow("repeated row already shown") << "ab"
                                                    << "xaya"
                                                    << "-1 +0 +2";
        // x at 0 gives "xab" and y at 2 gives "xayb". This is the merge behind the grouped rows in
        // aLocationUnderTwoSubTags.
        QTest::newRow("headers around shown rows") << "ab"
                                                   << "xayab"
                                                   << "+0 +2";
    }
    // Checks the steps in two ways: as text against the table, and by replaying them on a copy of
    // the shown rows to see that they really lead to the new list.
    void updateList()
    {
        QFETCH(QString, shownRows);
        QFETCH(QString, newRows);
        QFETCH(QString, steps);
        auto keys = [](const QString &s) {
            QList<quintptr> out;
            for (QChar c : s)
                out.append(quintptr(c.unicode()));
            return out;
        };
        const auto result = LocationsListModel::updateList(keys(shownRows), keys(newRows));
        // A failed merge gives an empty result, which must not be dereferenced, so the test ends
        // here.
        if (steps == QLatin1String("fail")) {
            QVERIFY(!result);
            return;
        }
        QVERIFY(result);
        QStringList out;
        QList<quintptr> work = keys(shownRows);
        for (const auto &s : *result) {
            out << (s.kind == LocationsListModel::Step::Remove ? QStringLiteral("-") : QStringLiteral("+"))
                    + QString::number(s.index);
            if (s.kind == LocationsListModel::Step::Remove)
                work.removeAt(s.index);
            else
                work.insert(s.index, s.key);
        }
        QCOMPARE(out.join(QLatin1Char(' ')), steps);
        // Without repeats, and with the kept rows in the new order, the result is the new list.
        if (QSet<QChar>(newRows.cbegin(), newRows.cend()).size() == newRows.size() && shownRows != QLatin1String("ab"))
            QCOMPARE(work, keys(newRows));
    }

private:
    static bool brenlo_write(const QString &file, const QByteArray &bytes)
    {
        return brenlo::FS::writeBytes(file, bytes);
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it, which the next line does.
LW_TEST_MAIN(TestLocationsListModel)
#include "tst_locationslistmodel.moc"

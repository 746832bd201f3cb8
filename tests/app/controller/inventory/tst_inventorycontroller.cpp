// The count ticket of a location (entry numbers, totals applied once per frame, the first-frame index)
// and the controller's files: restarts, other users, damaged or unreadable files, failed writes.
#include "TestSupport.h"

#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "app/valueObjects/PricebookItemVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/storage/FS.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

namespace {

// Makes a pricebook record owned by the parent. Without a name it gets one from its UPC, and the
// full code is the UPC with a "0" in front, which the restart test relies on.
BrenloPricebookItemVO *item(const QString &upc, QObject *parent, const QString &name = QString())
{
    auto *i = new BrenloPricebookItemVO(parent);
    i->setUpc(upc);
    i->setName(name.isNull() ? QStringLiteral("Item ") + upc : name);
    i->setPrice(QStringLiteral("1.99"));
    i->setProduct_full_code(QStringLiteral("0") + upc);
    return i;
}

// Like the two helpers below, lists one value per entry in the model's own order, newest entry
// first, so a single comparison checks both values and order.
QList<double> counts(const LocationInventoryModel *m)
{
    QList<double> out;
    for (const CycleCountItem *e : m->cycleCountItems())
        out << e->count();
    return out;
}
QList<double> totals(const LocationInventoryModel *m)
{
    QList<double> out;
    for (const CycleCountItem *e : m->cycleCountItems())
        out << e->totalCount();
    return out;
}
QList<int> numbers(const LocationInventoryModel *m)
{
    QList<int> out;
    for (const CycleCountItem *e : m->cycleCountItems())
        out << e->entryNumber();
    return out;
}

QString cacheFile(const char *relative)
{
    return InventoryController::cachePath(relative);
}

/** A controller as the context makes it, with a write timer the test fires. */
struct Rig
{
    // The order of the members matters: the controller is given the model's address and its
    // constructor fills in tick and period, so all three come before it and are destroyed after
    // it.
    Model model {nullptr};
    std::function<void()> tick;
    int period = 0;
    std::unique_ptr<InventoryController> inventory;

    Rig()
    {
        // The last argument stands in for the write timer. It only notes the interval and keeps
        // the callback, so nothing is written on time alone and a test decides when by calling
        // tick(). The lambda holds the rig's address, so a rig must not be copied or moved.
        inventory = std::make_unique<InventoryController>(
            &model, nullptr, nullptr, [this](int ms, QObject *, std::function<void()> fn) {
                period = ms;
                tick = std::move(fn);
            });
    }
    /** A sign-in: "unknown" first, then "ok". */
    void signIn(const QString &userId)
    {
        inventory->authStatusChanged(QStringLiteral("unknown"), userId);
        inventory->authStatusChanged(QStringLiteral("ok"), userId);
    }
    // The location is created as a child of the model, which deletes it with the rig.
    void select(const QString &id)
    {
        auto *loc = new LocationModel(&model);
        loc->setId(id);
        model.setSelectedLocation(loc);
    }
    LocationInventoryModel *at(const QString &id) { return inventory->getLocationInventoryModel(id); }
};

} // namespace

class TestInventoryController : public QObject
{
    Q_OBJECT

    platform::FrameTicker &ticker = platform::FrameTicker::instance();

private slots:
    // The cache folder's path takes in the application name. With the process id added, test runs
    // at the same time do not share a folder, and the removals below do not hit another run's
    // files.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
    }
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        // Runs before each data row too, so every case starts with no id file and no tickets from
        // the one before.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        ticker.reset();
        ticker.setManual(true);
    }
    void cleanup() { ticker.setManual(false); }

    // Steps: "+A2" adds UPC A with count 2, "-1" removes the entry at index 1, "=0:1" sets index 0's count to 1.
    void numbersAndTotals_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<double>>("counts");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<int>("unique");
        // The newest entry comes first, but numbers count up from the oldest, hence 3, 2, 1. Each
        // entry shows the total of its UPC, 2 + 3 + 5 = 10, and not a running sum.
        QTest::newRow("one UPC, newest first")
            << "+A2 +A3 +A5" << QList<double> {5, 3, 2} << QList<int> {3, 2, 1} << QList<double> {10, 10, 10} << 1;
        // Index 1 is the entry with 3. Once it is gone the newer 5 moves from number 3 to 2, so
        // numbers have no gaps, and the total falls to 7.
        QTest::newRow("remove the 3") << "+A2 +A3 +A5 -1" << QList<double> {5, 2} << QList<int> {2, 1}
                                      << QList<double> {7, 7} << 1;
        QTest::newRow("then 5 becomes 1")
            << "+A2 +A3 +A5 -1 =0:1" << QList<double> {1, 2} << QList<int> {2, 1} << QList<double> {3, 3} << 1;
        QTest::newRow("all zero") << "+A0 +A0" << QList<double> {0, 0} << QList<int> {2, 1} << QList<double> {0, 0}
                                  << 1;
        QTest::newRow("alone") << "+B4" << QList<double> {4} << QList<int> {1} << QList<double> {4} << 1;
        // 2 and -2 add up to 0, and for a sum of 0 each entry shows its own count instead, here -2
        // and 2.
        QTest::newRow("a sum of 0 shows own counts")
            << "+A2 +A-2" << QList<double> {-2, 2} << QList<int> {2, 1} << QList<double> {-2, 2} << 1;
        // Numbers and totals are kept per UPC even when entries interleave: B has 4 + 2 = 6 and A
        // has 3 + 1 = 4, and each UPC numbers its entries 2 and 1.
        QTest::newRow("two UPCs alternately") << "+A1 +B2 +A3 +B4" << QList<double> {4, 3, 2, 1}
                                              << QList<int> {2, 2, 1, 1} << QList<double> {6, 4, 6, 4} << 2;
    }
    void numbersAndTotals()
    {
        QFETCH(QString, steps);
        LocationInventoryModel m(QStringLiteral("101"));
        QObject items;
        // Steps with the same UPC reuse one record, as repeated scans of one item would.
        QHash<QString, BrenloPricebookItemVO *> byUpc;
        for (const QString &s : steps.split(u' ')) {
            // The first character picks the action, so the minus in "+A-2" is part of the count
            // and not a removal: the UPC is the character at 1 and the count is all that follows.
            if (s.startsWith(u'+')) {
                const QString upc = s.mid(1, 1);
                if (!byUpc.contains(upc))
                    byUpc.insert(upc, item(upc, &items));
                QVERIFY(m.addDataItem(byUpc.value(upc), s.mid(2).toDouble()));
            } else if (s.startsWith(u'-')) {
                m.removeDataItem(m.cycleCountItems().at(s.mid(1).toInt()));
            } else {
                const QStringList p = s.mid(1).split(u':');
                m.cycleCountItems().at(p[0].toInt())->setCount(p[1].toDouble());
            }
            // A frame after each step brings the totals up to date before the next one, so every
            // step starts from settled values.
            ticker.step();
        }
        ticker.step();
        QFETCH(QList<double>, counts);
        // The qualified name is needed, because QFETCH has just declared a local variable that
        // hides the helper of the same name.
        QCOMPARE(::counts(&m), counts);
        QFETCH(QList<int>, numbers);
        QCOMPARE(::numbers(&m), numbers);
        QFETCH(QList<double>, totals);
        QCOMPARE(::totals(&m), totals);
        QFETCH(int, unique);
        // One entry stands for each UPC, and the list starts with the newest entry of all.
        const QList<CycleCountItem *> u = m.uniqueItems();
        QCOMPARE(u.size(), unique);
        QCOMPARE(u.first(), m.cycleCountItems().first());
    }

    // Changes within one frame give one recompute on the next; totals meanwhile are the previous ones.
    void oneRecomputePerFrame()
    {
        LocationInventoryModel m(QStringLiteral("101"));
        QObject items;
        BrenloPricebookItemVO *a = item(QStringLiteral("A"), &items);
        m.addDataItem(a, 2);
        // Settles the first entry before the spy is set up, so what follows shows only the later
        // changes.
        ticker.step();
        QCOMPARE(totals(&m), QList<double>({2}));
        QSignalSpy rows(&m, &QAbstractItemModel::dataChanged);
        m.addDataItem(a, 3);
        m.addDataItem(a, 5);
        m.cycleCountItems().last()->setCount(4);
        // Two additions and one changed count share a single pending frame call.
        QCOMPARE(ticker.pendingCount(), 1);
        QCOMPARE(totals(&m), QList<double>({5, 3, 2})); // a new entry shows its own count until then
        // Drops the signals that the changes themselves sent, so the count below covers the
        // recompute alone.
        rows.clear();
        ticker.step();
        // 5 + 3 + 4 = 12, with the 4 taken from the oldest entry's changed count.
        QCOMPARE(totals(&m), QList<double>({12, 12, 12}));
        // The three rows are reported in one signal, and the recompute leaves no new frame call
        // behind it.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(ticker.pendingCount(), 0);
    }

    // Entries read from a file enter the index on the first frame, whatever their stored totals; one added
    // or removed during that frame is counted once.
    void firstFrameIndex()
    {
        QObject parent;
        // The stored totals of 99 are wrong on purpose: they must give way to sums of the counts.
        const QByteArray text = R"({"locationId":"7","cycleCountItems":[
            {"count":3,"totalCount":99,"datetimeCounted":"2026-12-01T10:00:00+01:00","entryNumber":2,"pricebookItem":{"upc":"A","name":"Tea"}},
            {"count":1,"totalCount":99,"datetimeCounted":"2026-12-01T09:00:00+01:00","entryNumber":1,"pricebookItem":{"upc":"A","name":"Tea"}},
            {"count":6,"totalCount":99,"datetimeCounted":"2026-12-01T08:00:00+01:00","entryNumber":1,"pricebookItem":{"upc":"B","name":"Gum"}}]})";
        LocationInventoryModel *m = InventoryController::fromJson(text, &parent);
        QVERIFY(m);
        // Right after reading, the index is still empty, while the stored entry numbers can
        // already be read.
        QCOMPARE(m->indexedTotal(QStringLiteral("A")), 0.0);
        QCOMPARE(numbers(m), QList<int>({2, 1, 1}));
        m->addDataItem(m->cycleCountItems().at(1)->pricebookItem(), 5); // during the first frame
        // The addition above went in at the front and moved the others down one, so index 3 is now
        // B.
        m->removeDataItem(m->cycleCountItems().at(3)); // B's only entry, not yet entered
        ticker.step();
        // 5 + 3 + 1 = 9. Counting the added entry both on its addition and on the first frame
        // would give 14, and subtracting B's 6 before it was ever entered would leave B at -6.
        QCOMPARE(m->indexedTotal(QStringLiteral("A")), 9.0);
        QCOMPARE(m->indexedTotal(QStringLiteral("B")), 0.0);
        // The index is ready after the first frame; the rows are checked one frame later, when the
        // totals have been passed on to them.
        ticker.step();
        QCOMPARE(totals(m), QList<double>({9, 9, 9}));
    }

    void refusedEntries_data()
    {
        // Either the record is of another class or the count is no usable number. A NaN is refused
        // at the door because any sum it entered would turn into NaN as well.
        QTest::addColumn<bool>("otherRecord");
        QTest::addColumn<QVariant>("count");
        QTest::newRow("another record") << true << QVariant(1);
        QTest::newRow("a text count") << false << QVariant(QStringLiteral("3"));
        QTest::newRow("NaN") << false << QVariant(qQNaN());
        QTest::newRow("no count") << false << QVariant();
    }
    void refusedEntries()
    {
        QFETCH(bool, otherRecord);
        QFETCH(QVariant, count);
        LocationInventoryModel m(QStringLiteral("101"));
        QObject items;
        // The cast gives both branches the common type QObject, which the conditional needs since
        // the two classes differ.
        QObject *i
            = otherRecord ? static_cast<QObject *>(new PricebookItemVO(&items)) : item(QStringLiteral("A"), &items);
        QSignalSpy changes(&m, &LocationInventoryModel::change);
        // A refusal returns null and leaves no trace: no row and no change signal.
        QCOMPARE(m.addDataItem(i, count), nullptr);
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(changes.size(), 0);
    }

    void selectedUpc()
    {
        LocationInventoryModel m(QStringLiteral("101"));
        QSignalSpy spy(&m, &LocationInventoryModel::selectedItemChange);
        QVERIFY(m.getSelectedItemUpc().isNull());
        m.setSelectedItemUpc(QStringLiteral("A"));
        m.setSelectedItemUpc(QStringLiteral("A"));
        // Setting the same UPC again sends nothing.
        QCOMPARE(spy.size(), 1);
        // An empty text and no value are different selections. Going from "A" to "" and on to null
        // makes two more signals, 3 in all, and the getter has to return null again.
        m.setSelectedItemUpc(QString(""));
        m.setSelectedItemUpc(QVariant());
        QCOMPARE(spy.size(), 3);
        QVERIFY(m.getSelectedItemUpc().isNull());
    }

    // Lookups: null for no id, one model per id; a model only looked up is never written.
    void lookupsWriteNothing()
    {
        Rig rig;
        // The interval the controller asks of its timer, in milliseconds.
        QCOMPARE(rig.period, 10000);
        rig.signIn(QStringLiteral("email-a@x.test"));
        QCOMPARE(rig.at(QString()), nullptr);
        QCOMPARE(rig.inventory->getCurrentLocationInventoryModel(), nullptr);
        LocationInventoryModel *m = rig.at(QStringLiteral("101"));
        QVERIFY(m);
        // Repeated lookups give the same model, so entries added through one pointer are seen
        // through the other.
        QCOMPARE(rig.at(QStringLiteral("101")), m);
        QSignalSpy current(rig.inventory.get(), &InventoryController::currentModelChange);
        rig.select(QStringLiteral("101"));
        QCOMPARE(current.size(), 1);
        QCOMPARE(rig.inventory->getCurrentLocationInventoryModel(), m);
        // Lets the new model's frame work run first: that work must not mark the location as
        // changed, or the tick would write a file.
        ticker.step(3);
        rig.tick();
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("101"))));
    }

    // A restart gives back counts, entry numbers, dates to the second and the items; ids that are no
    // digits stay inside the folder.
    void restartRoundTrip_data()
    {
        QTest::addColumn<QString>("locationId");
        QTest::addColumn<QString>("fileName");
        // The id becomes the file name. Dots and slashes are percent-encoded, so "../x" turns into
        // the single name "%2E%2E%2Fx" and cannot lead out of the folder.
        QTest::newRow("digits") << "101"
                                << "101";
        QTest::newRow("a path") << "../x"
                                << "%2E%2E%2Fx";
        QTest::newRow("dots") << ".."
                              << "%2E%2E";
    }
    void restartRoundTrip()
    {
        QFETCH(QString, locationId);
        QFETCH(QString, fileName);
        const QString user = QStringLiteral("account-7-manager");
        QDateTime stamp;
        {
            // The rig lives only in this block. Its end stands for the application closing, and
            // the second rig below has nothing but the files to start from.
            Rig rig;
            rig.signIn(user);
            LocationInventoryModel *m = rig.at(locationId);
            QObject items;
            m->addDataItem(item(QStringLiteral("012345678905"), &items, QStringLiteral("Cola 2L")), 2);
            m->addDataItem(item(QStringLiteral("036000291452"), &items), 4);
            // After two additions index 1 is the older cola, so this is a second entry for it.
            // Newest first, the counts are 3, 4, 2 and the numbers 2, 1, 1.
            CycleCountItem *last = m->addDataItem(m->cycleCountItems().at(1)->pricebookItem(), 3);
            // The 250 milliseconds are there to be lost: the file keeps whole seconds, so the
            // comparison below is made in seconds.
            stamp = QDateTime(QDate(2026, 3, 29), QTime(1, 30, 15, 250));
            last->setDatetimeCounted(stamp);
            // The totals have to settle before the write, so that the file holds the sums a
            // recompute after the restart would also reach.
            ticker.step(2);
            rig.tick();
            QVERIFY(rig.inventory->dirtyLocations().isEmpty());
        }
        QVERIFY(QFile::exists(QDir(cacheFile(InventoryController::LocationsFolder)).filePath(fileName)));
        Rig rig;
        QSignalSpy change(rig.inventory.get(), &InventoryController::change);
        rig.signIn(user);
        // A sign-in passes through two states but must announce the loaded tickets once.
        QCOMPARE(change.size(), 1);
        LocationInventoryModel *m = rig.at(locationId);
        QCOMPARE(m->locationId(), locationId);
        QCOMPARE(counts(m), QList<double>({3, 4, 2}));
        QCOMPARE(numbers(m), QList<int>({2, 1, 1}));
        const CycleCountItem *newest = m->cycleCountItems().first();
        QCOMPARE(newest->datetimeCounted().toSecsSinceEpoch(), stamp.toSecsSinceEpoch());
        QCOMPARE(newest->datetimeCounted().time().second(), 15);
        QCOMPARE(newest->pricebookItem()->name(), QStringLiteral("Cola 2L"));
        // The leading zeros survive because codes are stored as text; as a number they would be
        // gone.
        QCOMPARE(newest->pricebookItem()->product_full_code(), QStringLiteral("0012345678905"));
        // This entry was never given a date by the test, so the valid one comes from addDataItem()
        // itself.
        QVERIFY(m->cycleCountItems().at(1)->datetimeCounted().isValid());
        ticker.step(2);
        // The cola's two entries both show 3 + 2 = 5, the other item its 4.
        QCOMPARE(totals(m), QList<double>({5, 4, 5}));
        QVERIFY(rig.inventory->dirtyLocations().isEmpty()); // the recompute changed nothing
    }

    // Another user, or a device without the id file, deletes the folder and starts empty.
    void foreignOrMissingOwner_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("another user") << "email-b@x.test";
        QTest::newRow("no id file") << QString();
    }
    void foreignOrMissingOwner()
    {
        // A null owner stands for the second case: the same user writes the files, and the id file
        // is then deleted. Otherwise the files are written under the other user's id.
        QFETCH(QString, owner);
        const QString user = QStringLiteral("email-a@x.test");
        QObject items;
        {
            Rig rig;
            rig.signIn(owner.isNull() ? user : owner);
            rig.at(QStringLiteral("5"))->addDataItem(item(QStringLiteral("A"), &items), 1);
            rig.tick();
        }
        if (owner.isNull())
            QVERIFY(QFile::remove(cacheFile(InventoryController::UserIdFile)));
        // Makes sure there is a file to delete; without it the check after the sign-in would prove
        // nothing.
        QVERIFY(QFile::exists(InventoryController::locationFile(QStringLiteral("5"))));
        Rig rig;
        rig.signIn(user);
        QCOMPARE(rig.at(QStringLiteral("5"))->rowCount(), 0);
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("5"))));
        // The new owner is on disk straight after the sign-in, with no tick in between, so tickets
        // written later belong to a known user.
        QCOMPARE(brenlo::FS::readString(cacheFile(InventoryController::UserIdFile)).value_or(QString()), user);
    }

    // An id file that is there but does not read clears the folder, and nothing is written until an "ok" reads one.
    void unreadableOwner()
    {
        QObject items;
        // A folder under the file's name exists but cannot be read as a file, which sets this case
        // apart from a missing id file.
        QVERIFY(QDir().mkpath(cacheFile(InventoryController::UserIdFile))); // a folder in its place
        QVERIFY(brenlo::FS::writeString(InventoryController::locationFile(QStringLiteral("5")), QStringLiteral("{}")));
        Rig rig;
        rig.signIn(QStringLiteral("email-a@x.test"));
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("5"))));
        rig.at(QStringLiteral("5"))->addDataItem(item(QStringLiteral("A"), &items), 1);
        rig.tick();
        QVERIFY(!QFile::exists(InventoryController::locationFile(QStringLiteral("5"))));
        // The entry is kept in memory and its location stays marked as changed, so the count is
        // held back and not dropped.
        QCOMPARE(rig.inventory->dirtyLocations(), QStringList({"5"}));
    }

    // A damaged file among several: the others load, and it stays on disk.
    void damagedAmongSeveral()
    {
        const QString user = QStringLiteral("email-a@x.test");
        QObject items;
        {
            Rig rig;
            rig.signIn(user);
            for (const char *id : {"1", "2", "3"})
                rig.at(QString::fromLatin1(id))->addDataItem(item(QStringLiteral("A"), &items), 2);
            rig.tick();
        }
        // Cuts the second ticket off in the middle of a key, as an interrupted write might.
        QVERIFY(brenlo::FS::writeString(
            InventoryController::locationFile(QStringLiteral("2")), QStringLiteral("{\"locat")));
        Rig rig;
        rig.signIn(user);
        QCOMPARE(rig.at(QStringLiteral("1"))->rowCount(), 1);
        // The location still gets a model, only an empty one. Looking it up does not mark it as
        // changed, so the damaged file is not overwritten.
        QCOMPARE(rig.at(QStringLiteral("2"))->rowCount(), 0);
        QCOMPARE(rig.at(QStringLiteral("3"))->rowCount(), 1);
        QVERIFY(QFile::exists(InventoryController::locationFile(QStringLiteral("2"))));
    }

    // A failed write keeps the location dirty: the next tick writes it, and a sign-in of the same user
    // meanwhile keeps the model instead of reading the older file.
    void failedWriteThenGood()
    {
        const QString user = QStringLiteral("email-a@x.test");
        QObject items;
        Rig rig;
        rig.signIn(user);
        LocationInventoryModel *m = rig.at(QStringLiteral("9"));
        m->addDataItem(item(QStringLiteral("A"), &items), 2);
        rig.tick();
        const QString file = InventoryController::locationFile(QStringLiteral("9"));
        // Keeps the bytes of the first good write, to show later that the file really was written
        // again.
        const QByteArray written = brenlo::FS::readBytes(file).value_or(QByteArray());
        m->addDataItem(item(QStringLiteral("B"), &items), 7);
        QVERIFY(QFile::remove(file));
        // The folder gets a child, so it is not empty and neither opening it as a file nor
        // renaming a file over it can work.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/blocked"))); // a folder in the file's place
        const QRegularExpression couldNot(QStringLiteral("could not write"));
        // Each call expects one matching warning and fails the test if it never comes. The second
        // call below therefore also states that the sign-in itself tries to write the changed
        // location and fails.
        QTest::ignoreMessage(QtWarningMsg, couldNot);
        rig.tick();
        QCOMPARE(rig.inventory->dirtyLocations(), QStringList({"9"}));
        QTest::ignoreMessage(QtWarningMsg, couldNot);
        rig.signIn(user);
        // The same pointer and both entries: the sign-in has not replaced the model with the older
        // state on disk, which would have lost B.
        QCOMPARE(rig.at(QStringLiteral("9")), m);
        QCOMPARE(m->rowCount(), 2);
        QVERIFY(QDir(file).removeRecursively());
        rig.tick();
        QVERIFY(rig.inventory->dirtyLocations().isEmpty());
        QVERIFY(written != brenlo::FS::readBytes(file).value_or(QByteArray()));
        // A second controller reads the folder while the first still exists, and finds B's 7
        // before A's 2.
        Rig restarted;
        restarted.signIn(user);
        QCOMPARE(counts(restarted.at(QStringLiteral("9"))), QList<double>({7, 2}));
    }

    // An emptied ticket is written with no entries; the exit notification writes too.
    void emptiedTicketAndExitWrite_data()
    {
        QTest::addColumn<bool>("viaClear");
        QTest::newRow("last entry removed") << false;
        QTest::newRow("cleared") << true;
    }
    void emptiedTicketAndExitWrite()
    {
        QFETCH(bool, viaClear);
        QObject items;
        Rig rig;
        rig.signIn(QStringLiteral("email-a@x.test"));
        LocationInventoryModel *m = rig.at(QStringLiteral("4"));
        m->addDataItem(item(QStringLiteral("A"), &items), 2);
        // Puts one entry on disk first. The emptied ticket then has to replace that file, or the
        // entry would be back after a restart.
        rig.tick();
        if (viaClear)
            m->clear();
        else
            m->removeDataItem(m->cycleCountItems().first());
        // Fires the quit signal by name without ending the application. The timer callback is not
        // called again after the ticket was emptied, so the write must not depend on it.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        const QCborMap file = brenlo::Json::parse(
            brenlo::FS::readBytes(InventoryController::locationFile(QStringLiteral("4"))).value_or(QByteArray()))
                                  .toMap();
        QCOMPARE(file.value(QStringLiteral("locationId")).toString(), QStringLiteral("4"));
        // Asked separately, because a missing key would also read as an array of size 0.
        QVERIFY(file.value(QStringLiteral("cycleCountItems")).isArray());
        QCOMPARE(file.value(QStringLiteral("cycleCountItems")).toArray().size(), 0);
    }

    // The file's keys come in the tables' order and every item value is a text.
    void fileKeysInTableOrder()
    {
        QObject items;
        LocationInventoryModel m(QStringLiteral("3"));
        m.addDataItem(item(QStringLiteral("A"), &items), 1);
        // Works on a model without a controller or a frame. The parsed map keeps its keys in the
        // order of the text, which is what makes an order check possible.
        const QCborMap file = brenlo::Json::parse(InventoryController::toJson(&m)).toMap();
        QCOMPARE(file.keys().first().toString(), QStringLiteral("locationId"));
        const QCborMap entry = file.value(QStringLiteral("cycleCountItems")).toArray().first().toMap();
        QStringList keys;
        for (const QCborValue &k : entry.keys())
            keys << k.toString();
        QCOMPARE(keys, QStringList({"count", "totalCount", "datetimeCounted", "entryNumber", "pricebookItem"}));
        const QCborMap vo = entry.value(QStringLiteral("pricebookItem")).toMap();
        // item() fills in just four of these values, so the untouched ones must be written too,
        // and as texts like the rest.
        QCOMPARE(vo.size(), 17);
        for (auto it = vo.cbegin(); it != vo.cend(); ++it)
            QVERIFY(it.value().isString());
        // The date carries the local offset. Written in UTC it would read back with an offset of
        // 0, which differs wherever local time is not UTC.
        QVERIFY(QDateTime::fromString(entry.value(QStringLiteral("datetimeCounted")).toString(), Qt::ISODate)
                    .offsetFromUtc()
            == QDateTime::currentDateTime().offsetFromUtc());
    }
};

LW_TEST_MAIN(TestInventoryController)
#include "tst_inventorycontroller.moc"

/*
 * Checks an encrypted key-value store on real files: values come back after a restart, damage or a
 * wrong key reads as absent, and neither names nor values show on disk. Stores are built in two
 * ways, directly over a folder with a given key, or through open, which finds the key in a key
 * file or a keychain. FakeKeychain plays the second place and counts its calls. The key tests open
 * a store, spoil or remove its key, open it again and compare the folder with a snapshot taken
 * before. Warnings a test expects are announced just ahead of the call that causes them.
 */
#include "TestSupport.h"

#include "platform/storage/EncryptedStore.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::EncryptedStore;
using platform::Keychain;

namespace {

/** A keychain that answers as told: no answer a number of times, then its entry or that it has none. */
class FakeKeychain : public platform::Keychain
{
public:
    // Counts silentReads down before it looks at the entry: with 1, the first call returns a
    // default Read and the second one says Found or Missing. Missing is a definite answer, which
    // the store must treat differently from silence.
    Read read() override
    {
        ++reads;
        if (silentReads > 0) {
            --silentReads;
            return {};
        }
        return present ? Read {Answer::Found, entry} : Read {Answer::Missing, {}};
    }
    // Replaces the entry and makes later reads find it. The count shows whether an open made a key
    // of its own.
    bool write(const QByteArray &key) override
    {
        ++writes;
        entry = key;
        present = true;
        return true;
    }
    QByteArray entry;
    bool present = false;
    // Set to 1 for a single passing fault, or to 1000 for a keychain that stays silent through a
    // test.
    int silentReads = 0;
    int reads = 0, writes = 0;
};

/** The bytes of every file in the folder, by name. */
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    // Hidden files are listed too, so that a leftover with a leading dot would also change a
    // comparison. Subfolders are not entered.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.insert(name, f.readAll());
    }
    return out;
}

// A missing file and an empty one both give empty bytes, so callers compare against content they
// know.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY returns from this helper only, and the calling test goes on. The bytes reach
// the disk when f closes at the end of the scope.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

/** An item as the first form of the store wrote it: a secretbox bound to no name. */
QByteArray firstForm(const QByteArray &value, const QByteArray &key)
{
    // Layout: 4 letters, a 24-byte nonce, a 16-byte tag, then the ciphertext, as long as the
    // value. The 10 bytes of "token-7f3a" give 4 + 24 + 16 + 10 = 54 bytes.
    QByteArray out
        = "LWE1" + QByteArray(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + value.size(), 0);
    // Points into the buffer of out, which must not be resized from here on.
    auto *nonce = reinterpret_cast<unsigned char *>(out.data() + 4);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    // Writes tag and ciphertext directly behind the nonce. The key goes in without its length, so
    // it must hold 32 bytes.
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(value.constData()), (unsigned long long)value.size(), nonce,
        reinterpret_cast<const unsigned char *>(key.constData()));
    return out;
}

// Chosen to differ: plain text, one byte that is not valid UTF-8, and a value of 20000 bytes. The
// number of entries, 3, also stands in the text of a warning expected further down.
const QMap<QString, QByteArray> Items {
    {"ACCESS_TOKEN", "token-7f3a"}, {"autosignin", QByteArray("\xf5", 1)}, {"storeKPI_42", QByteArray(20000, 'k')}};

// Takes for granted that the store holds these values under the same names; further items in it go
// unnoticed.
void checkItems(const EncryptedStore &store)
{
    for (auto it = Items.cbegin(); it != Items.cend(); ++it) {
        const auto v = store.getItem(it.key());
        // Must come before the dereference below, which needs a value to be there.
        QVERIFY2(v, qPrintable(it.key()));
        QCOMPARE(*v, it.value());
    }
}

} // namespace

// One object runs all the slots, so dir is shared between them and each test takes a folder name
// of its own in it. Tests that look for a key file next to the store make their own temporary
// folder.
class TestEncryptedStore : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Fixed rather than random, so that a second store over the same folder opens what the first
    // one wrote.
    const QByteArray key = QByteArray(32, '\x11');

private slots:
    void roundTripAndReplace()
    {
        // The folder does not exist yet; a name never written reads as absent.
        EncryptedStore store(dir.path() + "/a", key);
        QVERIFY(!store.getItem("locale"));
        QVERIFY(store.setItem("locale", "en_US"));
        QCOMPARE(*store.getItem("locale"), QByteArray("en_US"));
        QVERIFY(store.setItem("locale", "de_DE"));
        QCOMPARE(*store.getItem("locale"), QByteArray("de_DE"));
        // An empty value is an item of size 0, which must stay distinct from an absent one.
        QVERIFY(store.setItem("empty", QByteArray("")));
        QCOMPARE(store.getItem("empty")->size(), 0);
        // Survives a new store object over the same folder and key (a restart).
        EncryptedStore again(dir.path() + "/a", key);
        QCOMPARE(*again.getItem("locale"), QByteArray("de_DE"));
    }

    void wrongKeyOrDamageReadsAsAbsentAndKeeps_data()
    {
        // The number picks the damage and also ends the folder name, /d0 to /d3, so the rows do
        // not meet each other's files.
        QTest::addColumn<int>("damage");
        QTest::newRow("wrong key") << 0;
        QTest::newRow("flipped byte") << 1;
        QTest::newRow("truncated") << 2;
        QTest::newRow("not an item") << 3;
    }
    void wrongKeyOrDamageReadsAsAbsentAndKeeps()
    {
        QFETCH(int, damage);
        const QString folder = dir.path() + "/d" + QString::number(damage);
        EncryptedStore store(folder, key);
        store.setItem("ACCESS_TOKEN", "secret-token-value");
        const QString file = store.fileFor("ACCESS_TOKEN");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // Row 1 flips a single bit near the end. Row 2 leaves 10 bytes, too few even for a nonce.
        // Row 3 has no form letters at the start. Row 0 writes the bytes back unchanged, since
        // there only the key is wrong.
        if (damage == 1)
            bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x40);
        else if (damage == 2)
            bytes.truncate(10);
        else if (damage == 3)
            bytes = "plain words";
        // Without this a shorter content would leave the old tail behind it. Shrinking the file
        // below the current position also moves that position back to the start.
        f.resize(0);
        f.write(bytes);
        // Closed before the store reads, else the new bytes could still sit in the buffer of f.
        f.close();

        // Announced before the read that causes it. An announced message that does not come fails
        // the test, so this also proves that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*does not open as this item of this store.*"));
        if (damage == 0) {
            EncryptedStore other(folder, QByteArray(32, '\x22'));
            QVERIFY(!other.getItem("ACCESS_TOKEN"));
        } else {
            QVERIFY(!store.getItem("ACCESS_TOKEN"));
        }
        // Kept, as a wrong key may be a passing fault; the next write replaces it.
        QVERIFY(QFile::exists(file));
        QVERIFY(store.setItem("ACCESS_TOKEN", "new-token"));
        QCOMPARE(*store.getItem("ACCESS_TOKEN"), QByteArray("new-token"));
    }

    // Looks for the value and for the item names, in the contents and in the paths, so a file name
    // must not give away which item it holds.
    void noPlaintextOnDisk()
    {
        const QString folder = dir.path() + "/scan";
        EncryptedStore store(folder, key);
        const QStringList keys {"ACCESS_TOKEN", "autosignin", "storeKPI_42"};
        const QByteArray value = "plaintext-canary-7f3a";
        for (const QString &k : keys)
            store.setItem(k, value);
        int files = 0;
        // Goes into subfolders too, unlike snapshot, so nothing below the folder escapes the
        // search.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            QVERIFY(!content.contains(value));
            for (const QString &k : keys) {
                QVERIFY2(!content.contains(k.toUtf8()), qPrintable(k));
                // Tests the whole path, so the folder's own name must not contain an item name
                // either.
                QVERIFY2(!path.contains(k), qPrintable(path));
            }
        }
        QCOMPARE(files, keys.size() + 1); // and the store's info
    }

    // A key that is there but cannot be read once closes the store for the run; nothing is lost.
    void keyFaultsKeepEveryItem_data()
    {
        QTest::addColumn<QString>("fault");
        // The row name is also the fault: the test compares it word for word, and the prefix
        // "keychain" decides where the key lives. A renamed row needs its branches changed with
        // it.
        for (const char *f : {"no permission", "unreadable (a link to itself)", "cut short", "replaced by a folder",
                 "readable by others", "keychain does not answer once", "keychain entry cut short"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    // Runs in four steps: fill a store, spoil its key, open it and see it closed with its files
    // unchanged, then put the key back and read the items again.
    void keyFaultsKeepEveryItem()
    {
        QFETCH(QString, fault);
        const bool inKeychain = fault.startsWith("keychain");
        if (fault == "no permission" && ::geteuid() == 0)
            QSKIP("root reads files whatever their mode");
        QTemporaryDir base;
        const QString folder = base.path() + "/secure", keyFile = base.path() + "/device.key";
        FakeKeychain keychain;
        // With 0 the first open hears Missing and writes its new key to the keychain. With 1000 it
        // gets no answer and makes the key file instead.
        keychain.silentReads = inKeychain ? 0 : 1000; // the file rows never see a keychain

        {
            // The block ends the store's life before the key is touched, as the end of a run
            // would.
            auto store = EncryptedStore::open(folder, keyFile, keychain);
            QVERIFY(store->isOpen());
            for (auto it = Items.cbegin(); it != Items.cend(); ++it)
                QVERIFY(store->setItem(it.key(), it.value()));
        }
        // The key must be in one place only, file or keychain, never in both.
        QCOMPARE(QFile::exists(keyFile), !inKeychain);
        // Hides the member of the same name. It is the store's real key, kept to restore the
        // damaged one and to compare at the end.
        const QByteArray key = inKeychain ? keychain.entry : readAll(keyFile);
        const auto before = snapshot(folder);
        QCOMPARE(before.size(), Items.size() + 1);

        // Held in a variable because the C calls below take a pointer into its buffer.
        const QByteArray k = QFile::encodeName(keyFile);
        if (fault == "no permission") {
            ::chmod(k.constData(), 0);
        } else if (fault.startsWith("unreadable")) {
            QVERIFY(QFile::rename(keyFile, keyFile + ".away"));
            // A link to itself cannot be followed, and QFile::exists says false for it. An
            // existence check alone would take the key for gone and make a new one.
            QCOMPARE(::symlink(k.constData(), k.constData()), 0);
        } else if (fault == "cut short") {
            // Half of a 32-byte key is left: present and readable, but no key.
            QVERIFY(QFile::resize(keyFile, 16));
        } else if (fault == "replaced by a folder") {
            // Moved aside, not deleted, so that the same file can come back later; the name must
            // be free for the folder.
            QVERIFY(QFile::rename(keyFile, keyFile + ".away"));
            QVERIFY(QDir().mkdir(keyFile));
        } else if (fault == "readable by others") {
            ::chmod(k.constData(), 0644);
        } else if (fault == "keychain does not answer once") {
            // The entry itself stays whole and the one silence is used up by the next open, so
            // this row needs no step to put the key back.
            keychain.silentReads = 1;
        } else if (fault == "keychain entry cut short") {
            keychain.entry.truncate(16);
        }

        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*stays closed for this run.*"));
            // An open that fails still returns an object. It is closed: reads find nothing and
            // writes are refused.
            auto store = EncryptedStore::open(folder, keyFile, keychain);
            QVERIFY(!store->isOpen());
            QVERIFY(!store->getItem("ACCESS_TOKEN"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot store an item: the store is closed.*"));
            QVERIFY(!store->setItem("locale", "en_US"));
        }
        // Compares names and bytes, so an item removed, rewritten or added would show, as would a
        // change to the store's info.
        QCOMPARE(snapshot(folder), before);
        // The one write came from the first open. A second would mean that the real key had been
        // overwritten.
        QCOMPARE(keychain.writes, inKeychain ? 1 : 0);
        if (inKeychain)
            QVERIFY(!QFileInfo::exists(keyFile)); // the file's key is not a way round a keychain

        // The key back as it was: everything reads as before.
        if (fault == "no permission" || fault == "readable by others") {
            ::chmod(k.constData(), 0600);
        } else if (fault.startsWith("unreadable")) {
            // Removes the link, not what it points to. It must go first, as QFile::rename does not
            // replace an existing name.
            QVERIFY(QFile::remove(keyFile));
            QVERIFY(QFile::rename(keyFile + ".away", keyFile));
        } else if (fault == "cut short") {
            // Writes into the file that is still there, which keeps its mode. A new file readable
            // by others would be refused, as another row shows.
            writeRaw(keyFile, key);
        } else if (fault == "replaced by a folder") {
            // Succeeds on an empty folder only, so it also shows that the failed open put nothing
            // inside.
            QVERIFY(QDir().rmdir(keyFile));
            QVERIFY(QFile::rename(keyFile + ".away", keyFile));
        } else if (fault == "keychain entry cut short") {
            keychain.entry = key;
        }
        auto store = EncryptedStore::open(folder, keyFile, keychain);
        QVERIFY(store->isOpen());
        checkItems(*store);
        // The old key must still be in use; a new one could not have opened the items.
        QCOMPARE(inKeychain ? keychain.entry : readAll(keyFile), key);
    }

    // Only a key that is gone where the store says it lives is made again.
    void keyGoneMakesANewOneAndRemovesTheItems_data()
    {
        QTest::addColumn<bool>("inKeychain");
        QTest::newRow("key file deleted") << false;
        QTest::newRow("keychain entry deleted") << true;
    }
    // The counterpart of the fault test: here the place answers clearly that it holds no key, so
    // waiting would not help and the store starts afresh.
    void keyGoneMakesANewOneAndRemovesTheItems()
    {
        QFETCH(bool, inKeychain);
        QTemporaryDir base;
        const QString folder = base.path() + "/secure", keyFile = base.path() + "/device.key";
        FakeKeychain keychain;
        keychain.silentReads = inKeychain ? 0 : 1000;
        QByteArray oldKey;
        {
            auto store = EncryptedStore::open(folder, keyFile, keychain);
            for (auto it = Items.cbegin(); it != Items.cend(); ++it)
                QVERIFY(store->setItem(it.key(), it.value()));
            oldKey = inKeychain ? keychain.entry : readAll(keyFile);
        }
        if (inKeychain) {
            // From now on read answers Missing, which is not the same as the empty answer of a
            // silent keychain.
            keychain.present = false;
            keychain.entry.clear();
        } else {
            QVERIFY(QFile::remove(keyFile));
        }

        // A plain string must match the whole message, so the 3 has to follow the size of Items.
        QTest::ignoreMessage(QtWarningMsg, "the device key is gone; made a new one and removed 3 items it cannot open");
        auto store = EncryptedStore::open(folder, keyFile, keychain);
        QVERIFY(store->isOpen());
        // The items are gone but the store's info stays.
        QCOMPARE(snapshot(folder).keys(), QStringList {EncryptedStore::InfoFile});
        const QByteArray newKey = inKeychain ? keychain.entry : readAll(keyFile);
        QCOMPARE(newKey.size(), EncryptedStore::KeySize);
        QVERIFY(newKey != oldKey);
        // The new key is made in the same place as the lost one.
        QCOMPARE(QFileInfo::exists(keyFile), !inKeychain);
        QVERIFY(store->setItem("locale", "en_US"));
        // A further open must find the new key rather than make another.
        QCOMPARE(*EncryptedStore::open(folder, keyFile, keychain)->getItem("locale"), QByteArray("en_US"));
    }

    // An item is bound to its name and its store's key: a file moved under another name, or
    // brought from another store, must read as absent.
    void swappedItemDoesNotOpen()
    {
        const QString folder = dir.path() + "/swap";
        EncryptedStore store(folder, key);
        EncryptedStore other(dir.path() + "/swap-other", QByteArray(32, '\x33'));
        QVERIFY(store.setItem("ACCESS_TOKEN", "token-of-a"));
        QVERIFY(store.setItem("AUTH_TYPE", "bearer"));
        QVERIFY(other.setItem("locale", "de_DE"));

        // Another item's file under this name, then another store's file under its own name.
        QVERIFY(QFile::remove(store.fileFor("AUTH_TYPE")));
        // QFile::copy does not overwrite, hence the removal before it. The name "locale" was never
        // written in this store and needs none.
        QVERIFY(QFile::copy(store.fileFor("ACCESS_TOKEN"), store.fileFor("AUTH_TYPE")));
        QVERIFY(QFile::copy(other.fileFor("locale"), store.fileFor("locale")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*does not open as this item of this store.*"));
        // The key is right here and only the name is wrong.
        QVERIFY(!store.getItem("AUTH_TYPE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*does not open as this item of this store.*"));
        QVERIFY(!store.getItem("locale"));
        QCOMPARE(*store.getItem("ACCESS_TOKEN"), QByteArray("token-of-a"));
    }

    // Items of the first form are converted once; afterwards that form is refused.
    void firstFormItemsAreConvertedOnce()
    {
        // The folder is filled by hand and has no info file, so the store meets it as one in the
        // first form.
        const QString folder = dir.path() + "/first";
        QVERIFY(QDir().mkpath(folder));
        // Works because a file name does not depend on the folder.
        const EncryptedStore probe(dir.path() + "/first-names", key); // only for the file names
        for (auto it = Items.cbegin(); it != Items.cend(); ++it)
            writeRaw(folder + '/' + QFileInfo(probe.fileFor(it.key())).fileName(), firstForm(it.value(), key));

        // Building the store is enough to convert the items, before the first read.
        EncryptedStore store(folder, key);
        checkItems(store);
        for (auto it = Items.cbegin(); it != Items.cend(); ++it)
            QVERIFY(readAll(store.fileFor(it.key())).startsWith("LWE2"));
        QVERIFY(readAll(folder + "/store.info").contains("form=2"));

        // An old file put back (here under another name) no longer opens.
        writeRaw(store.fileFor("AUTH_TYPE"), firstForm("bearer", key));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*does not open as this item of this store.*"));
        // Built anew over the converted folder, so the refusal holds after a restart too.
        QVERIFY(!EncryptedStore(folder, key).getItem("AUTH_TYPE"));
    }

    // A store from before the key's place was recorded: its items say which key is theirs; while
    // that cannot be known (a keychain that does not answer) nothing is decided and nothing lost.
    void storeWithoutInfoFindsItsKey()
    {
        QTemporaryDir base;
        const QString folder = base.path() + "/secure", keyFile = base.path() + "/device.key";
        QVERIFY(QDir().mkpath(folder));
        // Differs from the key member, which serves only the probe below, so the file names do not
        // depend on the key either.
        const QByteArray chainKey(32, '\x5a');
        const EncryptedStore probe(base.path() + "/names", key);
        for (auto it = Items.cbegin(); it != Items.cend(); ++it)
            writeRaw(folder + '/' + QFileInfo(probe.fileFor(it.key())).fileName(), firstForm(it.value(), chainKey));
        const auto before = snapshot(folder);

        FakeKeychain keychain;
        // The first open gets silence, the second one the entry.
        keychain.silentReads = 1;
        keychain.present = true;
        keychain.entry = chainKey;
        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*stays closed for this run.*"));
            auto store = EncryptedStore::open(folder, keyFile, keychain);
            QVERIFY(!store->isOpen());
        }
        QCOMPARE(snapshot(folder), before);
        // A key made now would not fit the items, so none may be left behind.
        QVERIFY(!QFileInfo::exists(keyFile));

        // A key file that does not open them (made by a start that missed the keychain) is passed over.
        QVERIFY(platform::DeviceKey::createFile(keyFile, QByteArray(32, '\x01')));
        // Both places now offer a key, and the choice falls on the one that opens the items.
        auto store = EncryptedStore::open(folder, keyFile, keychain);
        QVERIFY(store->isOpen());
        checkItems(*store);
        QVERIFY(readAll(folder + "/store.info").contains("key=keychain"));
        QVERIFY(readAll(folder + "/store.info").contains("form=2"));
    }

    void freshStoreKeepsItsKeyWhereItWasFirstMade()
    {
        QTemporaryDir base;
        const QString folder = base.path() + "/secure", keyFile = base.path() + "/device.key";
        FakeKeychain keychain;
        keychain.silentReads = 1; // no keychain at the first start: a key file
        // The store lives for this statement only, which makes the next open a second start.
        EncryptedStore::open(folder, keyFile, keychain)->setItem("locale", "en_US");
        QVERIFY(QFileInfo::exists(keyFile));
        // Masks out all but the group's and others' rights to read and write; nothing may remain.
        QCOMPARE(
            QFile::permissions(keyFile) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
        // Later the keychain answers: the store stays with its file.
        const auto store = EncryptedStore::open(folder, keyFile, keychain);
        QCOMPARE(*store->getItem("locale"), QByteArray("en_US"));
        QCOMPARE(keychain.writes, 0);
        // The one read belongs to the first start. The second did not ask the keychain at all.
        QCOMPARE(keychain.reads, 1);
    }

    void keyFileIsOwnerOnlyAndStable()
    {
        const QString file = dir.path() + "/keys/device.key";
        // Makes the key along with its folder, which does not exist before.
        const QByteArray k1 = platform::DeviceKey::fromFile(file);
        QCOMPARE(k1.size(), EncryptedStore::KeySize);
        // Qt reports the current user's rights beside the owner's, so both are masked out; any
        // other bit, execute included, would fail.
        QCOMPARE(
            QFile::permissions(file) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions());
        // A second call must read the stored key, not make a new one.
        QCOMPARE(platform::DeviceKey::fromFile(file), k1);
    }
};

LW_TEST_MAIN(TestEncryptedStore)
#include "tst_encryptedstore.moc"

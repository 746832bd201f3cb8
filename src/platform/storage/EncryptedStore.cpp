/*
 * Keeps values encrypted in one file each and settles which device key opens them. open() reads
 * the info file, gets the key from the key file or the keychain, and ends in an open store,
 * perhaps with a newly made key, or in a closed one. The constructor that takes a key runs
 * prepare(), which converts items of the first form before the store is used. setItem() and
 * getItem() then go from key name to hash to file, and that hash is authenticated along with the
 * value. An empty m_key marks a closed store.
 */
#include "EncryptedStore.h"

#include "AtomicFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QTimer>
#include <utility>

#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Q_LOGGING_CATEGORY(lcEncryptedStore, "platform.EncryptedStore")

namespace {

// The first form: a secretbox, bound to nothing. Read only until the store has converted its items.
const QByteArray OldMagic = QByteArrayLiteral("LWE1");
// The current form: XChaCha20-Poly1305 with the magic and the item's name hash as additional data.
const QByteArray Magic = QByteArrayLiteral("LWE2");
constexpr int CurrentForm = 2;
// A 24-byte nonce and a 16-byte tag: with the 4-byte magic, an item file is 44 bytes longer than
// its value.
constexpr qsizetype NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
const QString ItemSuffix = QStringLiteral(".item");

// These words are stored in the info file. Any other word there makes open() treat the place as
// undecided and try the keys it finds on the items.
const QString PlaceFile = QStringLiteral("file");
const QString PlaceKeychain = QStringLiteral("keychain");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char *uc(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

QByteArray idFor(const QString &key)
{
    // A hash, so no key name is on disk; not keyed by the device key, so items a new key cannot
    // open are still found.
    unsigned char hash[32];
    // The prefix shapes each file name and, through the hash, the authenticated data. With another
    // prefix, existing items would no longer be found.
    const QByteArray k = "ledgerwick.store.item:" + key.toUtf8();
    crypto_generichash(hash, sizeof hash, uc(k), size_t(k.size()), nullptr, 0);
    return QByteArray(reinterpret_cast<const char *>(hash), sizeof hash);
}

/** The name hash of an item file, or empty when the name is none of ours. */
QByteArray idOfFile(const QString &fileName)
{
    if (!fileName.endsWith(ItemSuffix) || fileName.size() != 64 + ItemSuffix.size())
        return {};
    const QByteArray hex = fileName.left(64).toLatin1();
    const QByteArray id = QByteArray::fromHex(hex);
    // fromHex() skips characters that are no hex digits and also takes capitals. Comparing the
    // bytes turned back into hex lets only the exact lower-case spelling of fileFor() through.
    return id.size() == 32 && id.toHex() == hex ? id : QByteArray();
}

QStringList itemFiles(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QLatin1Char('*') + ItemSuffix}, QDir::Files | QDir::Hidden))
        if (!idOfFile(name).isEmpty())
            out.append(dir.filePath(name));
    return out;
}

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> openOld(const QByteArray &in, const QByteArray &key)
{
    const qsizetype header = OldMagic.size() + qsizetype(crypto_secretbox_NONCEBYTES);
    // The shortest old item has 44 bytes: 4 of magic, 24 of nonce, 16 of authentication code and
    // an empty value. The test also keeps the plain size below from going negative.
    if (in.size() < header + qsizetype(crypto_secretbox_MACBYTES) || !in.startsWith(OldMagic))
        return std::nullopt;
    const auto *nonce = uc(in) + OldMagic.size();
    const qsizetype cipherLen = in.size() - header;
    QByteArray plain(cipherLen - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
            (unsigned long long)cipherLen, nonce, uc(key))
        != 0)
        return std::nullopt;
    return plain;
}

std::optional<QByteArray> openCurrent(const QByteArray &in, const QByteArray &id, const QByteArray &key)
{
    const qsizetype header = Magic.size() + NonceSize;
    if (in.size() < header + TagSize || !in.startsWith(Magic))
        return std::nullopt;
    // Must be built just as in writeFile(): 4 bytes of magic, then the 32-byte hash. A file
    // renamed to another item's name is opened with another id and fails the tag check.
    const QByteArray ad = Magic + id;
    const auto *nonce = uc(in) + Magic.size();
    const qsizetype cipherLen = in.size() - header;
    QByteArray plain(cipherLen - TagSize, Qt::Uninitialized);
    unsigned long long plainLen = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(plain.data()), &plainLen, nullptr,
            nonce + NonceSize, (unsigned long long)cipherLen, uc(ad), (unsigned long long)ad.size(), nonce, uc(key))
        != 0)
        return std::nullopt;
    return plain;
}

/** What `store.info` says: where the key lives ("file", "keychain" or unknown) and the item form. */
struct StoreInfo
{
    QString place;
    int form = 1;
    // False only when the file exists but cannot be read; open() then stays closed instead of
    // taking the place for undecided.
    bool readable = true;
};

// The lines key=keychain and form=2 give that place and form 2. Without a file the defaults stand,
// which describe a store of the first form with no place recorded. A form that is no number
// becomes 0 and counts as old.
StoreInfo readInfo(const QString &folder)
{
    StoreInfo info;
    const QString path = folder + '/' + EncryptedStore::InfoFile;
    if (!QFileInfo::exists(path))
        return info;
    const auto bytes = readWhole(path);
    if (!bytes) {
        info.readable = false;
        return info;
    }
    for (const QByteArray &line : bytes->split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray name = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1).trimmed());
        if (name == "key")
            info.place = value;
        else if (name == "form")
            info.form = value.toInt();
    }
    return info;
}

bool writeInfo(const QString &folder, const StoreInfo &info)
{
    QByteArray text;
    if (!info.place.isEmpty())
        text += "key=" + info.place.toUtf8() + '\n';
    text += "form=" + QByteArray::number(info.form) + '\n';
    return AtomicFile::write(folder + '/' + EncryptedStore::InfoFile, text);
}

/** Runs a keychain job for at most two seconds; false when it did not answer in time. */
bool runKeychainJob(QKeychain::Job &job)
{
    // The callers keep the job on the stack, so it must not delete itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    job.start();
    // The job may finish within start(). Its quit() would then come before exec() and be lost, and
    // the loop would sit out the full two seconds.
    if (!finished)
        loop.exec();
    return finished;
}

// Reading and writing must use the same two names. If one changed, read() would answer Missing for
// an existing entry, and a store recorded as living in the keychain would get a new key and lose
// its items.
const QString KeychainService = QStringLiteral("ledgerwick");
const QString KeychainEntry = QStringLiteral("device-key");

std::unique_ptr<EncryptedStore> &appStore()
{
    static std::unique_ptr<EncryptedStore> store;
    return store;
}

} // namespace

// --- keychain and key file --------------------------------------------------------------------

Keychain::Read DesktopKeychain::read()
{
    // A keychain is asked only where a session bus exists, and never waited on for long.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsSet("LW_NO_KEYCHAIN"))
        return {};
    QKeychain::ReadPasswordJob job(KeychainService);
    job.setKey(KeychainEntry);
    if (!runKeychainJob(job)) {
        qCWarning(lcEncryptedStore) << "the keychain did not answer in time";
        return {};
    }
    // The one error that counts as an answer. On Missing, open() may make a new key and remove the
    // items, so each other error has to stay NoAnswer.
    if (job.error() == QKeychain::EntryNotFound)
        return {Answer::Missing, {}};
    if (job.error() != QKeychain::NoError) {
        qCWarning(lcEncryptedStore) << "the keychain failed:" << job.errorString();
        return {};
    }
    return {Answer::Found, job.binaryData()};
}

bool DesktopKeychain::write(const QByteArray &key)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsSet("LW_NO_KEYCHAIN"))
        return false;
    QKeychain::WritePasswordJob job(KeychainService);
    job.setKey(KeychainEntry);
    job.setBinaryData(key);
    return runKeychainJob(job) && job.error() == QKeychain::NoError;
}

// Splits failures in two: Missing lets callers make a new key, while Fault makes them leave
// everything as it is. Only a path at which nothing exists may therefore give Missing.
DeviceKey::Read DeviceKey::readFile(const QString &keyFile)
{
    const QByteArray path = QFile::encodeName(keyFile);
    struct stat st
    {
    };
    // lstat() looks at a link itself. A link whose target is gone passes here and fails in stat()
    // below, so it gives Fault and not Missing.
    if (::lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return {State::Missing, {}, QStringLiteral("there is no key file")};
        return {State::Fault, {},
            QStringLiteral("the key file cannot be looked at: ") + QString::fromLocal8Bit(strerror(errno))};
    }
    if (::stat(path.constData(), &st) != 0)
        return {State::Fault, {},
            QStringLiteral("the key file cannot be reached: ") + QString::fromLocal8Bit(strerror(errno))};
    if (!S_ISREG(st.st_mode))
        return {State::Fault, {}, QStringLiteral("the key file is not a plain file")};
    if (st.st_mode & (S_IRGRP | S_IROTH))
        return {State::Fault, {}, QStringLiteral("the key file is readable by others than its owner; refused")};
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {State::Fault, {},
            QStringLiteral("the key file cannot be read: ") + QString::fromLocal8Bit(strerror(errno))};
    // One byte more than a key, so that a longer file shows: 33 bytes read already mean a wrong
    // length.
    QByteArray key(EncryptedStore::KeySize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < key.size()) {
        const ssize_t n = ::read(fd, key.data() + got, size_t(key.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close() may change errno, so the reason is saved first.
            const int err = errno;
            ::close(fd);
            return {State::Fault, {},
                QStringLiteral("the key file cannot be read: ") + QString::fromLocal8Bit(strerror(err))};
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got != EncryptedStore::KeySize)
        return {State::Fault, {}, QStringLiteral("the key file has the wrong length")};
    key.truncate(got);
    return {State::Ok, key, {}};
}

bool DeviceKey::createFile(const QString &keyFile, const QByteArray &key)
{
    return AtomicFile::create(keyFile, key, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray DeviceKey::generate()
{
    sodiumReady();
    QByteArray k(EncryptedStore::KeySize, Qt::Uninitialized);
    randombytes_buf(k.data(), size_t(k.size()));
    return k;
}

QByteArray DeviceKey::fromFile(const QString &keyFile)
{
    Read r = readFile(keyFile);
    // A key is made only for Missing. If another process creates the file first, createFile()
    // fails and the second read picks up that process's key, so both use the same one.
    if (r.state == State::Missing) {
        const QByteArray k = generate();
        if (createFile(keyFile, k))
            return k;
        r = readFile(keyFile); // made meanwhile by someone else?
    }
    if (r.state != State::Ok)
        qCWarning(lcEncryptedStore).noquote() << r.problem;
    return r.key;
}

// --- the store --------------------------------------------------------------------------------

EncryptedStore::EncryptedStore(QString folder, QByteArray key) : m_folder(std::move(folder)), m_key(std::move(key))
{
    sodiumReady();
    // The emptied key makes isOpen() false, and returning before prepare() leaves the folder
    // untouched.
    if (m_key.size() != KeySize) {
        qCCritical(lcEncryptedStore) << "the store key has the wrong size; the store stays closed";
        m_key.clear();
        return;
    }
    prepare();
}

EncryptedStore::EncryptedStore(QString folder, Closed) : m_folder(std::move(folder))
{ }

EncryptedStore::~EncryptedStore()
{
    if (!m_key.isEmpty())
        sodium_memzero(m_key.data(), size_t(m_key.size()));
}

void EncryptedStore::prepare()
{
    if (!AtomicFile::makeFolder(m_folder))
        qCWarning(lcEncryptedStore) << "cannot make the store folder" << m_folder;
    AtomicFile::sweep(m_folder);
    // Temp files of the first form of writes (".<item>.XXXXXX"), which no running writer uses.
    static const QRegularExpression oldTemp(QStringLiteral("^\\.[0-9a-f]{64}\\.item\\.[A-Za-z0-9]{6}$"));
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (oldTemp.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    const StoreInfo info = readInfo(m_folder);
    // An info file that cannot be read leaves the form at 1: old items stay readable, while
    // convertOldItems() returns without changing them.
    m_acceptOldForm = info.form < CurrentForm;
    if (m_acceptOldForm)
        convertOldItems();
}

// Can be cut short and taken up again: each item is replaced whole, converted ones are skipped by
// their magic, and the form number is raised last, so the next start goes on with the rest.
void EncryptedStore::convertOldItems()
{
    StoreInfo info = readInfo(m_folder);
    if (!info.readable)
        return;
    int converted = 0, failed = 0;
    for (const QString &path : itemFiles(m_folder)) {
        const auto in = readWhole(path);
        if (!in || !in->startsWith(OldMagic))
            continue;
        const auto plain = openOld(*in, m_key);
        if (!plain) {
            qCWarning(lcEncryptedStore) << "an item in the first form does not open; left as it is"
                                        << QFileInfo(path).fileName();
            continue;
        }
        // The id comes from the file name, so from here on the value is bound to the name its file
        // has now.
        if (writeFile(path, idOfFile(QFileInfo(path).fileName()), *plain))
            ++converted;
        else
            ++failed;
    }
    if (converted)
        qCInfo(lcEncryptedStore) << "converted" << converted << "items to the current form";
    if (failed) {
        qCWarning(lcEncryptedStore) << failed << "items could not be converted; they are tried again at the next start";
        return;
    }
    info.form = CurrentForm;
    // The old form is refused only once the new number is on disk. From then on a file with the
    // old magic, which is not bound to its name, reads as absent.
    if (writeInfo(m_folder, info))
        m_acceptOldForm = false;
}

// Once a place is recorded or items exist, a new key is made only when each place asked has
// answered that it holds none, because making one removes the items. Silence or a fault never
// counts as such an answer.
std::unique_ptr<EncryptedStore> EncryptedStore::open(const QString &folder, const QString &keyFile, Keychain &keychain)
{
    sodiumReady();
    auto closed = [&](const QString &why) {
        qCWarning(lcEncryptedStore).noquote()
            << why + QStringLiteral("; the store stays closed for this run and keeps its items");
        return std::unique_ptr<EncryptedStore>(new EncryptedStore(folder, Closed {}));
    };
    if (!AtomicFile::makeFolder(folder))
        return closed(QStringLiteral("the store folder cannot be made"));
    StoreInfo info = readInfo(folder);
    if (!info.readable)
        return closed(QStringLiteral("the store's info cannot be read"));

    // The key is gone where it lives: a new one there, and the items no key can open any more go.
    // Nothing when the new key cannot be kept.
    auto renew = [&](const QString &place) -> std::unique_ptr<EncryptedStore> {
        const QByteArray key = DeviceKey::generate();
        const bool kept = place == PlaceKeychain ? keychain.write(key) : DeviceKey::createFile(keyFile, key);
        // Key first, then info, items last: when either write fails, no item has been deleted. The
        // form is the current one at once, since no old item will be left to convert.
        if (!kept || !writeInfo(folder, {place, CurrentForm, true}))
            return nullptr;
        const QStringList items = itemFiles(folder);
        for (const QString &path : items)
            QFile::remove(path);
        if (!items.isEmpty())
            qCWarning(lcEncryptedStore) << "the device key is gone; made a new one and removed" << items.size()
                                        << "items it cannot open";
        AtomicFile::syncFolder(folder);
        return std::make_unique<EncryptedStore>(folder, key);
    };
    // Callers pass a fallback only where the key file is known to be missing. Without one, a
    // failed renewal closes the store.
    auto renewOrClose = [&](const QString &place, const QString &fallback = {}) {
        if (auto store = renew(place))
            return store;
        if (!fallback.isEmpty())
            if (auto store = renew(fallback))
                return store;
        return closed(QStringLiteral("a new device key cannot be kept"));
    };
    // Reached only while the place is undecided. The form goes back as it was read, so the
    // constructor still converts old items.
    auto adopt = [&](const QString &place, const QByteArray &key) {
        if (info.place != place) {
            info.place = place;
            if (!writeInfo(folder, info))
                qCWarning(lcEncryptedStore)
                    << "the store's info cannot be written; the key is looked for again next time";
        }
        return std::make_unique<EncryptedStore>(folder, key);
    };

    if (info.place == PlaceFile) {
        const DeviceKey::Read r = DeviceKey::readFile(keyFile);
        if (r.state == DeviceKey::State::Ok)
            return std::make_unique<EncryptedStore>(folder, r.key);
        if (r.state == DeviceKey::State::Missing)
            return renewOrClose(PlaceFile);
        return closed(r.problem);
    }
    if (info.place == PlaceKeychain) {
        const Keychain::Read r = keychain.read();
        if (r.answer == Keychain::Answer::Found && r.key.size() == KeySize)
            return std::make_unique<EncryptedStore>(folder, r.key);
        if (r.answer == Keychain::Answer::Found)
            return closed(QStringLiteral("the keychain's device key has the wrong length"));
        // No fallback here: if the keychain does not take the new key, the store closes with its
        // items kept, and the next start can try again.
        if (r.answer == Keychain::Answer::Missing)
            return renewOrClose(PlaceKeychain);
        return closed(QStringLiteral("the keychain holding the device key does not answer"));
    }

    // Not decided yet: a first start, or a store from before the place was recorded. Its items tell
    // which of the keys there are is theirs.
    const DeviceKey::Read file = DeviceKey::readFile(keyFile);
    const Keychain::Read chain = keychain.read();
    QList<std::pair<QString, QByteArray>> keys;
    if (chain.answer == Keychain::Answer::Found && chain.key.size() == KeySize)
        keys.append({PlaceKeychain, chain.key});
    if (file.state == DeviceKey::State::Ok)
        keys.append({PlaceFile, file.key});
    // True when a place may hold a key that was not seen. With items present no new key may be
    // made then, as that unseen key could open them.
    const bool unsure = chain.answer == Keychain::Answer::NoAnswer || file.state == DeviceKey::State::Fault
        || (chain.answer == Keychain::Answer::Found && chain.key.size() != KeySize);
    const QStringList items = itemFiles(folder);
    if (items.isEmpty()) {
        if (!keys.isEmpty())
            return adopt(keys.first().first, keys.first().second);
        // A fresh store: the keychain where one answers, else a key file.
        if (chain.answer == Keychain::Answer::Missing)
            return renewOrClose(PlaceKeychain, file.state == DeviceKey::State::Missing ? PlaceFile : QString());
        // A silent keychain does not hold up a fresh store: there are no items to lose, and the
        // file is recorded as the place.
        if (file.state == DeviceKey::State::Missing && chain.answer == Keychain::Answer::NoAnswer)
            return renewOrClose(PlaceFile);
        return closed(file.state == DeviceKey::State::Fault
                ? file.problem
                : QStringLiteral("the keychain's device key has the wrong length"));
    }
    // One item that opens is proof enough. If the keychain's key opens none of three items and the
    // file's key opens the second, the place becomes the file and the third is not tried with it.
    for (const auto &[place, key] : std::as_const(keys)) {
        for (const QString &path : items) {
            const auto in = readWhole(path);
            if (in && (openCurrent(*in, idOfFile(QFileInfo(path).fileName()), key) || openOld(*in, key)))
                return adopt(place, key);
        }
    }
    if (unsure)
        return closed(
            file.state == DeviceKey::State::Fault ? file.problem : QStringLiteral("the keychain does not answer"));
    // No key and nothing unsure means that both places answered Missing, so no key is left for
    // these items and renewing removes them.
    if (keys.isEmpty())
        return renewOrClose(PlaceKeychain, PlaceFile);
    qCWarning(lcEncryptedStore) << "no item opens with the device key; they are left and read as absent";
    return adopt(keys.first().first, keys.first().second);
}

// The reference holds only until the next setApp(), which destroys the store it replaces; the
// closed store is a static and stays.
EncryptedStore &EncryptedStore::app()
{
    if (auto &store = appStore())
        return *store;
    static EncryptedStore closed(QString(), Closed {});
    static bool told = false;
    if (!std::exchange(told, true))
        qCWarning(lcEncryptedStore) << "no store is open yet; nothing is read or kept";
    return closed;
}

bool EncryptedStore::hasApp()
{
    return appStore() != nullptr;
}

void EncryptedStore::setApp(QString folder, QByteArray key)
{
    appStore() = std::make_unique<EncryptedStore>(std::move(folder), std::move(key));
}

void EncryptedStore::setApp(std::unique_ptr<EncryptedStore> store)
{
    appStore() = std::move(store);
}

QString EncryptedStore::fileFor(const QString &key) const
{
    return m_folder + '/' + idFor(key).toHex() + ItemSuffix;
}

bool EncryptedStore::writeFile(const QString &path, const QByteArray &id, const QByteArray &value) const
{
    const QByteArray ad = Magic + id;
    QByteArray out(Magic.size() + NonceSize + value.size() + TagSize, Qt::Uninitialized);
    memcpy(out.data(), Magic.constData(), size_t(Magic.size()));
    auto *nonce = reinterpret_cast<unsigned char *>(out.data() + Magic.size());
    // Drawn anew for each write, even of an unchanged value: a nonce used twice under one key
    // would reveal how the two values relate.
    randombytes_buf(nonce, size_t(NonceSize));
    unsigned long long cipherLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + NonceSize, &cipherLen, uc(value),
        (unsigned long long)value.size(), uc(ad), (unsigned long long)ad.size(), nullptr, nonce, uc(m_key));
    return AtomicFile::write(path, out);
}

bool EncryptedStore::setItem(const QString &key, const QByteArray &value)
{
    if (!isOpen()) {
        qCWarning(lcEncryptedStore) << "cannot store an item: the store is closed for this run";
        return false;
    }
    if (!writeFile(fileFor(key), idFor(key), value)) {
        qCWarning(lcEncryptedStore) << "could not write an item";
        return false;
    }
    return true;
}

std::optional<QByteArray> EncryptedStore::getItem(const QString &key) const
{
    if (!isOpen())
        return std::nullopt;
    const QString path = fileFor(key);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    const auto in = readWhole(path);
    if (!in) {
        qCWarning(lcEncryptedStore) << "could not read item" << name;
        return std::nullopt;
    }
    // While old items are accepted, the magic chooses the form. Afterwards a file with the old
    // magic goes to openCurrent(), which turns it down by its first bytes.
    if (m_acceptOldForm && in->startsWith(OldMagic)) {
        // The test is on the optional and not on its content, so a stored empty value is returned
        // and not taken for absent.
        if (auto plain = openOld(*in, m_key))
            return plain;
    } else if (auto plain = openCurrent(*in, idFor(key), m_key)) {
        return plain;
    }
    // Kept: it may be damaged, moved here from another name, or another store's; a write replaces it.
    qCWarning(lcEncryptedStore) << "item" << name << "does not open as this item of this store; read as absent";
    return std::nullopt;
}

void EncryptedStore::removeItem(const QString &key)
{
    if (!isOpen()) {
        qCWarning(lcEncryptedStore) << "cannot remove an item: the store is closed for this run";
        return;
    }
    QFile::remove(fileFor(key));
}

} // namespace platform

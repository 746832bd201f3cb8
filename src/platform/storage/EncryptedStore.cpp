#include "EncryptedStore.h"

#include "AtomicFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <memory>

namespace platform {

Q_LOGGING_CATEGORY(lcEncryptedStore, "platform.EncryptedStore")

namespace {

const QByteArray Magic = QByteArrayLiteral("LWE1");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

/** Runs a keychain job for at most two seconds; false when it did not answer in time. */
bool runKeychainJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    return finished;
}

std::unique_ptr<EncryptedStore> &appStore()
{
    static std::unique_ptr<EncryptedStore> store;
    return store;
}

} // namespace

EncryptedStore::EncryptedStore(QString folder, QByteArray key) : m_folder(std::move(folder)), m_key(std::move(key))
{
    sodiumReady();
    if (m_key.size() != KeySize)
        qCCritical(lcEncryptedStore) << "the store key has the wrong size; nothing will be readable";
}

EncryptedStore &EncryptedStore::app()
{
    auto &store = appStore();
    if (!store) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        store = std::make_unique<EncryptedStore>(base + "/secure",
                                                 DeviceKey::obtain(base + "/device.key"));
    }
    return *store;
}

void EncryptedStore::setApp(QString folder, QByteArray key)
{
    appStore() = std::make_unique<EncryptedStore>(std::move(folder), std::move(key));
}

QString EncryptedStore::fileFor(const QString &key) const
{
    // A hash, so no key name is on disk; not keyed by the device key, so items a new key cannot
    // open are still found and discarded.
    unsigned char hash[32];
    const QByteArray k = "ledgerwick.store.item:" + key.toUtf8();
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(k.constData()), size_t(k.size()),
                       nullptr, 0);
    return m_folder + '/' + QByteArray(reinterpret_cast<const char *>(hash), sizeof hash).toHex() + ".item";
}

bool EncryptedStore::setItem(const QString &key, const QByteArray &value)
{
    if (m_key.size() != KeySize)
        return false;
    QByteArray out(Magic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + value.size(), Qt::Uninitialized);
    memcpy(out.data(), Magic.constData(), size_t(Magic.size()));
    auto *nonce = reinterpret_cast<unsigned char *>(out.data() + Magic.size());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    auto *cipher = nonce + crypto_secretbox_NONCEBYTES;
    crypto_secretbox_easy(cipher, reinterpret_cast<const unsigned char *>(value.constData()),
                          (unsigned long long)value.size(), nonce,
                          reinterpret_cast<const unsigned char *>(m_key.constData()));
    if (!AtomicFile::write(fileFor(key), out)) {
        qCWarning(lcEncryptedStore) << "could not write an item";
        return false;
    }
    return true;
}

std::optional<QByteArray> EncryptedStore::getItem(const QString &key) const
{
    const QString path = fileFor(key);
    QFile f(path);
    if (!f.exists() || m_key.size() != KeySize)
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcEncryptedStore) << "could not open item" << QFileInfo(path).fileName();
        return std::nullopt;
    }
    const QByteArray in = f.readAll();
    f.close();
    const qsizetype header = Magic.size() + crypto_secretbox_NONCEBYTES;
    if (in.size() < header + qsizetype(crypto_secretbox_MACBYTES) || !in.startsWith(Magic)) {
        qCWarning(lcEncryptedStore) << "discarding damaged item" << QFileInfo(path).fileName();
        QFile::remove(path);
        return std::nullopt;
    }
    const auto *nonce = reinterpret_cast<const unsigned char *>(in.constData() + Magic.size());
    const auto *cipher = nonce + crypto_secretbox_NONCEBYTES;
    const qsizetype cipherLen = in.size() - header;
    QByteArray plain(cipherLen - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), cipher,
                                   (unsigned long long)cipherLen, nonce,
                                   reinterpret_cast<const unsigned char *>(m_key.constData())) != 0) {
        qCWarning(lcEncryptedStore) << "discarding item that does not open with this key" << QFileInfo(path).fileName();
        QFile::remove(path);
        return std::nullopt;
    }
    return plain;
}

void EncryptedStore::removeItem(const QString &key)
{
    QFile::remove(fileFor(key));
}

QByteArray DeviceKey::fromFile(const QString &keyFile)
{
    sodiumReady();
    QFile f(keyFile);
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (k.size() == EncryptedStore::KeySize)
            return k;
        qCWarning(lcEncryptedStore) << "the device key file is damaged; making a new key";
    }
    QByteArray k(EncryptedStore::KeySize, Qt::Uninitialized);
    randombytes_buf(k.data(), size_t(k.size()));
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    // Created owner-only before any byte is written.
    if (!AtomicFile::write(keyFile, k, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCWarning(lcEncryptedStore) << "could not keep the device key; items will not outlive this run";
    return k;
}

QByteArray DeviceKey::obtain(const QString &keyFile)
{
    sodiumReady();
    // A keychain is asked only where a session bus exists, and never waited on for long.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsSet("LW_NO_KEYCHAIN"))
        return fromFile(keyFile);

    const QString service = QStringLiteral("ledgerwick");
    const QString entry = QStringLiteral("device-key");
    QKeychain::ReadPasswordJob read(service);
    read.setKey(entry);
    if (!runKeychainJob(read)
        || (read.error() != QKeychain::NoError && read.error() != QKeychain::EntryNotFound))
        return fromFile(keyFile);
    if (read.error() == QKeychain::NoError && read.binaryData().size() == EncryptedStore::KeySize)
        return read.binaryData();

    QByteArray key(EncryptedStore::KeySize, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    QKeychain::WritePasswordJob write(service);
    write.setKey(entry);
    write.setBinaryData(key);
    if (!runKeychainJob(write) || write.error() != QKeychain::NoError)
        return fromFile(keyFile);
    return key;
}

} // namespace platform

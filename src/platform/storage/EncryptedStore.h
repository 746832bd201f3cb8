#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcEncryptedStore)

/** Where a device key may live besides a file: the desktop keychain, or a stand-in in tests. */
class Keychain
{
public:
    enum class Answer {
        Found, // an entry, with its bytes
        Missing, // the keychain answered: there is no entry
        NoAnswer, // absent, too slow or failing: nothing is known
    };
    struct Read
    {
        Answer answer = Answer::NoAnswer;
        QByteArray key;
    };
    virtual ~Keychain() = default;
    virtual Read read() = 0;
    /** Stores a new entry; only called after read() answered Missing. */
    virtual bool write(const QByteArray &key) = 0;
};

/** The session's keychain; no answer without a session bus, with LW_NO_KEYCHAIN, or after two seconds. */
class DesktopKeychain : public Keychain
{
public:
    Read read() override;
    bool write(const QByteArray &key) override;
};

/** The device key file: made once, owner-only, never replaced. */
class DeviceKey
{
public:
    enum class State {
        Ok,
        Missing, // no file at all: the key is gone
        Fault, // a file (or something) is there but gives no usable key
    };
    struct Read
    {
        State state = State::Fault;
        QByteArray key;
        QString problem;
    };
    static Read readFile(const QString &keyFile);
    /** Writes a new key file owner-only and synced; fails, keeping it, where a file already exists. */
    static bool createFile(const QString &keyFile, const QByteArray &key);
    static QByteArray generate();
    /** The key of the file, made when there is none; empty when an existing file cannot be used. */
    static QByteArray fromFile(const QString &keyFile);
};

/**
 * Key-value items kept encrypted on disk: one file per item, named by a hash of the key, holding a
 * fresh nonce and the AEAD ciphertext of the value bound to that name, so a file moved onto another
 * name does not open. Neither values nor key names are on disk.
 *
 * A store is open (it has its key) or closed for the run: closed, reads give nothing, writes fail
 * and no item is touched. Beside the items, `store.info` records where the device key lives and
 * the item form, so a keychain that does not answer once never makes the store change keys.
 */
class EncryptedStore
{
public:
    static constexpr int KeySize = 32;
    static constexpr const char *InfoFile = "store.info";

    /** An open store in `folder` with a key given by the caller (tests, tools); `key` must be KeySize bytes. */
    EncryptedStore(QString folder, QByteArray key);
    ~EncryptedStore();

    /**
     * The store in `folder` with the device key: from the keychain or from `keyFile`, where the
     * store's info says it lives (decided at the first start). A key that exists but cannot be read
     * leaves the store closed; only a key that is gone is made again, and the items it cannot open
     * are removed.
     */
    static std::unique_ptr<EncryptedStore> open(const QString &folder, const QString &keyFile, Keychain &keychain);

    /**
     * The app's store, the one the application context opened (or a test put in place); until
     * there is one, a closed store: reads give nothing and writes fail.
     */
    static EncryptedStore &app();
    static bool hasApp();
    /** Replaces the app's store, e.g. with an injected key in tests. */
    static void setApp(QString folder, QByteArray key);
    static void setApp(std::unique_ptr<EncryptedStore> store);

    bool isOpen() const { return m_key.size() == KeySize; }

    bool setItem(const QString &key, const QByteArray &value);
    /** The value, or nothing when absent, closed, damaged or not this item's (all but absent logged). */
    std::optional<QByteArray> getItem(const QString &key) const;
    void removeItem(const QString &key);

    QString folder() const { return m_folder; }
    QString fileFor(const QString &key) const;

private:
    struct Closed
    {
    };
    EncryptedStore(QString folder, Closed);
    void prepare();
    void convertOldItems();
    std::optional<QByteArray> openFile(const QString &path, const QByteArray &id) const;
    bool writeFile(const QString &path, const QByteArray &id, const QByteArray &value) const;

    QString m_folder;
    QByteArray m_key;
    bool m_acceptOldForm = false;
};

} // namespace platform

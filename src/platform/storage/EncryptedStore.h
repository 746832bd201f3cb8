#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcEncryptedStore)

/**
 * Key-value items kept encrypted on disk: one file per item, named by a keyed hash of the key,
 * holding a fresh nonce and the secretbox of the value. Neither values nor key names are on disk.
 */
class EncryptedStore
{
public:
    static constexpr int KeySize = 32;

    /** `key` must be KeySize bytes; items live in `folder`. */
    EncryptedStore(QString folder, QByteArray key);

    /** The app's store: its folder and the device key (keychain, else an owner-only key file). */
    static EncryptedStore &app();
    /** Replaces the app's store, e.g. with an injected key in tests. */
    static void setApp(QString folder, QByteArray key);

    bool setItem(const QString &key, const QByteArray &value);
    /** The value, or nothing when absent; a damaged item or a wrong key is discarded and logged. */
    std::optional<QByteArray> getItem(const QString &key) const;
    void removeItem(const QString &key);

    QString folder() const { return m_folder; }
    QString fileFor(const QString &key) const;

private:
    QString m_folder;
    QByteArray m_key;
};

/** The device key: read from the keychain where one answers, else from an owner-only file. */
class DeviceKey
{
public:
    static QByteArray obtain(const QString &keyFile);
    /** The key file path alone, never the keychain; for tools and tests. */
    static QByteArray fromFile(const QString &keyFile);
};

} // namespace platform

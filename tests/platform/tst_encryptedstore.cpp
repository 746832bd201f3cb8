#include "TestSupport.h"

#include "platform/storage/EncryptedStore.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>

using platform::EncryptedStore;

class TestEncryptedStore : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    const QByteArray key = QByteArray(32, '\x11');

private slots:
    void roundTripAndReplace()
    {
        EncryptedStore store(dir.path() + "/a", key);
        QVERIFY(!store.getItem("locale"));
        QVERIFY(store.setItem("locale", "en_US"));
        QCOMPARE(*store.getItem("locale"), QByteArray("en_US"));
        QVERIFY(store.setItem("locale", "de_DE"));
        QCOMPARE(*store.getItem("locale"), QByteArray("de_DE"));
        QVERIFY(store.setItem("empty", QByteArray("")));
        QCOMPARE(store.getItem("empty")->size(), 0);
        // Survives a new store object over the same folder and key (a restart).
        EncryptedStore again(dir.path() + "/a", key);
        QCOMPARE(*again.getItem("locale"), QByteArray("de_DE"));
    }

    void wrongKeyOrDamageReadsAsAbsentAndDiscards_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("wrong key") << 0;
        QTest::newRow("flipped byte") << 1;
        QTest::newRow("truncated") << 2;
        QTest::newRow("not an item") << 3;
    }
    void wrongKeyOrDamageReadsAsAbsentAndDiscards()
    {
        QFETCH(int, damage);
        const QString folder = dir.path() + "/d" + QString::number(damage);
        EncryptedStore store(folder, key);
        store.setItem("ACCESS_TOKEN", "secret-token-value");
        const QString file = store.fileFor("ACCESS_TOKEN");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        if (damage == 1)
            bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x40);
        else if (damage == 2)
            bytes.truncate(10);
        else if (damage == 3)
            bytes = "plain words";
        f.resize(0);
        f.write(bytes);
        f.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("discarding .*"));
        if (damage == 0) {
            EncryptedStore other(folder, QByteArray(32, '\x22'));
            QVERIFY(!other.getItem("ACCESS_TOKEN"));
        } else {
            QVERIFY(!store.getItem("ACCESS_TOKEN"));
        }
        QVERIFY(!QFile::exists(file));
    }

    void noPlaintextOnDisk()
    {
        const QString folder = dir.path() + "/scan";
        EncryptedStore store(folder, key);
        const QStringList keys{"ACCESS_TOKEN", "autosignin", "storeKPI_42"};
        const QByteArray value = "plaintext-canary-7f3a";
        for (const QString &k : keys)
            store.setItem(k, value);
        int files = 0;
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
                QVERIFY2(!path.contains(k), qPrintable(path));
            }
        }
        QCOMPARE(files, keys.size());
    }

    void keyFileIsOwnerOnlyAndStable()
    {
        const QString file = dir.path() + "/keys/device.key";
        const QByteArray k1 = platform::DeviceKey::fromFile(file);
        QCOMPARE(k1.size(), EncryptedStore::KeySize);
        QCOMPARE(QFile::permissions(file) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        QCOMPARE(platform::DeviceKey::fromFile(file), k1);
    }
};

LW_TEST_MAIN(TestEncryptedStore)
#include "tst_encryptedstore.moc"

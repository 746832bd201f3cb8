/*
 * Writes values through EncryptedLocalStorageHelper and reads them back, by plain key and by name
 * with id. The helper's methods are static and work on one store for the whole application, so the
 * tests share it and use different keys to stay out of each other's way. A missing or unreadable
 * item comes back as an invalid QVariant, a missing entry by name and id as an empty map. A list
 * of locations is stored as objects and searched by location id.
 */
#include "TestSupport.h"

#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/valueObjects/LocationVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/EncryptedStore.h"

#include <QApplication>

using ledgerwick::EncryptedLocalStorageHelper;
using H = EncryptedLocalStorageHelper;

class TestEncryptedLocalStorageHelper : public QObject
{
    Q_OBJECT
private slots:
    void valuesKeepTheirKind_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("false is not null") << "autosignin" << QVariant(false);
        QTest::newRow("text") << "locale" << QVariant(QStringLiteral("fr_FR"));
        QTest::newRow("record") << "appVersion" << QVariant(QVariantMap {{"appVersion", "1.4.0"}});
        // The list is indexed by id, so the empty place at index 0 has to survive, or "c1" and
        // "c2" would move to another id.
        QTest::newRow("array by id") << "linkedContacts"
                                     << QVariant(
                                            QVariantList {QVariant::fromValue(nullptr), QVariantList {"c1", "c2"}});
    }
    void valuesKeepTheirKind()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        H::setValue(key, value);
        QCOMPARE(H::getValue(key), value);
    }

    void neverWrittenIsAbsent()
    {
        // An invalid QVariant tells "never stored" apart from a stored false, which the rows above
        // read back as a valid value.
        QVERIFY(!H::getValue(QStringLiteral("never-written")).isValid());
        QVERIFY(H::getValueByNameId(QStringLiteral("storeKPI"), QStringLiteral("nope")).isEmpty());
    }

    void perLocationEntry()
    {
        // Without a time argument the entry is stamped with the current time. The millisecond on
        // either side allows for rounding when the time is stored.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        H::setValueByNameId(QStringLiteral("storeKPI"), QStringLiteral("42"), QVariantList {1, 2, 3});
        const QVariantMap entry = H::getValueByNameId(QStringLiteral("storeKPI"), QStringLiteral("42"));
        QCOMPARE(entry.value("data"), QVariant(QVariantList {1, 2, 3}));
        const QDateTime t = entry.value("updateTime").toDateTime();
        QVERIFY(t >= before && t <= QDateTime::currentDateTime().addMSecs(1));
        QVERIFY(H::getValueByNameId(QStringLiteral("storeKPI"), QStringLiteral("43")).isEmpty());

        // A time passed by the caller is kept as given and not replaced by the current one.
        const QDateTime given(QDate(2025, 12, 1), QTime(8, 15));
        H::setValueByNameId(QStringLiteral("fuelKPI"), QStringLiteral("42"), QStringLiteral("x"), given);
        QCOMPARE(H::getValueByNameId(QStringLiteral("fuelKPI"), QStringLiteral("42")).value("updateTime").toDateTime(),
            given);
        // The entry's key is the name, "_" and the id.
        QVERIFY(H::getValue(QStringLiteral("fuelKPI_42")).isValid());
    }

    void damagedItemReadsAsAbsent()
    {
        // Store a good item first, so that a valid true would come back if the damage to its file
        // went unnoticed.
        H::setValue(QStringLiteral("dontShowStartGuide"), true);
        const QString file = platform::EncryptedStore::app().fileFor(QStringLiteral("dontShowStartGuide"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("LWE1 broken beyond repair, far too short for a nonce and a tag");
        // Closing writes the buffered bytes to disk; before that the helper could still find an
        // empty file.
        f.close();
        // Must come before the read. It also demands the warning: the test fails if no matching
        // message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*does not open as this item of this store.*"));
        QVERIFY(!H::getValue(QStringLiteral("dontShowStartGuide")).isValid());
    }

    void locationById()
    {
        platform::ListCollection list;
        for (const char *id : {"10", "20"}) {
            // The list is the parent, so these objects are destroyed with it at the end of the
            // test.
            auto *vo = new ledgerwick::LocationVO(&list);
            vo->setId(QString::fromLatin1(id));
            vo->setDescription(QStringLiteral("Store ") + QString::fromLatin1(id));
            list.addItem(QVariant::fromValue<QObject *>(vo));
        }
        // getLocationById is given just the location's id, so the list has to lie in the entry it
        // searches, name "locations" and id "0".
        H::setValueByNameId(QStringLiteral("locations"), QStringLiteral("0"), QVariant::fromValue<QObject *>(&list));
        // The caller owns the location it receives, hence the unique_ptr; an id that is not in the
        // list gives null.
        std::unique_ptr<ledgerwick::LocationVO> found(H::getLocationById(QStringLiteral("20")));
        QVERIFY(found);
        QCOMPARE(found->description(), QStringLiteral("Store 20"));
        QVERIFY(!H::getLocationById(QStringLiteral("30")));
    }
};

LW_TEST_MAIN(TestEncryptedLocalStorageHelper)
#include "tst_encryptedlocalstoragehelper.moc"

/*
 * Checks Base64 encoding and decoding against fixed rows and against Qt's own encoder. Qt Test
 * pairs a slot with the _data slot of the same name and runs it once per row, fetching columns by
 * name. The decode rows demand a lenient reader: padding may be absent, and the first character
 * that cannot continue the data ends it without losing the bytes before it.
 */
#include "TestSupport.h"
#include "app/utils/Base64.h"

#include <QRandomGenerator>

using ledgerwick::Base64;

class TestBase64 : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        // A bare string literal streams into a row as a QString, so values for a QByteArray column
        // have to be wrapped explicitly.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three bytes") << QByteArray("abc") << "YWJj";
        QTest::newRow("two bytes pad one") << QByteArray("ab") << "YWI=";
        QTest::newRow("one byte pad two") << QByteArray("a") << "YQ==";
        QTest::newRow("empty") << QByteArray() << "";
        // The 24 bits split into the values 62, 63, 62, 63, the last two places of the alphabet.
        QTest::newRow("high bits use + and /") << QByteArray("\xfb\xff\xbf", 3) << "+/+/";
        QTest::newRow("zeros") << QByteArray(4, '\0') << "AAAAAA==";
        QTest::newRow("UTF-8 text") << QStringLiteral("Crème").toUtf8() << "Q3LDqG1l";
    }
    void encode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(Base64::encode(bytes), expected);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("full group") << "YWJj" << QByteArray("abc");
        QTest::newRow("one pad") << "YWI=" << QByteArray("ab");
        QTest::newRow("two pads") << "YQ==" << QByteArray("a");
        // Two characters carry 12 bits: eight make the byte "a" and the other four are dropped.
        QTest::newRow("missing pads") << "YQ" << QByteArray("a");
        QTest::newRow("missing one pad") << "YWI" << QByteArray("ab");
        QTest::newRow("line break ends it") << "YWJj\nZGVm" << QByteArray("abc");
        QTest::newRow("blank ends it") << "YWJj ZGVm" << QByteArray("abc");
        QTest::newRow("url-safe char ends it") << "YWJj-_8" << QByteArray("abc");
        QTest::newRow("pad in first place") << "YWJj=ZGV" << QByteArray("abc");
        QTest::newRow("pad in second place") << "YWJjZ=GV" << QByteArray("abc");
        QTest::newRow("pad in third place ends data") << "YWI=ZGVm" << QByteArray("ab");
        // One character carries six bits, too few for a byte, so the leftover Z adds nothing.
        QTest::newRow("single leftover char") << "YWJjZ" << QByteArray("abc");
        QTest::newRow("non-ASCII ends it") << "YWJjé" << QByteArray("abc");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("null") << QString() << QByteArray();
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(Base64::decode(text), expected);
    }

    void roundTripAnyLength()
    {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator rng(42);
        for (int n = 0; n < 64; ++n) {
            QByteArray bytes(n, Qt::Uninitialized);
            for (auto &b : bytes)
                b = char(rng.bounded(256));
            const QString text = Base64::encode(bytes);
            // A started group of three bytes counts as a full one: n = 4 gives (4 + 2) / 3 = 2
            // groups, so 8 characters.
            QCOMPARE(text.size(), 4 * ((n + 2) / 3));
            QCOMPARE(text, QString::fromLatin1(bytes.toBase64()));
            QCOMPARE(Base64::decode(text), bytes);
        }
    }
};

LW_TEST_MAIN(TestBase64)
#include "tst_base64.moc"

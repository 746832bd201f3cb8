#include "TestSupport.h"

#include "brenlo/model/storage/FS.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

using brenlo::FS;

class TestFS : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.path() + '/' + name; }

private slots:
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << "locations";
        QTest::newRow("non-ascii") << "Zoë's Café – 油站 ✓";
        QTest::newRow("empty") << "";
    }
    void textRoundTrip()
    {
        QFETCH(QString, text);
        const QString file = path("veskmobile/sub/text.txt");
        QVERIFY(FS::writeString(file, text));
        const auto back = FS::readString(file);
        QVERIFY(back.has_value());
        QVERIFY(!back->isNull());
        QCOMPARE(*back, text);
        const auto raw = FS::readBytes(file);
        QVERIFY(!raw->startsWith("\xEF\xBB\xBF")); // no byte-order mark
    }

    void absentThings()
    {
        QVERIFY(!FS::readString(path("missing")).has_value());
        QDir().mkpath(path("folder"));
        QVERIFY(!FS::readBytes(path("folder")).has_value());
        QVERIFY(!FS::readObject(path("missing")).isValid());
    }

    void nullBytesDeleteTheFile()
    {
        const QString file = path("gone.bin");
        FS::writeBytes(file, "x");
        QVERIFY(QFile::exists(file));
        FS::writeBytes(file, QByteArray());
        QVERIFY(!QFile::exists(file));
    }

    void objectRoundTripAndDamage()
    {
        const QString file = path("tags.bin");
        const QVariant value = QVariantMap {{"tags", QVariantList {"a", "b"}}, {"n", 3}};
        QVERIFY(FS::writeObject(file, value));
        QCOMPARE(FS::readObject(file), value);
        FS::writeBytes(file, "not serialized");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(!FS::readObject(file).isValid());
    }

    void failedWriteKeepsThePreviousContent()
    {
        const QString file = path("keep.txt");
        QVERIFY(FS::writeString(file, "old content"));
        // The process may not grow any file past 1 KiB: the big write fails midway.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not write .*"));
        const bool ok = FS::writeBytes(file, QByteArray(64 * 1024, 'n'));
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!ok);
        QCOMPARE(*FS::readString(file), QStringLiteral("old content"));
        // No temp file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("keep").size(), 1);
    }

    void copyInto()
    {
        FS::writeString(path("src/a.txt"), "a");
        FS::writeString(path("src/deep/b.txt"), "b");
        QDir().mkpath(path("src/empty"));
        FS::writeString(path("dst/a.txt"), "old");
        FS::copyInto(path("src"), path("dst"));
        QCOMPARE(*FS::readString(path("dst/a.txt")), QStringLiteral("a"));
        QCOMPARE(*FS::readString(path("dst/deep/b.txt")), QStringLiteral("b"));
        QVERIFY(QDir(path("dst/empty")).exists());
        FS::copyInto(path("src"), path("dst2"), false);
        QVERIFY(!QDir(path("dst2/empty")).exists());
    }
};

LW_TEST_MAIN(TestFS)
#include "tst_fs.moc"

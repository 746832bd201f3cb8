/*
 * Exercises whole-file writes on a real temporary folder: replacing, creating only once, and
 * clearing temp files whose writer has ended. Helpers forge such leftovers by putting a chosen
 * process id into the name, and a folder listing then shows what survived. The slots share one
 * temporary directory, so they use separate subfolders or file names.
 */
#include "TestSupport.h"

#include "brenlo/model/storage/FS.h"
#include "platform/storage/AtomicFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

using platform::AtomicFile;

namespace {

/** The id of a process that has ended. */
qint64 endedPid()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return -1;
    // The id has to be read while QProcess still counts the child as running, because processId()
    // gives 0 once it has finished.
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

QString tempOf(const QString &name, qint64 pid)
{
    // The name is a dot, the target's name, the writer's process id, a twelve-digit tag and .tmp,
    // for example .a.item.4242.0123456789ab.tmp for process 4242.
    return '.' + name + '.' + QString::number(pid) + ".0123456789ab.tmp";
}

void touch(const QString &path, const QByteArray &bytes = "partial")
{
    QFile f(path);
    // A failing QVERIFY here returns only from this helper, and the calling slot carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList entries(const QString &folder)
{
    // Temp names begin with a dot, so without QDir::Hidden a leftover would go unnoticed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void writeReplacesWholeAndLeavesNoTemp()
    {
        const QString file = dir.path() + "/new/deeper/a.bin";
        QVERIFY(AtomicFile::write(file, "first"));
        QVERIFY(AtomicFile::write(file, "second"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("second"));
        QCOMPARE(entries(dir.path() + "/new/deeper"), QStringList {"a.bin"});
        // The mask keeps only the group and other read bits, and none of them may be set.
        QCOMPARE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void createNeverReplaces()
    {
        const QString file = dir.path() + "/once.key";
        QVERIFY(AtomicFile::create(file, "one", QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(!AtomicFile::create(file, "two", QFile::ReadOwner | QFile::WriteOwner));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("one"));
        // Only files are listed, so subfolders made by other slots do not disturb this check.
        QCOMPARE(entries(dir.path()), QStringList {"once.key"});
    }

    // Only temp files of ended processes go; running writers and other files are left alone.
    void sweepRemovesTempsOfEndedWriters()
    {
        const QString folder = dir.path() + "/sweep";
        QVERIFY(QDir().mkpath(folder));
        const qint64 dead = endedPid();
        QVERIFY(dead > 0);
        const QString ended = tempOf("a.item", dead);
        const QString mine = tempOf("b.item", QCoreApplication::applicationPid());
        // Process 1 runs as long as the system does, so it stands for a live writer other than
        // this test.
        const QString running = tempOf("c.item", 1);
        // These are near misses: no process id, no temp ending, and a full temp name that lacks
        // the leading dot.
        const QStringList kept {".hidden.tmp", "a.item", "notes." + QString::number(dead) + ".0123456789ab.tmp"};
        for (const QString &name : QStringList {ended, mine, running} + kept)
            touch(folder + '/' + name);
        QCOMPARE(AtomicFile::sweep(folder), 1);
        QVERIFY(!QFile::exists(folder + '/' + ended));
        for (const QString &name : QStringList {mine, running} + kept)
            QVERIFY2(QFile::exists(folder + '/' + name), qPrintable(name));
    }

    void fsSweepsAFolderTheFirstTimeItLooks()
    {
        const QString folder = dir.path() + "/fs";
        QVERIFY(QDir().mkpath(folder));
        const qint64 dead = endedPid();
        touch(folder + '/' + tempOf("list.bin", dead));
        // The read finds no list.bin, yet this first look at the folder clears the leftover.
        QVERIFY(!brenlo::FS::readBytes(folder + "/list.bin"));
        QCOMPARE(entries(folder), QStringList());
        // Later looks in the same run do not list the folder again.
        touch(folder + '/' + tempOf("list.bin", dead));
        QVERIFY(brenlo::FS::writeString(folder + "/list.bin", "rows"));
        // The two entries are list.bin and the second leftover, which shows that the write did not
        // sweep again.
        QCOMPARE(entries(folder).size(), 2);
    }
};

LW_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"

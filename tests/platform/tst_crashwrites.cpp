#include "TestSupport.h"

#include "brenlo/model/storage/FS.h"
#include "platform/storage/EncryptedStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstring>

using platform::EncryptedStore;

// A writer child is killed with SIGKILL at random moments; afterwards every item must read as a
// whole value it had (its old or its new one) and the next open must leave no temp file.

namespace {

constexpr int ItemCount = 6;
constexpr int Rounds = 30;
const QByteArray StoreKey(32, '\x6b');

QString itemKey(int k)
{
    return QStringLiteral("storeKPI_%1").arg(k);
}

/** The value of item k at generation g: a header, then filler only that pair gives. */
QByteArray valueOf(int k, qint64 g)
{
    QByteArray v = "item " + QByteArray::number(k) + " gen " + QByteArray::number(g) + '|';
    QRandomGenerator fill(quint32(k * 7919 + g));
    QByteArray body(24 * 1024, Qt::Uninitialized);
    fill.fillRange(reinterpret_cast<quint32 *>(body.data()), body.size() / 4);
    return v + body;
}

/** The generation a stored value was written at, or -1 when it is not a whole value of item k. */
qint64 generationOf(int k, const QByteArray &v)
{
    const qsizetype bar = v.indexOf('|');
    const QList<QByteArray> head = v.left(bar).split(' ');
    if (bar < 0 || head.size() != 4 || head.at(1).toInt() != k)
        return -1;
    bool ok = false;
    const qint64 g = head.at(3).toLongLong(&ok);
    return ok && v == valueOf(k, g) ? g : -1;
}

QStringList temps(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
}

/** The child: writes every item, and one plain file, over and over from generation `first`. */
int runWriter(const QString &base, qint64 first)
{
    EncryptedStore store(base + "/secure", StoreKey);
    brenlo::FS::readBytes(base + "/files/plain.bin"); // its folder is opened, as a run would
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QElapsedTimer guard;
    guard.start();
    for (qint64 g = first; guard.elapsed() < 10000; ++g) { // bounded should the parent vanish
        for (int k = 0; k < ItemCount; ++k)
            if (!store.setItem(itemKey(k), valueOf(k, g)))
                return 2;
        if (!brenlo::FS::writeBytes(base + "/files/plain.bin", valueOf(ItemCount, g)))
            return 2;
    }
    return 0;
}

} // namespace

class TestCrashWrites : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesWholeValues()
    {
        QTemporaryDir base;
        const QString storeDir = base.path() + "/secure", filesDir = base.path() + "/files";
        QList<qint64> last(ItemCount + 1, 0);
        {
            EncryptedStore seed(storeDir, StoreKey);
            for (int k = 0; k < ItemCount; ++k)
                QVERIFY(seed.setItem(itemKey(k), valueOf(k, 0)));
            QVERIFY(brenlo::FS::writeBytes(filesDir + "/plain.bin", valueOf(ItemCount, 0)));
        }
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator rnd(seed);
        int leftTemps = 0;
        for (int round = 1; round <= Rounds; ++round) {
            const qint64 first = qint64(round) * 1000000;
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--crash-writer"), base.path(), QString::number(first)});
            QVERIFY2(child.waitForReadyRead(10000), "the writer did not start");
            QThread::usleep(rnd.bounded(500, 20000));
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, "the writer ended before it was killed");
            leftTemps += int(temps(storeDir).size() + temps(filesDir).size());

            const EncryptedStore store(storeDir, StoreKey); // the next open
            QVERIFY2(temps(storeDir).isEmpty(), qPrintable(temps(storeDir).join(' ')));
            for (int k = 0; k <= ItemCount; ++k) {
                const auto v
                    = k < ItemCount ? store.getItem(itemKey(k)) : brenlo::FS::readBytes(filesDir + "/plain.bin");
                QVERIFY2(
                    v, qPrintable(QStringLiteral("round %1 (seed %2): item %3 is gone").arg(round).arg(seed).arg(k)));
                const qint64 g = generationOf(k, *v);
                QVERIFY2(g == last[k] || g >= first,
                    qPrintable(QStringLiteral("round %1 (seed %2): item %3 holds neither its old nor a new value")
                                   .arg(round)
                                   .arg(seed)
                                   .arg(k)));
                last[k] = g;
            }
        }
        // The files' folder is opened again by the next run's first read there.
        QProcess check;
        check.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-only"), base.path()});
        QVERIFY(check.waitForFinished(10000));
        QCOMPARE(check.exitCode(), 0);
        QCOMPARE(temps(filesDir), QStringList());
        QCOMPARE(temps(storeDir), QStringList());
        qInfo("%d kills, %d of them left a temp file behind (seed %u)", Rounds, leftTemps, seed);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--crash-writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0) {
        const QString base = QString::fromLocal8Bit(argv[2]);
        EncryptedStore store(base + "/secure", StoreKey);
        return brenlo::FS::readBytes(base + "/files/plain.bin") ? 0 : 1;
    }
    QApplication app(argc, argv);
    lwtest::prepare();
    TestCrashWrites tc;
    QTEST_SET_MAIN_SOURCE_PATH
    QTest::qInit(&tc, argc, argv);
    lwtest::failOnUnexpectedWarnings();
    const int failures = QTest::qRun();
    lwtest::stopFailingOnWarnings();
    QTest::qCleanup();
    return failures;
}

#include "tst_crashwrites.moc"

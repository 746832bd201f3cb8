/*
 * Writes files so that a reader sees the old content or the new, not a part of it. write and
 * create both start with writeTemp, which puts the bytes into a synced temp file in the target's
 * own folder; write renames that over the target, while create links it to a name that must still
 * be free. Both then sync the folder, so false can also mean that the file is in place but may not
 * outlast a crash. The first write to a folder in a process also sweeps temp files whose writers
 * no longer run.
 */
#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Q_LOGGING_CATEGORY(lcAtomicFile, "platform.AtomicFile")

namespace {

mode_t modeOf(QFileDevice::Permissions p)
{
    // No flags at all means owner read and write. open() still applies the umask to the result, so
    // 0666 under umask 022 ends as 0644.
    if (!p)
        return 0600;
    mode_t m = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser))
        m |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser))
        m |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser))
        m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup)
        m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup)
        m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup)
        m |= S_IXGRP;
    if (p & QFileDevice::ReadOther)
        m |= S_IROTH;
    if (p & QFileDevice::WriteOther)
        m |= S_IWOTH;
    if (p & QFileDevice::ExeOther)
        m |= S_IXOTH;
    return m;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked: if it takes 4096 of 10000, the next round
        // starts there with 5904 left. EINTR means nothing was written yet, so the same range is
        // tried again.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

const QRegularExpression &tempName()
{
    // Has to match the names writeTemp builds, since sweep deletes by it and reads the writer's
    // pid from the first group, as in .settings.json.812.00a1b2c3d4e5.tmp.
    static const QRegularExpression re(QStringLiteral("^\\..+\\.(\\d+)\\.[0-9a-f]{12}\\.tmp$"));
    return re;
}

/** Writes a synced temp file beside `path`; its name, or empty on failure (nothing left behind). */
QByteArray writeTemp(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QFileInfo info(path);
    if (!AtomicFile::makeFolder(info.absolutePath()))
        return {};
    AtomicFile::sweepOnce(info.absolutePath());
    // The mask keeps 48 bits, at most 12 hex digits, and the padding fills up short numbers: 0xabc
    // becomes 000000000abc. tempName accepts exactly 12 digits.
    const QString rnd = QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 16)
                            .rightJustified(12, QLatin1Char('0'));
    const QByteArray tmp = QFile::encodeName(
        info.absolutePath() + "/." + info.fileName() + '.' + QString::number(::getpid()) + '.' + rnd + ".tmp");
    // Created with its final, owner-only by default, mode before any byte is written.
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeOf(permissions));
    if (fd < 0)
        return {};
    // The bytes must be on disk before the caller gives them their real name, or a crash could
    // leave that name on an empty or partial file.
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released after a failed write too; its own
    // error also counts as a failure.
    if (::close(fd) != 0 || !ok) {
        ::unlink(tmp.constData());
        return {};
    }
    return tmp;
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QByteArray tmp = writeTemp(path, bytes, permissions);
    if (tmp.isEmpty())
        return false;
    if (std::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(tmp.constData());
        return false;
    }
    // The rename itself lives in the folder: without this a crash may bring the old file back.
    return syncFolder(QFileInfo(path).absolutePath());
}

bool AtomicFile::create(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QByteArray tmp = writeTemp(path, bytes, permissions);
    if (tmp.isEmpty())
        return false;
    // A hard link fails where the name exists, so an existing file is never replaced.
    const bool linked = ::link(tmp.constData(), QFile::encodeName(path).constData()) == 0;
    ::unlink(tmp.constData());
    return linked && syncFolder(QFileInfo(path).absolutePath());
}

bool AtomicFile::makeFolder(const QString &folder)
{
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (QFileInfo(path).isDir())
        return true;
    // Collected before mkpath, after which nothing would be missing. With only /a present, /a/b/c
    // yields /a/b and /a/b/c, so the loop below syncs /a and then /a/b.
    QStringList missing;
    for (QString p = path; !QFileInfo::exists(p) && !p.isEmpty() && p != QStringLiteral("/");
         p = QFileInfo(p).absolutePath())
        missing.prepend(p);
    if (!QDir().mkpath(path))
        return false;
    // Each new folder is an entry of its parent; sync the parents so they survive a crash.
    bool ok = true;
    // syncFolder stands left of && so that the remaining parents are still synced after one has
    // failed.
    for (const QString &made : std::as_const(missing))
        ok = syncFolder(QFileInfo(made).absolutePath()) && ok;
    return ok && syncFolder(path);
}

bool AtomicFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync a folder
    ::close(fd);
    return ok;
}

int AtomicFile::sweepOnce(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> seen;
    const QString path = QFileInfo(folder).absoluteFilePath();
    {
        QMutexLocker lock(&mutex);
        if (seen.contains(path))
            return 0;
        // Marked before the sweep runs, so a second caller returns at once and the lock is not
        // held while files are deleted.
        seen.insert(path);
    }
    return sweep(path);
}

int AtomicFile::sweep(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    const pid_t self = ::getpid();
    const QStringList names = dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const auto m = tempName().match(name);
        if (!m.hasMatch())
            continue;
        bool isNumber = false;
        const qint64 pid = m.captured(1).toLongLong(&isNumber);
        // kill() takes 0 and negative numbers as process groups, and the cast could turn a number
        // too large for pid_t into another process's pid.
        if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        // A write of this process or of one still running may be under way.
        if (pid == self || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        // Reached only when kill() reported ESRCH, no such process; EPERM means the process exists
        // under another user, so its file stays.
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    if (removed)
        qCInfo(lcAtomicFile) << "removed" << removed << "temp files of interrupted writes in" << folder;
    return removed;
}

} // namespace platform

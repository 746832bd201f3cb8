#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace platform {

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // The temp file sits beside the target so the rename stays on one file system; it starts owner-only.
    QTemporaryFile tmp(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    if (!tmp.open())
        return false;
    if (permissions && !tmp.setPermissions(permissions))
        return false;
    if (tmp.write(bytes) != bytes.size() || !tmp.flush())
        return false;
    ::fsync(tmp.handle());
    tmp.close();
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    tmp.setAutoRemove(false);
    return true;
}

} // namespace platform

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform {

/**
 * Whole-file writes through a temp file beside the target, a sync and a rename, then a sync of the
 * folder: after a crash the file holds its old or its new content, never half of one. Temp files
 * are named `.<name>.<pid>.<random>.tmp`, so a later run can tell those of ended processes.
 */
class AtomicFile
{
public:
    /** Writes `bytes` as the whole content of `path`, creating folders; false on any error. */
    static bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});
    /** The same, but never replaces: false when `path` already exists. */
    static bool create(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

    /** Makes the folder and its missing parents, syncing every folder that gained one. */
    static bool makeFolder(const QString &folder);
    static bool syncFolder(const QString &folder);

    /**
     * Removes the temp files that interrupted writes of ended processes left in `folder`, the first
     * time this process looks at that folder; returns how many went.
     */
    static int sweepOnce(const QString &folder);
    /** The same, every time it is called. */
    static int sweep(const QString &folder);
};

} // namespace platform

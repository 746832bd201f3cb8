#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform {

/** Whole-file writes through a temp file and a rename, so a failure never leaves half a file. */
class AtomicFile
{
public:
    /** Writes `bytes` as the whole content of `path`, creating folders; false on any error. */
    static bool write(const QString &path, const QByteArray &bytes,
                      QFileDevice::Permissions permissions = {});
};

} // namespace platform

/*
 * Searches two folders for the media plugin at the first call and keeps the outcome for the whole
 * run, null included, so a failed search is not repeated. A file that does not load gets a warning
 * and the search moves on to the next folder.
 */
#include "MediaBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_LOGGING_CATEGORY(lcMediaModule, "lw.media")

namespace platform {

MediaBackend *mediaBackend()
{
    static MediaBackend *const backend = []() -> MediaBackend * {
        const QString name = QStringLiteral(LW_MEDIA_MODULE_NAME);
        QStringList tried;
        for (const QString &dir : {QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins"),
                 QStringLiteral(LW_MEDIA_MODULE_DIR)}) {
            const QString file = QDir(dir).absoluteFilePath(name);
            // A path equal to one already tried is skipped, so its failure is not reported twice.
            if (tried.contains(file) || !QFile::exists(file))
                continue;
            tried.append(file);
            // Never unloaded: the module's objects may live until exit.
            auto *loader = new QPluginLoader(file);
            // The cast also fails for a plugin that loads but does not implement this interface
            // id.
            if (auto *b = qobject_cast<MediaBackend *>(loader->instance())) {
                qCDebug(lcMediaModule) << "media module" << file;
                return b;
            }
            qCWarning(lcMediaModule) << "the media module" << file << "did not load:" << loader->errorString();
        }
        // Only files that existed are in the list; when it is not empty, each failure has had its
        // own warning.
        if (tried.isEmpty())
            qCWarning(lcMediaModule) << "no media module" << name << "beside the program or in" << LW_MEDIA_MODULE_DIR;
        return nullptr;
    }();
    return backend;
}

} // namespace platform

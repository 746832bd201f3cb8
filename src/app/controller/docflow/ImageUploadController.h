#pragma once

#include "app/navigation/ShellServices.h"
#include "platform/ticker/FrameTicker.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace brenlo {
class IService;
}
namespace platform {
class MessageBus;
}

namespace ledgerwick {

/**
 * The background upload of document pictures. The queue lives on the device, one folder per user
 * ("imagesQueue/" + hex SHA-256 of the user id), one file per picture named by its draft id. A pass
 * asks the back office which drafts still wait, ages out those it no longer waits for, and uploads
 * the first waiting one as a JPEG in Base64. Passes never overlap; the timer is stopped while one runs.
 */
class ImageUploadController : public QObject, public IImageUploadStarter
{
    Q_OBJECT
    Q_PROPERTY(int numFilesInQueue READ getNumFilesInQueue NOTIFY numFilesInQueueChange)
public:
    static constexpr int UploadIntervalMs = 10000;
    static constexpr int StaleDeleteDelayMs = 1000;
    static constexpr qint64 MaxAgeSeconds = 604800;
    static constexpr double Quality = 0.8;
    static constexpr auto UncompletedPath = "/app.php/docflow/draft/uncompleted";
    static constexpr auto CompletePath = "/app.php/docflow/image/complete";

    ImageUploadController(brenlo::IService *service, platform::MessageBus *bus, QObject *parent = nullptr);
    ~ImageUploadController() override;

    /** The folder that holds every user's queue; by default "imagesQueue" in the app's data folder. */
    void setQueueRoot(const QString &root) { m_root = root; }
    QString queueRoot() const { return m_root; }
    static QString defaultQueueRoot();
    /** The signed-in user's id (`getUserId()`), empty while nobody is signed in. */
    void setUser(std::function<QString()> userId) { m_userId = std::move(userId); }
    /** "Now", for the age of queued pictures. */
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    /** The queue folder of one user. */
    QString queueFolder(const QString &userId) const;
    /** Writes a picture to `userId`'s queue under `draftId` (replacing a file of that name). */
    bool enqueue(const QString &userId, const QString &draftId, const QImage &image);

    /** After a sign-in: the timer runs, so the first pass comes 10 s later. */
    void startUploadProcess() override;
    /** A pass now; during a pass, one right after it. */
    Q_INVOKABLE void startUpload();

    int getNumFilesInQueue() const { return m_count; }
    bool isPassRunning() const { return m_inPass; }
    bool isTimerRunning() const;

signals:
    void numFilesInQueueChange();
    /** A pass ended (for tests and the benchmark). */
    void passEnded();

private:
    struct Pass;
    void runPass();
    void onListed(const std::shared_ptr<Pass> &pass, const QCborValue &data);
    void onUploaded(const std::shared_ptr<Pass> &pass, const QCborValue &data);
    /** Ends the pass; the next one at once, or with the timer. */
    void endPass(bool again = false);
    void restartTimer();
    void stopTimer();
    void setCount(int count);
    void countNextFrame();
    QStringList listFiles(const QString &folder, bool *exists) const;
    QString currentUser() const { return m_userId ? m_userId() : QString(); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    brenlo::IService *m_service;
    QPointer<QObject> m_serviceObject;
    QString m_root;
    std::function<QString()> m_userId;
    std::function<QDateTime()> m_clock;
    bool m_attached = false;
    bool m_inPass = false;
    bool m_startAfterPass = false;
    platform::FrameTicker::Handle m_timer = 0;
    platform::FrameTicker::Handle m_recount = 0;
    QString m_encodingId;
    int m_count = 0;
};

} // namespace ledgerwick

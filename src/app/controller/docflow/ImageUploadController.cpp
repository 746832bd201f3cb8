/*
 * Uploads queued document pictures in passes, one picture per pass. runPass sends the names of the
 * queued files, onListed handles the answer by ageing out files and posting one picture, and
 * onUploaded deletes what the back office confirmed. Every path through these steps has to finish
 * in endPass, which lowers m_inPass and either chains the next pass or arms the timer; a path that
 * skipped it would stop all later uploads. The shared state is m_inPass, m_startAfterPass and the
 * two ticker handles, one for the timer and one for the delayed recount.
 */
#include "ImageUploadController.h"

#include "app/controller/pictures/ImageQueueFile.h"
#include "app/events/ImageEvent.h"
#include "app/utils/Base64.h"
#include "app/utils/DateUtils.h"
#include "app/utils/NetworkInfoHelper.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestStatus.h"
#include "platform/context/MessageBus.h"
#include "platform/media/JpegEncoder.h"

#include <QCborArray>
#include <QCborMap>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcUpload, "lw.imageupload", QtInfoMsg)

namespace ledgerwick {

/** What a pass works on: the user and folder it started with. */
struct ImageUploadController::Pass
{
    QString folder;
};

namespace {

// Accepts true, 1 and 1.0. Texts such as "1" or "true" do not count as a confirmation.
bool isTrue(const QCborValue &v)
{
    return v.isTrue() || (v.isInteger() && v.toInteger() == 1) || (v.isDouble() && v.toDouble() == 1.0);
}

} // namespace

// The service is also held as a QPointer to its QObject side, which turns null when that object is
// destroyed. runPass checks both pointers before it sends, so a service that is no QObject never
// gets a request.
ImageUploadController::ImageUploadController(brenlo::IService *service, platform::MessageBus *bus, QObject *parent)
    : QObject(parent), m_service(service), m_serviceObject(dynamic_cast<QObject *>(service)), m_root(defaultQueueRoot())
{
    if (bus)
        bus->subscribe<ImageEvent>(
            this, [this](const ImageEvent &) { startUpload(); }, ImageEvent::START_UPLOAD);
}

ImageUploadController::~ImageUploadController()
{
    stopTimer();
    platform::FrameTicker::instance().cancel(m_recount);
}

QString ImageUploadController::defaultQueueRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/imagesQueue");
}

// Hashing gives a folder name of 64 hex digits whatever characters the id contains, so the id
// itself never becomes part of the path.
QString ImageUploadController::queueFolder(const QString &userId) const
{
    const QByteArray hash = QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_root + u'/' + QString::fromLatin1(hash);
}

bool ImageUploadController::enqueue(const QString &userId, const QString &draftId, const QImage &image)
{
    // A draft id names a file: nothing that could leave the folder.
    if (userId.isEmpty() || draftId.isEmpty() || draftId.contains(u'/') || draftId.contains(u'\\')
        || draftId.startsWith(u'.'))
        return false;
    const bool ok = ImageQueueFile::write(queueFolder(userId) + u'/' + draftId, draftId, image, now());
    if (!ok)
        qCWarning(lcUpload) << "could not queue picture" << draftId;
    // The count covers the signed-in user only, so a picture queued for somebody else does not
    // trigger a recount.
    if (userId == currentUser())
        countNextFrame();
    return ok;
}

void ImageUploadController::startUploadProcess()
{
    // Until this is set restartTimer does nothing, so passes started by startUpload before it do
    // not lead to timed ones.
    m_attached = true;
    // A running timer is left alone, so repeated calls do not push the next pass back. A running
    // pass arms the timer itself when it ends.
    if (!m_inPass && !isTimerRunning())
        restartTimer();
}

void ImageUploadController::startUpload()
{
    // Only a flag is kept, so several calls during one pass lead to a single further pass.
    if (m_inPass) {
        m_startAfterPass = true;
        return;
    }
    runPass();
}

bool ImageUploadController::isTimerRunning() const
{
    return m_timer && platform::FrameTicker::instance().isPending(m_timer);
}

void ImageUploadController::restartTimer()
{
    // The pending call is cancelled first, so at most one timer is under way.
    stopTimer();
    if (!m_attached)
        return;
    m_timer = platform::FrameTicker::instance().callAfterSeconds(
        UploadIntervalMs / 1000.0,
        [this] {
            // The handle is cleared before the pass starts, because this call has already fired
            // and must not count as pending.
            m_timer = 0;
            if (!m_inPass)
                runPass();
        },
        this);
}

void ImageUploadController::stopTimer()
{
    if (m_timer)
        platform::FrameTicker::instance().cancel(m_timer);
    m_timer = 0;
}

void ImageUploadController::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit numFilesInQueueChange();
}

void ImageUploadController::countNextFrame()
{
    // Calls made while a recount is pending share it, so a burst of changes lists the folder once.
    if (m_recount && platform::FrameTicker::instance().isPending(m_recount))
        return;
    m_recount = platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            m_recount = 0;
            // The user is read when the frame comes, not when the recount was asked for, so the
            // count belongs to whoever is signed in by then.
            const QString user = currentUser();
            bool exists = false;
            const QStringList files = user.isEmpty() ? QStringList() : listFiles(queueFolder(user), &exists);
            setCount(exists ? int(files.size()) : 0);
        },
        this);
}

QStringList ImageUploadController::listFiles(const QString &folder, bool *exists) const
{
    // An empty list alone cannot tell an empty folder from a missing one, hence the separate flag.
    const QDir dir(folder);
    *exists = dir.exists();
    if (!*exists)
        return {};
    // Hidden names are the atomic writer's temp files.
    return dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

void ImageUploadController::endPass(bool again)
{
    // The flag must fall before runPass or the signal, since a listener that calls startUpload
    // would otherwise only set m_startAfterPass.
    m_inPass = false;
    m_encodingId.clear();
    if (again || m_startAfterPass) {
        // Clearing the request here merges it with a confirmed upload: both together give one
        // further pass, not two.
        m_startAfterPass = false;
        emit passEnded();
        runPass();
        return;
    }
    restartTimer();
    emit passEnded();
}

void ImageUploadController::runPass()
{
    m_inPass = true;
    stopTimer();
    const QString user = currentUser();
    auto pass = std::make_shared<Pass>();
    bool exists = false;
    const QStringList files = user.isEmpty() ? QStringList() : listFiles(queueFolder(user), &exists);
    if (!exists) {
        setCount(0);
        endPass();
        return;
    }
    // The folder is fixed for the whole pass, so a change of user between request and answer
    // cannot direct the later steps to another queue.
    pass->folder = queueFolder(user);
    setCount(int(files.size()));
    // With no network, no files or no service there is nothing to ask, and the pass ends at once;
    // the timer brings the next try.
    if (!NetworkInfoHelper::networkAvailable() || files.isEmpty() || !m_service || !m_serviceObject) {
        endPass();
        return;
    }
    QCborMap form;
    // The file names are the draft ids, so files "17" and "23" are sent as "17,23".
    form.insert(QStringLiteral("drafts"), files.join(u','));
    // Shared by both callbacks, so that completion after a result does not end the pass a second
    // time; once a result came, onListed is responsible for ending it.
    auto answered = std::make_shared<bool>(false);
    QPointer<ImageUploadController> self(this);
    m_service->createRequest()
        ->url(QString::fromLatin1(UncompletedPath))
        ->method(QStringLiteral("POST"))
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(form)
        ->label(QStringLiteral("draft/uncompleted"))
        ->onResult([self, pass, answered](const QCborValue &data) {
            *answered = true;
            if (self)
                self->onListed(pass, data);
        })
        ->onComplete([self, answered](brenlo::IServiceRequest *) {
            // A failure or a cancel (sign-out, another user) ends the pass; the timer goes on.
            if (!*answered && self)
                self->endPass();
        });
}

void ImageUploadController::onListed(const std::shared_ptr<Pass> &pass, const QCborValue &data)
{
    bool exists = false;
    // Listed again because pictures may have been queued or removed while the request was under
    // way.
    const QStringList files = listFiles(pass->folder, &exists);
    if (!exists) {
        setCount(0);
        endPass();
        return;
    }
    setCount(int(files.size()));
    QStringList waiting;
    for (const QCborValue &v : data.toArray())
        if (v.isString())
            waiting.append(v.toString());

    const QDateTime at = now();
    for (const QString &name : files) {
        if (waiting.contains(name))
            continue;
        const QString path = pass->folder + u'/' + name;
        if (!QFile::exists(path))
            continue;
        const auto header = ImageQueueFile::readHeader(path);
        // An unreadable header or an invalid scan date gives NaN, which the test below treats like
        // an age over the limit.
        const double age = header && header->dateScanned.isValid()
            ? DateUtils::dateDiff(QStringLiteral("seconds"), header->dateScanned, at)
            : qQNaN();
        // The limit of 604800 seconds is 7 days: a picture scanned 8 days ago (691200 s) goes, one
        // from yesterday stays. Because of the absolute value, a scan date more than 7 days in the
        // future goes too.
        if (!std::isnan(age) && std::abs(age) <= double(MaxAgeSeconds))
            continue;
        // The pass does not wait for the deletion. The file may be gone when the delay is over, so
        // its existence is checked again then.
        platform::FrameTicker::instance().callAfterSeconds(
            StaleDeleteDelayMs / 1000.0,
            [this, path] {
                if (QFile::exists(path) && !QFile::remove(path))
                    qCWarning(lcUpload) << "could not delete stale picture" << path;
                countNextFrame();
            },
            this);
    }
    // Tested only after the loop above, so old files are aged out even when no draft waits.
    if (waiting.isEmpty()) {
        endPass();
        return;
    }

    // The first waiting draft whose file reads; a damaged one stays for a later look.
    std::optional<ImageQueueFile::Record> record;
    QImage image;
    for (const QString &id : waiting) {
        // These ids come from the reply and become part of a path, so the names enqueue refuses
        // are skipped here as well.
        if (id.isEmpty() || id.contains(u'/') || id.contains(u'\\') || id.startsWith(u'.'))
            continue;
        record = ImageQueueFile::read(pass->folder + u'/' + id);
        if (!record)
            continue;
        image = ImageQueueFile::fromArgbBytes(record->imageByteArray, record->header.width, record->header.height);
        if (!image.isNull())
            break;
        // Without the reset, a last record whose pixels gave no image would pass the check after
        // the loop and be uploaded with a null image.
        record.reset();
    }
    if (!record) {
        endPass();
        return;
    }
    m_encodingId = record->header.imageId;
    record->imageByteArray = QByteArray();
    const std::optional<QByteArray> jpeg = platform::JpegEncoder::encode(image, Quality);
    image = QImage();
    // The network may have gone since the pass began. The file stays queued, so a later pass can
    // take it up again.
    if (!jpeg || !NetworkInfoHelper::networkAvailable()) {
        endPass();
        return;
    }
    QCborMap form;
    form.insert(QStringLiteral("draft_id"), record->header.imageId);
    // The form carries text, so the JPEG bytes go in as Base64.
    form.insert(QStringLiteral("image_source"), Base64::encode(*jpeg));
    auto answered = std::make_shared<bool>(false);
    QPointer<ImageUploadController> self(this);
    m_service->createRequest()
        ->url(QString::fromLatin1(CompletePath))
        ->method(QStringLiteral("POST"))
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(form)
        ->label(QStringLiteral("image/complete"))
        ->onResult([self, pass, answered](const QCborValue &data) {
            *answered = true;
            if (self)
                self->onUploaded(pass, data);
        })
        ->onComplete([self, answered](brenlo::IServiceRequest *) {
            if (!*answered && self)
                self->endPass();
        });
}

// The reply maps draft ids to flags: {"17": true, "18": 0} deletes the file "17" and keeps "18". A
// reply that is no map confirms nothing and leaves the files as they are.
void ImageUploadController::onUploaded(const std::shared_ptr<Pass> &pass, const QCborValue &data)
{
    bool confirmed = false;
    const QCborMap m = data.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        if (!isTrue(it.value()))
            continue;
        const QString id = it.key().toString();
        if (id.isEmpty() || id.contains(u'/') || id.contains(u'\\') || id.startsWith(u'.'))
            continue;
        confirmed = true;
        QFile::remove(pass->folder + u'/' + id);
        countNextFrame();
    }
    // A confirmed upload starts the next pass at once, so a long queue drains without the 10 s
    // pauses. Without a confirmation the next try is left to the timer, which avoids resending the
    // same picture in a tight loop.
    endPass(confirmed);
}

} // namespace ledgerwick

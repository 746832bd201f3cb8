#pragma once

#include "app/components/IBitmapSource.h"
#include "brenlo/model/async/OperationToken.h"
#include "platform/ticker/FrameTicker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace platform {
class PictureDevice;
}

namespace ledgerwick {

class Model;

/**
 * The one way pictures come in from outside: the camera, the gallery (or a file browser where
 * there is none) and URLs. One request at a time: while one is pending every call returns its
 * token. A cancel completes nothing; a permission being asked for, a missing camera or an empty
 * URL fail at once (fault `true`). After each delivery, failure or cancel the app's orientation is
 * set for its form factor again, one second later.
 */
class BitmapDataManager : public QObject, public IBitmapSource
{
    Q_OBJECT
public:
    static constexpr int OrientationResetMs = 1000;
    static inline const QString FileFilterName = QStringLiteral("Images");
    static inline const QStringList FilePatterns
        = {QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"), QStringLiteral("*.png")};

    BitmapDataManager(Model *model, platform::PictureDevice *device, QObject *parent = nullptr);
    ~BitmapDataManager() override;

    brenlo::OperationToken *getFromCamera() override;
    brenlo::OperationToken *getFromFolder() override;
    /** A web address or a file URL, fetched without any credentials. */
    Q_INVOKABLE brenlo::OperationToken *getFromUrl(const QString &url);

    /** The HTTP client of URL loads; by default the network factory's shared one. */
    void setNetwork(QNetworkAccessManager *network) { m_network = network; }
    bool isPending() const { return m_pending != nullptr; }

private:
    brenlo::OperationToken *failed();
    brenlo::OperationToken *startPending();
    void load(const QUrl &url);
    void deliver(const QImage &image);
    void fail();
    void cancel();
    void endRequest();
    void scheduleOrientationReset();

    QPointer<Model> m_model;
    QPointer<platform::PictureDevice> m_device;
    QPointer<QNetworkAccessManager> m_network;
    QPointer<brenlo::OperationToken> m_pending;
    QPointer<QNetworkReply> m_reply;
    platform::FrameTicker::Handle m_fileLoad = 0;
    platform::FrameTicker::Handle m_orientation = 0;
};

} // namespace ledgerwick

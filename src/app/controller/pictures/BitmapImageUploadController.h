#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace brenlo {
class IService;
class OperationToken;
} // namespace brenlo

namespace ledgerwick {

/** Uploads a picture as a JPEG file in a multipart body through the request service. */
class BitmapImageUploadController : public QObject
{
    Q_OBJECT
public:
    static constexpr double Quality = 0.85;

    explicit BitmapImageUploadController(brenlo::IService *service, QObject *parent = nullptr);

    /**
     * POSTs `bitmapData` (a QImage) to the absolute `url`. The token's result is the reply's data; its
     * fault carries no value. Without a picture or an encoder it has failed already and nothing is sent.
     * The token deletes itself after it completed.
     */
    brenlo::OperationToken *upload(
        const QString &url, const QVariant &bitmapData, const QString &fileName = QStringLiteral("file"));

private:
    QPointer<QObject> m_serviceObject;
    brenlo::IService *m_service;
};

} // namespace ledgerwick

/*
 * Encodes a picture as JPEG, wraps it in the multipart body of UploadPostHelper and posts it
 * through the request service. The caller gets a token at once, and the service's callbacks settle
 * it later. Nothing about a single upload is kept in the controller, so several can be under way
 * together.
 */
#include "BitmapImageUploadController.h"

#include "UploadPostHelper.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/media/JpegEncoder.h"

#include <QImage>

namespace ledgerwick {

namespace {

brenlo::OperationToken *selfDeleting(QObject *parent)
{
    auto *token = new brenlo::OperationToken({}, {}, parent);
    QObject::connect(token, &brenlo::OperationToken::changed, token, [token] {
        if (token->completed())
            token->deleteLater();
    });
    return token;
}

} // namespace

// The service interface is held as a raw pointer, so its QObject side is tracked in
// m_serviceObject, which turns null when the service is destroyed. A service that is not a QObject
// gives null from the start, and then each upload fails.
BitmapImageUploadController::BitmapImageUploadController(brenlo::IService *service, QObject *parent)
    : QObject(parent), m_serviceObject(dynamic_cast<QObject *>(service)), m_service(service)
{ }

brenlo::OperationToken *BitmapImageUploadController::upload(
    const QString &url, const QVariant &bitmapData, const QString &fileName)
{
    brenlo::OperationToken *token = selfDeleting(this);
    const QImage image = bitmapData.value<QImage>();
    std::optional<QByteArray> jpeg;
    if (!image.isNull())
        jpeg = platform::JpegEncoder::encode(image, Quality);
    if (!jpeg || !m_service || !m_serviceObject) {
        token->setFault();
        return token;
    }
    // The token is a child of this controller and may be gone before the reply arrives; the
    // callbacks then do nothing.
    QPointer<brenlo::OperationToken> guard(token);
    m_service->createRequest()
        ->absoluteUrl(url)
        ->method(QStringLiteral("POST"))
        ->contentType(UploadPostHelper::contentType())
        ->data(QCborValue(UploadPostHelper::getPostData(fileName, *jpeg)))
        ->label(QStringLiteral("image upload"))
        ->onResult([guard](const QCborValue &result) {
            if (guard)
                guard->setResult(result.toVariant());
        })
        ->onError([guard](const QCborValue &) {
            if (guard)
                guard->setFault();
        });
    return token;
}

} // namespace ledgerwick

#pragma once

#include "platform/context/MessageBus.h"

#include <QString>
#include <QVariant>

namespace ledgerwick {

/** The picture message of the bus, selected by its type. */
class ImageEvent final : public platform::Message
{
public:
    static inline const QString DELETE_IMAGE_FROM_LIST = QStringLiteral("deleteImageFromList");
    static inline const QString SHOW_IMAGE_FULLSCREEN = QStringLiteral("showImageFullscreen");
    static inline const QString START_UPLOAD = QStringLiteral("startUpload");

    explicit ImageEvent(QString type, bool bubbles = true, QVariant imageData = {})
        : type(std::move(type)), bubbles(bubbles), imageData(std::move(imageData))
    { }
    QString selector() const override { return type; }

    QString type;
    bool bubbles;
    /** The picture; null when none was given. */
    QVariant imageData;
};

} // namespace ledgerwick

#pragma once

#include "platform/context/MessageBus.h"

#include <QString>

namespace ledgerwick {

/** A scanned code (`COMPLETE`), or on the bus a request for the camera scan (`START_SOFTWARE_SCAN`). */
class ScanBarcodeEvent final : public platform::Message
{
public:
    static inline const QString COMPLETE = QStringLiteral("COMPLETE");
    static inline const QString START_SOFTWARE_SCAN = QStringLiteral("START_SOFTWARE_SCAN");

    explicit ScanBarcodeEvent(QString type, QString data = {}) : type(std::move(type)), data(std::move(data)) {}
    QString selector() const override { return type; }

    QString type;
    QString data;
};

} // namespace ledgerwick

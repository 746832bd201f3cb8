#pragma once

#include "platform/context/MessageBus.h"

#include <QMetaType>
#include <QString>

namespace ledgerwick {

/**
 * A capture's end (`COMPLETE`, `data` the code or null), dispatched by the capture components to
 * their listeners; or a screen's request for a camera scan (`START_SOFTWARE_SCAN`) on the bus.
 */
class ScanBarcodeEvent final : public platform::Message
{
public:
    static inline const QString COMPLETE = QStringLiteral("COMPLETE");
    static inline const QString START_SOFTWARE_SCAN = QStringLiteral("START_SOFTWARE_SCAN");

    ScanBarcodeEvent() = default;
    explicit ScanBarcodeEvent(QString type, QString data = QString()) : type(std::move(type)), data(std::move(data)) { }

    QString type;
    /** Null unless given. */
    QString data;
};

} // namespace ledgerwick

Q_DECLARE_METATYPE(ledgerwick::ScanBarcodeEvent)

#pragma once

#include "platform/context/MessageBus.h"

#include <QString>

namespace ledgerwick {

/** The key-figure cards' interval was chosen: its name as the chooser shows it. */
class TableIntervalChangeMessage final : public platform::Message
{
public:
    explicit TableIntervalChangeMessage(QString interval) : interval(std::move(interval)) { }
    QString interval;
};

} // namespace ledgerwick

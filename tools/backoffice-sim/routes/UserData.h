#pragma once

#include "SimServer.h"

#include <QCborArray>
#include <QString>

namespace sim {

/** The generated locations of an account whose user context asks for them ("generate": N). */
QCborArray generatedLocations(SimServer &server, const QString &account);

} // namespace sim

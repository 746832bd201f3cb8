#pragma once

#include "SimServer.h"

namespace sim {

/** The fuel sales figures saved during this run, which the daily fuel sales reload returns. */
namespace DailyEntryBook {

/** Forgets every saved figure of the run. */
void reset(SimServer &server);

} // namespace DailyEntryBook
} // namespace sim

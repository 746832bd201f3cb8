#pragma once

#include "SimServer.h"

#include <QDate>

namespace sim {

/** The loss-prevention journal's state of one simulator: its day and scripted repeats. */
class JournalRoutes
{
public:
    /** The day the journal's events are dated back from; today unless a test sets it. */
    static QDate day(const SimServer &server);
    static void setDay(const SimServer &server, const QDate &day);
    /** The next `times` journal pages answer the page answered last, whatever they ask. */
    static void repeatLastPage(const SimServer &server, int times = 1);
    /** The journal's date-time text, as rows carry it and `lastParam` sends it back. */
    static QString dateTimeFormat() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
};

} // namespace sim

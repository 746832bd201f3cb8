#pragma once

#include "SimServer.h"

#include <QCborMap>
#include <QList>
#include <QString>

namespace sim {

/**
 * The shift decisions of this run, shared by the gateway's "shifts" and the cash-register paths:
 * the status each decided shift has now, and every body the cash-register POSTs received.
 */
namespace ShiftBook {

/** The shift's status after this run's decisions, or `stored` when none was made. */
QString status(SimServer &server, const QString &shiftId, const QString &stored);
void setStatus(SimServer &server, const QString &shiftId, const QString &status);

struct Post
{
    QString path; // "accept", "reject" or "undo"
    QString location;
    QCborMap body;
    QString newStatus;
};
/** The POSTs that changed a status, in order. */
QList<Post> posts(SimServer &server);
/** Forgets every decision of the run. */
void reset(SimServer &server);

} // namespace ShiftBook
} // namespace sim

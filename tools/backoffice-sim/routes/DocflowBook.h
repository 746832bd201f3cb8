#pragma once

#include "SimServer.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QString>

#include <optional>

namespace sim {

/**
 * The document-flow saves of this run: documents created or changed, the drafts of new pages that
 * still wait for their picture, and the pictures uploaded for them.
 */
namespace DocflowBook {

/** The data file's documents with this run's saves applied (changed ones replaced, new ones added). */
QCborArray documents(SimServer &server);
/** Keeps a saved document (replacing one of the same id). */
void keep(SimServer &server, const QCborMap &document);
/** A new id for a created document. */
QString nextId(SimServer &server);

/** A page that waits for its picture: the account it belongs to and the picture's path. */
void addDraft(SimServer &server, const QString &draftId, const QString &account, const QString &path);
/** The account whose draft this is while it still waits, else empty. */
QString waitingAccount(SimServer &server, const QString &draftId);
/** Takes the picture of a waiting draft; false when the draft does not wait. */
bool complete(SimServer &server, const QString &draftId, const QByteArray &jpeg);
/** A page picture path of this run: its uploaded bytes, or an empty array while it waits. */
std::optional<QByteArray> picture(SimServer &server, const QString &path);
/** The pictures uploaded in this run, by draft id. */
QCborMap uploaded(SimServer &server);

} // namespace DocflowBook
} // namespace sim

#pragma once

#include <QCborValue>
#include <QList>
#include <QString>

class QObject;

namespace ledgerwick {

class InvoiceModel;
class InvoiceItemModel;

/** Replies of the inventory service and the invoice document it takes. */
namespace invoicexml {

/**
 * The text of the first element of that local name in the service's namespace, at any depth of a
 * SOAP reply; null when there is none or the reply is no XML.
 */
QString serviceElementText(const QString &reply, const QString &name);

/**
 * An XML document as members: each child element and attribute is a member of its parent under its
 * own name, children of one name form an array, an element with only text is that text, and one
 * with neither children nor attributes is null. The document is a map holding its root element.
 * Undefined when the text is no XML.
 */
QCborValue memberTree(const QString &xml);

/** The pending invoices of a getPendingInvoicesByStationId reply; false when any part fails. */
bool readPendingInvoices(const QString &reply, QList<InvoiceModel *> *out, QObject *parent = nullptr);
/** The lines of a getInvoice reply, costs in whole cents; false when any part fails. */
bool readInvoiceLines(const QString &reply, QList<InvoiceItemModel *> *out, QObject *parent = nullptr);

/** The Invoice document of an upload, without white space; numbers as plain decimals. */
QString invoicePayload(const InvoiceModel *invoice, const QString &stationId);
/** "M/d/yy h:mm:ss a" with the marker "AM"/"PM" whatever the language. */
QString payloadDate(const QDateTime &date);

} // namespace invoicexml
} // namespace ledgerwick

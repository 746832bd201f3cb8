#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ledgerwick {

// The operations through which the shell's routing reaches cards, summary groups and views. A card
// implements the ones the routing calls on its member (the list beside each); the shell finds them
// with dynamic_cast, so no Q_INTERFACES line is needed. Showing and hiding is `visible`, closing
// `Card::close(true)`, and both need no interface.

/** cycleCountCard, printShelfTagsCard, editInvoiceCard, krvJournalFilterCard: take a scanned code. */
class IBarcodeCard
{
public:
    virtual ~IBarcodeCard() = default;
    virtual void handleBarcodeScanned(const QString &code) = 0;
};

/** krvLiveCard, brenloCard: load the selected location's data; called right after the card is shown. */
class IInitCard
{
public:
    virtual ~IInitCard() = default;
    virtual void init() = 0;
};

/** krvJournalEventCard: fill the card from one event record of the journal list; called after it is shown. */
class IRecordCard
{
public:
    virtual ~IRecordCard() = default;
    virtual void init(const QVariant &record) = 0;
};

/** krvJournalFilterCard: edit a copy of the journal's filter model and show itself; null is ignored. */
class IFilterCard
{
public:
    virtual ~IFilterCard() = default;
    virtual void open(QObject *filterModel) = 0;
};

/** editInvoiceCard: show itself with the invoice model, or with a new invoice for null. */
class IInvoiceCard
{
public:
    virtual ~IInvoiceCard() = default;
    virtual void showInvoice(QObject *invoiceModel) = 0;
};

/**
 * editInvoiceItemCard: show itself with a new line for a price-book item, or with the given invoice
 * line (`item`), of the invoice model `invoice`.
 */
class IInvoiceItemCard
{
public:
    virtual ~IInvoiceItemCard() = default;
    virtual void editItem(QObject *item, QObject *invoice) = 0;
};

/**
 * permissionRequestCard: list the breadcrumb texts of the denied rights and show itself. (Named
 * apart from the card's `show` signal, which it would otherwise hide.)
 */
class IPermissionRequestCard
{
public:
    virtual ~IPermissionRequestCard() = default;
    virtual void showRequest(const QStringList &breadcrumbs) = 0;
};

/**
 * docflowDocumentCard, shiftReportCard, imageViewerCard: the record (or picture) to show, set just
 * before the shell makes the card visible. (Every item already has a `data` list, hence the name.)
 */
class IDataCard
{
public:
    virtual ~IDataCard() = default;
    virtual void setCardData(const QVariant &data) = 0;
};

/** imageViewerCard: lay out the picture given with setCardData; called after it is shown. */
class IPopulateCard
{
public:
    virtual ~IPopulateCard() = default;
    virtual void populate() = 0;
};

/**
 * A card of the location summary's stack: show the cached data of the selected location, and ask the
 * back office when nothing is cached or `force` is true.
 */
class ISummaryGroup
{
public:
    virtual ~ISummaryGroup() = default;
    virtual void viewActivateHandler(bool force = false) = 0;
};

/**
 * A view of the shell's navigator, optional beside IExtendedView: the data it was pushed with (set
 * before it is shown) and its activation and deactivation on the navigator.
 */
class INavigatorView
{
public:
    virtual ~INavigatorView() = default;
    virtual void setViewData(const QVariant &data) { Q_UNUSED(data) }
    virtual void viewActivated() { }
    virtual void viewDeactivated() { }
};

} // namespace ledgerwick

#pragma once

#include <QString>
#include <QVariant>

namespace ledgerwick {

// What the shell asks of the managed objects that later subsystems add to the context. Each is
// found by interface: the context aliases the instance (`alias<IPricebookBrowser>(browser)`); until
// one is there, the step that needs it does nothing.

/**
 * The price-book browser. The implementing class is a QObject with a `change()` signal, raised at
 * every change of its status or data; the shell shows the price-book card while the status is not "idle".
 */
class IPricebookBrowser
{
public:
    virtual ~IPricebookBrowser() = default;
    /** No data: the item list; a text: the list searched for it; an item record: its card. */
    virtual void browse(const QVariant &data = {}) = 0;
    virtual QString getStatus() const = 0;
};

/** The background upload of document pictures. */
class IImageUploadStarter
{
public:
    virtual ~IImageUploadStarter() = default;
    virtual void startUploadProcess() = 0;
};

/** printShelfTagsCard: its basket is emptied at sign-out. */
class IShelfTagsCard
{
public:
    virtual ~IShelfTagsCard() = default;
    virtual void clearItemsToPrint() = 0;
};

} // namespace ledgerwick

#pragma once

#include <QtPlugin>

namespace ledgerwick {

/**
 * What a paged screen offers its InfiniteListProvider. Every loadPage() is answered later by
 * exactly one applyPage() (or applyPageFailure()) on the provider.
 */
class IInfiniteListService
{
public:
    virtual ~IInfiniteListService() = default;
    /** Rows in one full page, at least 1. */
    virtual int itemsPerPage() const = 0;
    /** Starts loading `page`, counted from 1. */
    virtual void loadPage(int page) = 0;
};

} // namespace ledgerwick

#define LedgerwickIInfiniteListService_iid "ledgerwick.IInfiniteListService"
Q_DECLARE_INTERFACE(ledgerwick::IInfiniteListService, LedgerwickIInfiniteListService_iid)

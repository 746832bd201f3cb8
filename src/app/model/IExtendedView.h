#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace ledgerwick {

/** What every navigator view tells the shell. */
class IExtendedView
{
public:
    virtual ~IExtendedView() = default;
    /** Title of the shell's back button on this view. */
    virtual QString backButtonTitle() const = 0;
    virtual bool hideListButton() const = 0;
    /** The view's title; also its analytics screen name. */
    virtual QString statusText() const = 0;
    /** When the shown data was loaded; invalid when unknown. */
    virtual QDateTime refreshed() const = 0;
};

} // namespace ledgerwick

#define LedgerwickIExtendedView_iid "ledgerwick.IExtendedView"
Q_DECLARE_INTERFACE(ledgerwick::IExtendedView, LedgerwickIExtendedView_iid)

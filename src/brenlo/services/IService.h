#pragma once

#include "IServiceRequest.h"
#include "IServiceStatus.h"

#include <QList>
#include <QString>

namespace brenlo {

/** The REST request service: queues requests, sends them on the next frame, tracks groups. */
class IService
{
public:
    virtual ~IService() = default;

    virtual IServiceStatus *status() const = 0;
    /** Every request made or taken and not yet completed, in creation order. */
    virtual QList<IServiceRequest *> queue() const = 0;
    /** Without a group: whether the service is "in progress"; with one: whether it has a live request. */
    virtual bool inProgress(const QString &group = QString()) const = 0;
    /** Queues a request made elsewhere; null makes a new one. */
    virtual IServiceRequest *pushRequest(IServiceRequest *request) = 0;
    /** A new managed request, sent on the next frame; configure it before then and never send it yourself. */
    virtual IServiceRequest *createRequest() = 0;
    virtual void cancelAll() = 0;
    virtual void cancel(const QString &group) = 0;
};

} // namespace brenlo

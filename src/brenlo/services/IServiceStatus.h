#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace brenlo {

/** The request service's state: offline, authorizing, ready or in progress. */
class IServiceStatus : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using QObject::QObject;

    /** Nothing fills it; it reads null. */
    virtual QString message() const = 0;
    virtual bool isOffline() const = 0;
    virtual bool isAuthorizing() const = 0;
    virtual bool isReady() const = 0;
    virtual bool isProcessing() const = 0;

    /** Each adds a handler, called while `receiver` lives, for entering that state; they chain. */
    virtual IServiceStatus *onOffline(QObject *receiver, Handler handler) = 0;
    virtual IServiceStatus *onAuthorization(QObject *receiver, Handler handler) = 0;
    virtual IServiceStatus *onReady(QObject *receiver, Handler handler) = 0;
    virtual IServiceStatus *onProcessing(QObject *receiver, Handler handler) = 0;
    /** Removes the receiver's handlers from all four lists. */
    virtual IServiceStatus *removeEventHandler(QObject *receiver) = 0;
};

} // namespace brenlo

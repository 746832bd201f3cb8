#pragma once

#include "app/model/LocationModel.h"
#include "platform/context/MessageBus.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace ledgerwick {

/** The loads after sign-in have answered. */
class SignInMessage final : public platform::Message
{
};

/** The user signs out. */
class SignOutMessage final : public platform::Message
{
};

/** A legacy back-office call was answered with HTTP 401. */
class AuthErrorMessage final : public platform::Message
{
};

/** Reload what is shown. */
class RefreshDataMessage final : public platform::Message
{
};

/** A location was chosen. */
class LocationSelectedMessage final : public platform::Message
{
public:
    explicit LocationSelectedMessage(LocationModel *location) : location(location) { }
    QPointer<LocationModel> location;
};

/** Show the busy indicator: with fog the full-screen overlay over `owner`, else the action bar's bar. */
class ShowBusyIndicatorMessage final : public platform::Message
{
public:
    explicit ShowBusyIndicatorMessage(QQuickItem *owner, QString status = QString(), bool fog = false)
        : owner(owner), status(std::move(status)), fog(fog)
    { }
    QPointer<QQuickItem> owner;
    QString status;
    bool fog;
};

/** Close both busy indicators. */
class HideBusyIndicatorMessage final : public platform::Message
{
};

/** While `value` is true the refresh button hides. */
class SetStatusBarBusy final : public platform::Message
{
public:
    explicit SetStatusBarBusy(bool value) : value(value) { }
    bool value;
};

/** The location list could not load: the back office's error text. */
class LocationsControllerErrorMessage final : public platform::Message
{
public:
    explicit LocationsControllerErrorMessage(QString message) : message(std::move(message)) { }
    QString message;
};

} // namespace ledgerwick

#pragma once

#include "platform/context/Context.h"

#include <QString>

namespace platform {
class NetworkAccessFactory;
class Settings;
} // namespace platform
namespace brenlo {
class Service;
}

namespace ledgerwick {

class AuthController;
class Model;
class ServiceConfig;

/** The one composition root: builds and wires every managed object of the app. */
class ApplicationContext : public platform::Context
{
    Q_OBJECT
public:
    explicit ApplicationContext(platform::Settings *settings, QObject *parent = nullptr);

    platform::Settings *settings() const { return m_settings; }
    /** Makes every HTTP client of the app. */
    platform::NetworkAccessFactory *networkAccess() const { return m_network; }
    Model *model() const { return m_model; }
    ServiceConfig *serviceConfig() const { return m_serviceConfig; }
    brenlo::Service *service() const { return m_service; }
    AuthController *authController() const { return m_authController; }

private:
    platform::Settings *m_settings;
    platform::NetworkAccessFactory *m_network;
    Model *m_model;
    ServiceConfig *m_serviceConfig;
    brenlo::Service *m_service;
    AuthController *m_authController;
};

/** Makes every record type known to the object serialization; call once at start. */
void registerRecordTypes();

} // namespace ledgerwick

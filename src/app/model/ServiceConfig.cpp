/*
 * Supplies service base URLs, taking each from the settings only while its own field is empty.
 * Construction runs init() once, and later calls fill just the gaps.
 */
#include "ServiceConfig.h"

#include "platform/settings/Settings.h"

namespace ledgerwick {

ServiceConfig::ServiceConfig(platform::Settings *settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    init();
}

ServiceConfig::~ServiceConfig() = default;

void ServiceConfig::init()
{
    // Without settings, or after they were destroyed, the fields stay as they are.
    if (!m_settings)
        return;
    using S = platform::Settings;
    // A URL set by hand survives a repeated init(). Filling goes through the setter, so a field
    // that gets a non-empty text also announces it.
    if (m_basic_service_url.isEmpty())
        setBasic_service_url(m_settings->text(S::MainHost));
    if (m_pim_api_url.isEmpty())
        setPim_api_url(m_settings->text(S::PimApi));
    if (m_edi_api_url.isEmpty())
        setEdi_api_url(m_settings->text(S::EdiHost));
}

void ServiceConfig::setBasic_service_url(const QString &v)
{
    if (v != m_basic_service_url) {
        m_basic_service_url = v;
        emit basic_service_urlChanged();
    }
}

void ServiceConfig::setPim_api_url(const QString &v)
{
    if (v != m_pim_api_url) {
        m_pim_api_url = v;
        emit pim_api_urlChanged();
    }
}

void ServiceConfig::setEdi_api_url(const QString &v)
{
    if (v != m_edi_api_url) {
        m_edi_api_url = v;
        emit edi_api_urlChanged();
    }
}

} // namespace ledgerwick

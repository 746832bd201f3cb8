#include "ApplicationContext.h"

#include "app/components/toast/AppDialogs.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountDateFormatVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "app/valueObjects/LocationVO.h"
#include "app/model/Model.h"
#include "app/skins/AppStyles.h"
#include "app/model/ServiceConfig.h"
#include "platform/settings/Settings.h"
#include "platform/storage/RecordTypes.h"

namespace ledgerwick {

ApplicationContext::ApplicationContext(platform::Settings *settings, QObject *parent)
    : platform::Context(parent), m_settings(settings)
{
    registerRecordTypes();
    AppStyles::install();
    add(settings);
    m_model = add(new Model(this));
    m_serviceConfig = add(new ServiceConfig(settings, this));
    auto *dialogs = add(new AppDialogs(this));
    alias<platform::IDialogs>(dialogs);
    add(new Ledgerwickservice(m_model, &bus(), dialogs, this));
}

void registerRecordTypes()
{
    using platform::RecordTypes;
    RecordTypes::add<AccountCurrencyVO>();
    RecordTypes::add<AccountDateFormatVO>();
    RecordTypes::add<AccountPreferencesVO>();
    RecordTypes::add<LocationVO>();
}

} // namespace ledgerwick

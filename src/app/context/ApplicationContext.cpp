#include "ApplicationContext.h"

#include "app/components/toast/AppDialogs.h"
#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/UMController.h"
#include "app/controller/VersioningController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/docflow/ImageUploadController.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/krv/CameraServers.h"
#include "app/controller/krv/EmployeesController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/TagsController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/pictures/BitmapDataManager.h"
#include "app/controller/pictures/BitmapImageUploadController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/skins/AppStyles.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/F.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountDateFormatVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "app/valueObjects/ProposedPricebookItem.h"
#include "app/valueObjects/RecordRegistry.h"
#include "brenlo/components/cache/ImageDataCache.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/Contacts.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/UrlOpener.h"
#include "platform/media/PictureDevice.h"
#include "platform/media/QtMediaPlayer.h"
#include "platform/net/NetworkAccessFactory.h"
#include "platform/scanner/CameraBarcodeScanner.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/RecordTypes.h"

#include <QStandardPaths>

namespace ledgerwick {

ApplicationContext::ApplicationContext(platform::Settings *settings, QObject *parent)
    : platform::Context(parent), m_settings(settings)
{
    registerRecordTypes();
    AppStyles::install();
    add(settings);
    // The device's encrypted store, unless one is in place already (a test's, a tool's).
    if (!platform::EncryptedStore::hasApp()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        platform::DesktopKeychain keychain;
        platform::EncryptedStore::setApp(
            platform::EncryptedStore::open(base + "/secure", base + "/device.key", keychain));
    }
    // The device facts and requests of this context (tests override them on it).
    platform::DeviceServices::setInstance(add(new platform::DeviceServices(this)));
    // The one source of HTTP clients, made before every client; requests made with `new` use it too.
    m_network = add(new platform::NetworkAccessFactory(this));
    platform::NetworkAccessFactory::setInstance(m_network);
    if (settings) {
        const QString certificate = settings->text(platform::Settings::TrustedCertificate);
        if (!certificate.isEmpty())
            m_network->trustCertificateFile(certificate);
    }
    m_model = add(new Model(this));
    m_serviceConfig = add(new ServiceConfig(settings, this));
    auto *dialogs = add(new AppDialogs(this));
    alias<platform::IDialogs>(dialogs);
    auto *legacy = add(new Ledgerwickservice(m_model, &bus(), dialogs, this));

    // The request service follows the account URL; its token goes to the back office's hosts only.
    m_service = add(new brenlo::Service(this));
    alias<brenlo::IService>(m_service);
    alias<brenlo::IAuthorizable>(m_service);
    m_service->setEndpoint(m_model->accountUrl());
    connect(m_model, &Model::accountUrlChanged, m_service, [this] { m_service->setEndpoint(m_model->accountUrl()); });
    auto tokenHosts = [this] {
        using S = platform::Settings;
        QStringList hosts {
            m_serviceConfig->basic_service_url(), m_serviceConfig->edi_api_url(), m_serviceConfig->pim_api_url()};
        if (m_settings)
            for (const char *key : {S::MainHost, S::EdiHost, S::PimApi, S::PimApiNumbered, S::OrderingCloudApi})
                hosts.append(m_settings->text(QString::fromLatin1(key)));
        m_service->setTokenHosts(hosts);
    };
    tokenHosts();
    connect(m_serviceConfig, &ServiceConfig::basic_service_urlChanged, m_service, tokenHosts);
    connect(m_serviceConfig, &ServiceConfig::edi_api_urlChanged, m_service, tokenHosts);
    connect(m_serviceConfig, &ServiceConfig::pim_api_urlChanged, m_service, tokenHosts);
    if (settings)
        connect(settings, &platform::Settings::changed, m_service, tokenHosts);

    // Sign-in: the token and the account URL go to both back-office clients.
    m_authController = add(new AuthController(settings, m_model, m_serviceConfig, this));
    alias<brenlo::IAuthController>(m_authController);
    m_authController->setNetwork(m_service->network());
    m_authController->setService(m_service);
    m_authController->setLegacyService(legacy);
    m_authController->setBus(&bus());
    add(new VersioningController(this));
    // Analytics posts to the collector setting; the shell configures the tracker.
    GAAppTracker::setCollector(
        settings ? settings->text(platform::Settings::AnalyticsCollector) : QString(), m_service->network());

    // The account context and the user's rights.
    auto *profile = add(new UserProfileController(this));
    profile->setService(m_service);
    profile->setModel(m_model);
    profile->setBus(&bus());
    profile->setDialogs(dialogs);
    auto *rights = add(new UMController(m_service, profile, this));
    auto *locations = add(new LocationsController(m_model, m_service, profile, &bus(), this));
    auto *tags = add(new TagsController(m_service, profile, this));
    profile->setControllers(rights, locations, tags);
    profile->setAuthController(m_authController);

    // The document flow's vendor lists follow the sign-in and the selected location.
    auto *vendors = add(new VendorsController(m_model, m_authController, this));
    vendors->setNetwork(m_service->network());
    // Document pictures: the per-user upload queue (started by the shell at sign-in) and the JPEG upload.
    auto *uploads = add(new ImageUploadController(m_service, &bus(), this));
    alias<IImageUploadStarter>(uploads);
    uploads->setUser([auth = QPointer<AuthController>(m_authController)] {
        return auth && auth->authStatus() == QLatin1String("ok") ? auth->authData()->getUserId() : QString();
    });
    add(new BitmapImageUploadController(m_service, this));
    // Pending purchase invoices of the selected location, reloaded after sign-in and a change of location.
    add(new InvoicesController(m_service, m_serviceConfig, m_model, m_authController, vendors, this));
    // Pictures from the camera, the gallery (here a file dialog) and URLs.
    auto *pictures = add(
        new BitmapDataManager(m_model, add<platform::PictureDevice>(new platform::DesktopPictureDevice(this)), this));
    alias<IBitmapSource>(pictures);

    // The price book: the browser is every screen's item picker; departments and categories load on each sign-in.
    auto *pricebook = add(new PricebookBrowseController(this));
    alias<IItemPicker>(pricebook);
    alias<IPricebookBrowser>(pricebook);
    add(new DepartmentsCategoriesController(m_service, m_authController, this));
    // Count tickets per location, kept on the device for the signed-in user.
    alias<ILocationCounts>(add(new InventoryController(m_model, m_authController, this)));
    // The camera barcode scanner of the scan overlays.
    add<platform::BarcodeScanner>(new platform::CameraBarcodeScanner(this));
    // The POS journal filter's employees, loaded at each sign-in.
    add(new EmployeesController(m_model, m_service, m_authController, this));
    // The stores' camera servers and the players of the live cameras and the journal's clips.
    add(new CameraServers(settings, m_model, profile, this));
    add<platform::MediaPlayers>(new platform::QtMediaPlayers(this));

    // The device helpers, the formatters, the picture cache and the permission texts for QML.
    add(new DeviceUtil(this));
    // The address book and the link opener of the location's contact card (the desktop's stand-ins).
    add<platform::Contacts>(new platform::StandInContacts(this));
    alias<platform::UrlOpener>(add(new platform::DesktopUrlOpener(this)));
    auto *formatters = add(new F(this));
    F::setInstance(formatters);
    profile->setFormatters(formatters);
    add(new ExtendedDescriptionProvider(this));
    add(new brenlo::ImageDataCache(brenlo::ImageDataCache::storageLocation(), this));

    // Every context sets the namespace, so none keeps the one of a context before it.
    SoapDocTemplates::setServiceNamespace(settings
            ? settings->text(platform::Settings::InventoryNamespace,
                SoapDocTemplates::defaultNamespace(settings->text(platform::Settings::EdiHost)))
            : QString());
}

void registerRecordTypes()
{
    using platform::RecordTypes;
    RecordTypes::add<AccountCurrencyVO>();
    RecordTypes::add<AccountDateFormatVO>();
    RecordTypes::add<AccountPreferencesVO>();
    registerGeneratedRecordTypes();
    RecordTypes::add<ProposedPricebookItem>();
}

} // namespace ledgerwick

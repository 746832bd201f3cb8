#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

namespace platform {

/**
 * Deployment values (hosts, ports, the client secret, the demo account, links) read from one
 * settings file at start; every value can be overridden.
 */
class Settings : public QObject
{
    Q_OBJECT
public:
    // Keys of the settings file.
    static constexpr auto MainHost = "basic_service_url";
    static constexpr auto PimApi = "pim_api_url";
    static constexpr auto PimApiNumbered = "pim_api_numbered_url";
    static constexpr auto NumberedAccountHost = "numbered_account_host";
    static constexpr auto EdiHost = "edi_api_url";
    /** The inventory service's own XML namespace; the EDI host + "/InventoryService/" when unset. */
    static constexpr auto InventoryNamespace = "inventory_namespace";
    static constexpr auto IdentityServer = "identity_url";
    static constexpr auto ClientSecret = "client_secret";
    static constexpr auto OrderingCloudApi = "ordering_cloud_url";
    static constexpr auto CameraPort = "camera_port";
    static constexpr auto CameraCredential = "camera_credential";
    /** A station's camera server is <station>.<camera_domain>. */
    static constexpr auto CameraDomain = "camera_domain";
    /** When set, every camera connection goes to this address, the list request's Host naming the station. */
    static constexpr auto CameraAddress = "camera_address";
    /** The station whose cameras the demo account is shown. */
    static constexpr auto DemoCameraStation = "demo_camera_station";
    static constexpr auto UpcLookup = "upc_lookup_url";
    static constexpr auto AnalyticsId = "analytics_property_id";
    static constexpr auto AnalyticsCollector = "analytics_collector_url";
    static constexpr auto HelpPages = "help_url";
    static constexpr auto SalesPhone = "sales_phone";
    static constexpr auto ChatLink = "chat_url";
    static constexpr auto SalesLeadWebhook = "sales_lead_webhook_url";
    static constexpr auto DemoEmail = "demo_email";
    static constexpr auto DemoPassword = "demo_password";
    /** The demo account's `account_id`: its users never see the note on permission management. */
    static constexpr auto DemoAccountId = "demo_account_id";
    static constexpr auto TrustedCertificate = "trusted_certificate";
    static constexpr auto RatingAndroidId = "rating_android_id";
    static constexpr auto RatingIosId = "rating_ios_id";

    explicit Settings(QObject *parent = nullptr);

    /** The file the simulated back office writes its settings to at its first start. */
    static QString defaultPath();

    /** Reads a settings file; false (and nothing changed) when it is missing or not a JSON object. */
    bool load(const QString &path, QString *error = nullptr);
    QString path() const { return m_path; }

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    int number(const QString &key, int fallback = 0) const;
    void setValue(const QString &key, const QVariant &value);
    QJsonObject values() const { return m_values; }

signals:
    void changed(const QString &key);

private:
    QJsonObject m_values;
    QString m_path;
};

} // namespace platform

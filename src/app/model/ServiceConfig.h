#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Settings;
}

namespace ledgerwick {

/** Base URLs of the hosts other than the account's back office; empty fields take the settings. */
class ServiceConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the context")
    Q_PROPERTY(
        QString basic_service_url READ basic_service_url WRITE setBasic_service_url NOTIFY basic_service_urlChanged)
    Q_PROPERTY(QString pim_api_url READ pim_api_url WRITE setPim_api_url NOTIFY pim_api_urlChanged)
    Q_PROPERTY(QString edi_api_url READ edi_api_url WRITE setEdi_api_url NOTIFY edi_api_urlChanged)
public:
    /** Fills its empty fields from `settings`. */
    explicit ServiceConfig(platform::Settings *settings = nullptr, QObject *parent = nullptr);
    ~ServiceConfig() override;

    /** Gives every empty field its default. */
    void init();

    QString basic_service_url() const { return m_basic_service_url; }
    void setBasic_service_url(const QString &v);
    QString pim_api_url() const { return m_pim_api_url; }
    void setPim_api_url(const QString &v);
    QString edi_api_url() const { return m_edi_api_url; }
    void setEdi_api_url(const QString &v);

signals:
    void basic_service_urlChanged();
    void pim_api_urlChanged();
    void edi_api_urlChanged();

private:
    QPointer<platform::Settings> m_settings;
    QString m_basic_service_url, m_pim_api_url, m_edi_api_url;
};

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace platform {
class Contacts;
class IDialogs;
class UrlOpener;
} // namespace platform

namespace ledgerwick {

class Model;

/**
 * The selected location's contact card: its phone, e-mail, address and contact person from the
 * record, a tap dialling the phone or writing to the address, and the device contacts the user
 * linked to the location (kept on the device under "linkedContacts"), each offering to call or
 * write to that person.
 */
class LocationInfoGroup : public Card, public ISummaryGroup, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** The record's rows in order: maps {kind ("phone", "email", "address", "person"), text}. */
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY infoRowsChanged)
    /** The linked contacts' device ids. */
    Q_PROPERTY(QVariantList linkedContacts READ linkedContacts NOTIFY linkedContactsChanged)
    /** Authored pixels: 104 a linked contact, so the list never scrolls by itself. */
    Q_PROPERTY(double linkedContactsHeight READ linkedContactsHeight NOTIFY linkedContactsChanged)
    /** The desktop's stand-in address book, whose picker the look shows; null on a device. */
    Q_PROPERTY(QObject *contactsStandIn READ contactsStandIn NOTIFY servicesChanged)
public:
    static constexpr auto LinkedContactsKey = "linkedContacts";
    static constexpr double LinkedRowHeight = 104;

    explicit LocationInfoGroup(QQuickItem *parent = nullptr);

    QVariantList infoRows() const { return m_rows; }
    QVariantList linkedContacts() const { return m_linked; }
    double linkedContactsHeight() const { return m_linkedHeight; }
    QObject *contactsStandIn() const;

    void setServices(
        Model *model, platform::Contacts *contacts, platform::UrlOpener *opener, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;

    /** Rebuilds the rows for the selected location and refreshes the linked list. */
    Q_INVOKABLE void viewActivateHandler(bool force = false) override;
    /** A tap on a row of the record ("phone" dials, "email" writes, the others do nothing). */
    Q_INVOKABLE void pressRow(const QString &kind);
    /** A tap on the link control. */
    Q_INVOKABLE void linkContact();
    /** A tap on a linked contact's row. */
    Q_INVOKABLE void pressLinkedContact(int index);

    Q_INVOKABLE QString linkedContactLabelFunction(const QVariant &id) const;
    Q_INVOKABLE QString linkedContactMessageFunction(const QVariant &id) const;
    /** The contact's picture as a data URL; empty for the placeholder. */
    Q_INVOKABLE QString linkedContactIconFunction(const QVariant &id) const;
    Q_INVOKABLE QString linkedContactValueFunction(const QVariant &) const { return {}; }

    /** tel: and mailto: links with the value as the path, so no character of it can add a part. */
    static QUrl telUrl(const QString &number);
    static QUrl mailUrl(const QString &address);

signals:
    void infoRowsChanged();
    void linkedContactsChanged();
    void servicesChanged();

protected:
    void componentComplete() override;

private:
    void onContactSelected(const QList<qint64> &ids);
    void updateLinkedContacts();
    QString selectedLocationId() const;
    bool contactsReady() const;

    QPointer<Model> m_model;
    QPointer<platform::Contacts> m_contacts;
    platform::UrlOpener *m_opener = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QMetaObject::Connection m_pickerConnection;
    QVariantList m_rows;
    QVariantList m_linked;
    double m_linkedHeight = 0;
};

} // namespace ledgerwick

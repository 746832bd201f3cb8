#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace platform {

/**
 * The device's address book: whether there is one, the user's permission, asking for access, the
 * system picker (which reports its choice with contactsSelected) and a contact's details by its
 * device id.
 */
class Contacts : public QObject
{
    Q_OBJECT
public:
    enum class Permission { NotDetermined, ShouldExplain, Granted, Denied, Restricted, Indeterminate };
    struct Contact
    {
        qint64 id = 0;
        QString fullName;
        QStringList phones;
        QStringList emails;
        QImage picture;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Permission permission() const = 0;
    virtual void requestAccess() = 0;
    /** Opens the picker; false when it cannot be opened. */
    virtual bool showPicker() = 0;
    /** The contact of a device id, with its picture when asked; none for an id the device does not know. */
    virtual std::optional<Contact> details(qint64 id, bool withPicture) const = 0;

signals:
    /** The picker closed with these contacts chosen (none when it was cancelled). */
    void contactsSelected(const QList<qint64> &ids);
    void permissionChanged();
};

/**
 * The desktop's address book: a few fixed people, access granted after the first request, and a
 * picker the app's own look shows (it follows `pickerOpen` and answers with choose or cancel).
 */
class StandInContacts : public Contacts
{
    Q_OBJECT
    Q_PROPERTY(bool pickerOpen READ pickerOpen NOTIFY pickerOpenChanged)
    /** The picker's rows: maps {id, name}. */
    Q_PROPERTY(QVariantList people READ people CONSTANT)
public:
    explicit StandInContacts(QObject *parent = nullptr);

    bool isSupported() const override { return true; }
    Permission permission() const override { return m_permission; }
    void requestAccess() override;
    bool showPicker() override;
    std::optional<Contact> details(qint64 id, bool withPicture) const override;

    bool pickerOpen() const { return m_pickerOpen; }
    QVariantList people() const;
    Q_INVOKABLE void choose(qint64 id);
    Q_INVOKABLE void cancel();

signals:
    void pickerOpenChanged();

private:
    void setPickerOpen(bool open);

    QList<Contact> m_people;
    mutable QImage m_picture; // the pictured person's, drawn at the first details() that wants it
    Permission m_permission = Permission::NotDetermined;
    bool m_pickerOpen = false;
};

} // namespace platform

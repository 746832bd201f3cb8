#pragma once

// A scripted address book and link opener for the contact card: the permission, the people the
// device knows and the picker's answer are set by the test; requests and opened links are recorded.
#include "platform/device/Contacts.h"
#include "platform/device/UrlOpener.h"

#include <QUrl>

namespace lwtest {

class FakeContacts : public platform::Contacts
{
public:
    bool supported = true;
    Permission state = Permission::Granted;
    /** What requestAccess turns the state into. */
    Permission afterRequest = Permission::Granted;
    bool pickerOpens = true;
    QList<Contact> people;
    int accessRequests = 0;
    int pickerOpenings = 0;

    bool isSupported() const override { return supported; }
    Permission permission() const override { return state; }
    void requestAccess() override
    {
        ++accessRequests;
        state = afterRequest;
        emit permissionChanged();
    }
    bool showPicker() override
    {
        ++pickerOpenings;
        return pickerOpens;
    }
    std::optional<Contact> details(qint64 id, bool withPicture) const override
    {
        for (const Contact &c : people)
            if (c.id == id) {
                Contact out = c;
                if (!withPicture)
                    out.picture = QImage();
                return out;
            }
        return std::nullopt;
    }
    /** The picker reports these contacts. */
    void pick(const QList<qint64> &ids) { emit contactsSelected(ids); }
};

class RecordingUrlOpener : public platform::UrlOpener
{
public:
    QList<QUrl> opened;
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

} // namespace lwtest

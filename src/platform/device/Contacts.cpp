/*
 * Serves a fixed address book from memory, with a permission and a picker-open flag as its state.
 * showPicker() refuses until requestAccess() has granted access, while details() and people() read
 * the list whatever the permission is. An open picker ends through choose() or cancel(), and both
 * close it and then answer with contactsSelected.
 */
#include "Contacts.h"

#include <QPainter>

namespace platform {

namespace {

// The one stand-in person with a picture.
constexpr qint64 Pictured = 101;

QImage initialsPicture()
{
    QImage picture(144, 144, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x4c, 0xaf, 0x50));
    QPainter p(&picture);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(64);
    p.setFont(f);
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("RM"));
    return picture;
}

} // namespace

StandInContacts::StandInContacts(QObject *parent) : Contacts(parent)
{
    // The picture is drawn when first asked for: laying out its text costs more than the rest of the
    // app's set-up, and the address book is rarely opened.
    m_people = {
        {Pictured, QStringLiteral("Rosa Martinez"),
            {QStringLiteral("+1 717 555 0144"), QStringLiteral("+1 717 555 0145")},
            {QStringLiteral("rosa.martinez@fuelsupply.test")}, {}},
        {102, QStringLiteral("Tom Becker"), {QStringLiteral("+1 717 555 0199")}, {}, {}},
        {103, QStringLiteral("Priya Natarajan"), {}, {QStringLiteral("priya@auditors.test")}, {}},
    };
}

void StandInContacts::requestAccess()
{
    if (m_permission == Permission::Granted)
        return;
    m_permission = Permission::Granted;
    emit permissionChanged();
}

bool StandInContacts::showPicker()
{
    if (m_permission != Permission::Granted)
        return false;
    setPickerOpen(true);
    return true;
}

std::optional<Contacts::Contact> StandInContacts::details(qint64 id, bool withPicture) const
{
    for (const Contact &c : m_people)
        if (c.id == id) {
            // The picture goes into this copy, so the entry in m_people stays without one; later
            // calls reuse the image kept in m_picture.
            Contact out = c;
            if (withPicture && id == Pictured) {
                if (m_picture.isNull())
                    m_picture = initialsPicture();
                out.picture = m_picture;
            }
            return out;
        }
    return std::nullopt;
}

QVariantList StandInContacts::people() const
{
    QVariantList out;
    for (const Contact &c : m_people)
        out.append(QVariantMap {{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.fullName}});
    return out;
}

void StandInContacts::choose(qint64 id)
{
    // The flag drops before the answer goes out, so a slot of contactsSelected already sees the
    // picker closed and may open it again.
    setPickerOpen(false);
    emit contactsSelected({id});
}

void StandInContacts::cancel()
{
    setPickerOpen(false);
    // An empty list is what tells a cancel from a choice.
    emit contactsSelected({});
}

void StandInContacts::setPickerOpen(bool open)
{
    // Calling showPicker() while the picker is open still returns true but emits no second change.
    if (open == m_pickerOpen)
        return;
    m_pickerOpen = open;
    emit pickerOpenChanged();
}

} // namespace platform

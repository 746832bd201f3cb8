/*
 * Turns the selected location's record into contact rows and keeps, for each location, a list of
 * device contacts the user linked to it. A show rebuilds the rows and then reloads the linked ids
 * from encrypted local storage; linking a contact writes that storage and ends in the same reload.
 * Storage holds ids alone, so names, numbers and pictures are asked of the device's address book
 * when a cell or a tap needs them. Taps on a phone number or mail address end in the URL opener.
 * The services must be set first, by wiring or by setServices.
 */
#include "LocationInfoGroup.h"

#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/Info.h"
#include "app/valueObjects/LocationVO.h"
#include "platform/device/Contacts.h"
#include "platform/device/UrlOpener.h"
#include "platform/dialogs/IDialogs.h"

#include <QBuffer>
#include <QQmlEngine>
#include <QRegularExpression>

LW_REGISTER_SUMMARY_GROUP(LocationInfoGroup)

namespace ledgerwick {

namespace {

QVariantMap row(const char *kind, const QString &text)
{
    return {{QStringLiteral("kind"), QString::fromLatin1(kind)}, {QStringLiteral("text"), text}};
}

// Reads an id as a number whatever type it was stored as: 17 and the text "17" both give 17, and a
// value that is no number gives -1.
qint64 idOf(const QVariant &v)
{
    bool ok = false;
    const qint64 id = v.toLongLong(&ok);
    return ok ? id : -1;
}

} // namespace

LocationInfoGroup::LocationInfoGroup(QQuickItem *parent) : Card(parent)
{
    setTitleText(Localization::text("location_info"));
}

// The isWired test keeps a card that its container has already wired from being wired a second
// time.
void LocationInfoGroup::componentComplete()
{
    Card::componentComplete();
    // Made by the summary from its look, the card wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void LocationInfoGroup::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<platform::Contacts>(), context.get<platform::UrlOpener>(),
        context.get<platform::IDialogs>());
}

void LocationInfoGroup::setServices(
    Model *model, platform::Contacts *contacts, platform::UrlOpener *opener, platform::IDialogs *dialogs)
{
    // A picker answer still awaited belongs to the old contacts service, so its connection goes
    // before the service is replaced.
    disconnect(m_pickerConnection);
    m_model = model;
    m_contacts = contacts;
    m_opener = opener;
    m_dialogs = dialogs;
    emit servicesChanged();
}

QObject *LocationInfoGroup::contactsStandIn() const
{
    return qobject_cast<platform::StandInContacts *>(m_contacts.data());
}

QString LocationInfoGroup::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void LocationInfoGroup::viewActivateHandler(bool)
{
    QVariantList rows;
    // Model, selection and record may each be missing. The rows then stay empty, and announcing
    // them below clears what the previous location showed.
    const LocationVO *vo = m_model && m_model->selectedLocation() ? m_model->selectedLocation()->locationVO() : nullptr;
    if (const Info *info = vo ? vo->info() : nullptr) {
        if (!info->phone().isEmpty())
            rows.append(row("phone", info->phone()));
        if (!info->mail().isEmpty())
            rows.append(row("email", info->mail()));
        // The city decides whether there is an address row; the street, state and zip code are
        // each optional within it.
        if (!info->city().isEmpty()) {
            // The street, then the town with its state and zip code.
            QStringList town {info->city()};
            // Blank parts are dropped before joining, so no stray space or comma is left. City
            // "Springfield", state "IL" and zip "62701" give "Springfield, IL 62701"; without the
            // zip it is "Springfield, IL", and with neither just "Springfield".
            const QString region
                = QStringList {info->state(), info->zip()}.filter(QRegularExpression(QStringLiteral("\\S"))).join(u' ');
            if (!region.isEmpty())
                town.append(region);
            QStringList lines;
            if (!info->address().isEmpty())
                lines.append(info->address());
            lines.append(town.join(QStringLiteral(", ")));
            rows.append(row("address", lines.join(u'\n')));
        }
        if (!info->contactPerson().isEmpty())
            rows.append(row("person", info->contactPerson()));
    }
    m_rows = rows;
    emit infoRowsChanged();
    updateLinkedContacts();
}

QUrl LocationInfoGroup::telUrl(const QString &number)
{
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    // In decoded mode the number is taken literally: a "#" in it is written as %23 and does not
    // start a fragment.
    url.setPath(number, QUrl::DecodedMode);
    return url;
}

QUrl LocationInfoGroup::mailUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

// Finding a row by its kind is enough, since a rebuild adds at most one row of each kind.
void LocationInfoGroup::pressRow(const QString &kind)
{
    if (!m_opener)
        return;
    for (const QVariant &r : std::as_const(m_rows)) {
        const QVariantMap m = r.toMap();
        if (m.value(QStringLiteral("kind")).toString() != kind)
            continue;
        const QString text = m.value(QStringLiteral("text")).toString();
        if (kind == QLatin1String("phone"))
            m_opener->open(telUrl(text));
        else if (kind == QLatin1String("email"))
            m_opener->open(mailUrl(text));
        // The address has no map action, and the contact person takes no taps.
        return;
    }
}

// The gate before each reading of the address book. The order counts: the pointer is tested before
// it is used, and the permission is asked for only where contacts are supported.
bool LocationInfoGroup::contactsReady() const
{
    return m_contacts && m_contacts->isSupported()
        && m_contacts->permission() == platform::Contacts::Permission::Granted;
}

void LocationInfoGroup::linkContact()
{
    if (!m_contacts || !m_contacts->isSupported())
        return;
    using P = platform::Contacts::Permission;
    switch (m_contacts->permission()) {
    case P::NotDetermined:
    case P::ShouldExplain:
        // The user taps again once access is granted.
        m_contacts->requestAccess();
        return;
    case P::Denied:
    case P::Restricted:
    case P::Indeterminate:
        return;
    case P::Granted:
        break;
    }
    // An earlier picker may have ended without an answer. Its connection would make one selection
    // run the handler twice.
    disconnect(m_pickerConnection);
    m_pickerConnection
        = connect(m_contacts, &platform::Contacts::contactsSelected, this, [this](const QList<qint64> &ids) {
              // One answer per picker: the connection ends before the ids are handled.
              disconnect(m_pickerConnection);
              onContactSelected(ids);
          });
    // The connection is made before the picker opens, so an answer given during the call is heard
    // too. A picker that does not open leaves no connection behind.
    if (!m_contacts->showPicker())
        disconnect(m_pickerConnection);
}

void LocationInfoGroup::onContactSelected(const QList<qint64> &ids)
{
    const QString location = selectedLocationId();
    if (ids.isEmpty() || location.isEmpty())
        return;
    // Just the first chosen contact is linked, even when the picker returns several.
    const qint64 id = ids.first();
    QVariantMap links = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LinkedContactsKey)).toMap();
    QVariantList list = links.value(location).toList();
    // A contact already linked is not added again; the list is still reloaded.
    for (const QVariant &v : std::as_const(list))
        if (idOf(v) == id)
            return updateLinkedContacts();
    list.append(id);
    // The storage entry is one map from location id to id list, so the whole map is read, changed
    // and written back to keep the other locations' links.
    links.insert(location, list);
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(LinkedContactsKey), links);
    updateLinkedContacts();
}

void LocationInfoGroup::updateLinkedContacts()
{
    if (!contactsReady())
        return;
    const QVariantMap links = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LinkedContactsKey)).toMap();
    const QString location = selectedLocationId();
    m_linked = links.contains(location) ? links.value(location).toList() : QVariantList();
    // Three linked contacts give 3 x 104 = 312 authored pixels.
    m_linkedHeight = LinkedRowHeight * double(m_linked.size());
    emit linkedContactsChanged();
}

QString LocationInfoGroup::linkedContactLabelFunction(const QVariant &id) const
{
    if (!contactsReady())
        return {};
    const auto c = m_contacts->details(idOf(id), false);
    return c ? c->fullName : QString();
}

QString LocationInfoGroup::linkedContactMessageFunction(const QVariant &id) const
{
    if (!contactsReady())
        return {};
    const auto c = m_contacts->details(idOf(id), false);
    return c && !c->phones.isEmpty() ? c->phones.first() : QString();
}

QString LocationInfoGroup::linkedContactIconFunction(const QVariant &id) const
{
    if (!contactsReady())
        return {};
    const auto c = m_contacts->details(idOf(id), true);
    if (!c || c->picture.isNull())
        return {};
    // The picture is encoded to PNG in memory and handed over inside the URL itself, so no file
    // has to be written.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    c->picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

void LocationInfoGroup::pressLinkedContact(int index)
{
    if (index < 0 || index >= m_linked.size() || !contactsReady())
        return;
    const auto c = m_contacts->details(idOf(m_linked.at(index)), false);
    if (!c)
        return; // the device no longer knows the contact
    // The two lists run in step, so the chosen index picks the action. With two phones and one
    // mail address, 0 and 1 call and 2 writes; any addition must go into both.
    QStringList options;
    QList<QUrl> actions;
    for (const QString &number : c->phones) {
        options.append(QStringLiteral("Call ") + number);
        actions.append(telUrl(number));
    }
    for (const QString &address : c->emails) {
        options.append(QStringLiteral("Email to ") + address);
        actions.append(mailUrl(address));
    }
    if (options.isEmpty() || !m_dialogs)
        return;
    // The dialog may outlive the card, so the callback holds a guarded pointer and its own copy of
    // the actions. An index outside the list opens nothing.
    QPointer<LocationInfoGroup> self(this);
    m_dialogs->options(QStringLiteral("Select Action"), options,
        [self, actions](int chosen) {
            if (self && self->m_opener && chosen >= 0 && chosen < actions.size())
                self->m_opener->open(actions.at(chosen));
        },
        {QStringLiteral("Cancel"), QString()});
}

} // namespace ledgerwick

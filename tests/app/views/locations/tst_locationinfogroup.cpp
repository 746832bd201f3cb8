// The location's contact card: its rows by the record's fields, the links it opens, linking
// device contacts per permission state, and the action dialog of a linked contact.
#include "FakeContacts.h"
#include "TestSupport.h"

#include "app/model/Model.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/Info.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/locations/LocationInfoGroup.h"
#include "platform/storage/EncryptedStore.h"

using namespace ledgerwick;
using Permission = platform::Contacts::Permission;

namespace {

struct Rig
{
    // Members go in reverse order of declaration, so the group, declared last, is destroyed before
    // the model and the fakes whose pointers it was given.
    Model model {nullptr};
    lwtest::FakeContacts contacts;
    lwtest::RecordingUrlOpener opener;
    lwtest::RecordingDialogs dialogs;
    LocationInfoGroup group;

    Rig()
    {
        // Links are kept in the application's store, which outlives a rig. They are removed here
        // and again in the destructor, so each test starts with none.
        platform::EncryptedStore::app().removeItem(QString::fromLatin1(LocationInfoGroup::LinkedContactsKey));
        // The three differ in what can be done with them: 7 has two numbers and an e-mail, 8 has
        // neither, 9 has an e-mail only. The order matters, since tests reach 7 as the first
        // entry.
        contacts.people = {
            {7, QStringLiteral("Rosa Martinez"), {QStringLiteral("+1 717 555 0144"), QStringLiteral("+1 717 555 0145")},
                {QStringLiteral("rosa@supply.test")}, QImage()},
            {8, QStringLiteral("Tom Becker"), {}, {}, QImage()},
            {9, QStringLiteral("Ivy Chen"), {}, {QStringLiteral("ivy@x.test")}, QImage()}};
        group.setServices(&model, &contacts, &opener, &dialogs);
        select(QStringLiteral("301"));
    }
    ~Rig() { platform::EncryptedStore::app().removeItem(QString::fromLatin1(LocationInfoGroup::LinkedContactsKey)); }

    // Each call builds a new location with an empty record, even for an id used before. Fields
    // must therefore be filled through the returned Info, while links, which are kept by id, are
    // found again.
    Info *select(const QString &id)
    {
        auto *location = new LocationModel(&model);
        location->setId(id);
        auto *vo = new LocationVO(location);
        vo->setId(id);
        location->setLocationVO(vo);
        // Selected only after the record is attached, so whoever reacts to the selection finds it
        // complete.
        model.setSelectedLocation(location);
        return vo->info();
    }
    QStringList kinds() const
    {
        QStringList out;
        for (const QVariant &r : group.infoRows())
            out << r.toMap().value(QStringLiteral("kind")).toString();
        return out;
    }
    // Plays a whole linking: the tap that makes the group listen, then the picker's report. The
    // order can't be turned round, because a report without a listening group links nothing.
    void link(qint64 id)
    {
        group.linkContact();
        contacts.pick({id});
    }
    // Reads the store and not the group, so it shows what was really saved: a map from location id
    // to that location's contact ids, empty when nothing was linked.
    QVariantMap stored() const
    {
        return EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LocationInfoGroup::LinkedContactsKey)).toMap();
    }
};

} // namespace

class TestLocationInfoGroup : public QObject
{
    Q_OBJECT

private slots:
    // The dialog texts compared below, such as "Call +1 717 555 0144", are the English ones, so
    // the language is fixed once for all tests.
    void initTestCase() { Localization::apply(QStringLiteral("en_US")); }

    // A row per field that is set, in order; the address row follows `city` alone.
    void rowsByFields_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("all") << "+1207"
                             << "a@b.test"
                             << "1 Pier Ave"
                             << "Portland"
                             << "Noah" << QStringList {"phone", "email", "address", "person"};
        QTest::newRow("no e-mail") << "+1207"
                                   << ""
                                   << "1 Pier Ave"
                                   << "Portland"
                                   << "" << QStringList {"phone", "address"};
        // The street alone gives no row: without a city only the person is left.
        QTest::newRow("address without city") << ""
                                              << ""
                                              << "1 Pier Ave"
                                              << ""
                                              << "Noah" << QStringList {"person"};
        QTest::newRow("city without address") << ""
                                              << ""
                                              << ""
                                              << "Portland"
                                              << "" << QStringList {"address"};
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "" << QStringList {};
    }
    void rowsByFields()
    {
        QFETCH(QString, phone);
        QFETCH(QString, mail);
        QFETCH(QString, address);
        QFETCH(QString, city);
        QFETCH(QString, person);
        QFETCH(QStringList, kinds);
        Rig rig;
        // Selects 301 again although the rig did so already, because this call hands out the Info
        // to fill. Rows are built on activation, so the fields come first.
        Info *info = rig.select(QStringLiteral("301"));
        info->setPhone(phone);
        info->setMail(mail);
        info->setAddress(address);
        info->setCity(city);
        info->setContactPerson(person);
        rig.group.viewActivateHandler();
        QCOMPARE(rig.kinds(), kinds);
        // The next location's rows replace them.
        rig.select(QStringLiteral("302"))->setPhone(QStringLiteral("+1"));
        // Location 302 has a phone number only. Any row left over from 301 would show up as an
        // extra kind here.
        rig.group.viewActivateHandler();
        QCOMPARE(rig.kinds(), (QStringList {"phone"}));
    }

    // Links are built with the value as the path: "?" and "#" stay in it and add no part.
    void urlsOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("url");
        QTest::newRow("phone") << "phone"
                               << "+12075550301"
                               << "tel:+12075550301";
        // "#" becomes %23 and "?" becomes %3F. Unescaped, "22?x=1" would be the link's fragment
        // and the number dialled would end at the "#".
        QTest::newRow("phone with # and ?") << "phone"
                                            << "+12075550304#22?x=1"
                                            << "tel:+12075550304%2322%3Fx=1";
        QTest::newRow("mail with ? and #") << "email"
                                           << "orders?cc=boss@cove.test#urgent"
                                           << "mailto:orders%3Fcc=boss@cove.test%23urgent";
        // An empty url column means that pressing the row opens nothing.
        QTest::newRow("address: no action") << "address"
                                            << "Falmouth"
                                            << "";
        QTest::newRow("person: no taps") << "person"
                                         << "Ivy"
                                         << "";
    }
    void urlsOpened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, url);
        Rig rig;
        Info *info = rig.select(QStringLiteral("304"));
        // Only the field of the row under test is set, so pressRow() can't hit a row of another
        // kind.
        info->setPhone(kind == QLatin1String("phone") ? value : QString());
        info->setMail(kind == QLatin1String("email") ? value : QString());
        info->setCity(kind == QLatin1String("address") ? value : QString());
        info->setContactPerson(kind == QLatin1String("person") ? value : QString());
        rig.group.viewActivateHandler();
        rig.group.pressRow(kind);
        if (url.isEmpty()) {
            QVERIFY(rig.opener.opened.isEmpty());
            return;
        }
        QCOMPARE(rig.opener.opened.size(), 1);
        const QUrl opened = rig.opener.opened.at(0);
        // Checked from both ends: the encoded form is the exact link handed out, and the decoded
        // path gives the record's value back unchanged.
        QCOMPARE(opened.toString(QUrl::FullyEncoded), url);
        QCOMPARE(opened.path(QUrl::FullyDecoded), value);
        QVERIFY(!opened.hasQuery());
        QVERIFY(!opened.hasFragment());
    }

    // The link control by permission state: undecided asks (and nothing else); denied and
    // its kin do nothing; granted opens the picker; no service does nothing.
    void linkingPerPermission_data()
    {
        // The permission travels as int, so the enum needs no metatype of its own for the data
        // table; it is cast back in the test.
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("pickers");
        QTest::newRow("not decided") << true << int(Permission::NotDetermined) << 1 << 0;
        // Treated like an undecided permission: one request and no picker yet.
        QTest::newRow("explanation due") << true << int(Permission::ShouldExplain) << 1 << 0;
        QTest::newRow("granted") << true << int(Permission::Granted) << 0 << 1;
        QTest::newRow("denied") << true << int(Permission::Denied) << 0 << 0;
        QTest::newRow("restricted") << true << int(Permission::Restricted) << 0 << 0;
        QTest::newRow("indeterminate") << true << int(Permission::Indeterminate) << 0 << 0;
        // The permission is granted here on purpose: with no contacts service even that must not
        // open the picker.
        QTest::newRow("no contacts service") << false << int(Permission::Granted) << 0 << 0;
    }
    void linkingPerPermission()
    {
        QFETCH(bool, supported);
        QFETCH(int, state);
        QFETCH(int, requests);
        QFETCH(int, pickers);
        Rig rig;
        rig.contacts.supported = supported;
        rig.contacts.state = Permission(state);
        rig.group.linkContact();
        QCOMPARE(rig.contacts.accessRequests, requests);
        QCOMPARE(rig.contacts.pickerOpenings, pickers);
        // A report that comes without the group listening links nothing.
        if (pickers == 0) {
            // No picker was opened, so the group must not be listening; had it listened, contact 7
            // would now be in the store.
            rig.contacts.pick({7});
            QVERIFY(rig.stored().isEmpty());
        }
        // After an asked-for access the next tap opens the picker.
        if (requests == 1) {
            // The count was 0 after the first tap, so 1 in total shows that the request itself
            // opened no picker and that this second tap did.
            rig.group.linkContact();
            QCOMPARE(rig.contacts.pickerOpenings, 1);
        }
    }

    // Linking: in order, without duplicates, the first of several, per location; the list is
    // 104 px a contact; a picker that cannot open stops listening.
    void linkedContacts()
    {
        Rig rig;
        rig.group.viewActivateHandler();
        // No linked contacts means no height at all, not the height of one empty row.
        QCOMPARE(rig.group.linkedContactsHeight(), 0.0);
        rig.link(7);
        rig.link(8);
        // Linking 7 a second time must neither add an entry nor move the first one.
        rig.link(7);
        rig.group.linkContact();
        // Of several picked contacts only the first, 9, is taken, which gives 7, 8, 9 in the order
        // of linking.
        rig.contacts.pick({9, 8});
        QCOMPARE(rig.group.linkedContacts(), (QVariantList {7, 8, 9}));
        // Three contacts of 104 px each: 3 * 104 = 312.
        QCOMPARE(rig.group.linkedContactsHeight(), 312.0);
        rig.group.linkContact();
        // An empty report, as from a picker closed without a choice, leaves the list alone.
        rig.contacts.pick({});
        QCOMPARE(rig.group.linkedContacts().size(), 3);

        rig.contacts.pickerOpens = false;
        rig.group.linkContact();
        rig.contacts.pick({8});
        rig.contacts.pickerOpens = true;

        // The same contact on another location: each keeps its own list.
        rig.select(QStringLiteral("302"));
        rig.group.viewActivateHandler();
        QCOMPARE(rig.group.linkedContactsHeight(), 0.0);
        rig.link(9);
        QCOMPARE(rig.group.linkedContacts(), (QVariantList {9}));
        const QVariantMap stored = rig.stored();
        // QVariantMap keeps its keys sorted, so the comparison doesn't depend on which location
        // was linked first.
        QCOMPARE(stored.keys(), (QStringList {"301", "302"}));
        QCOMPARE(stored.value(QStringLiteral("301")).toList().size(), 3);

        // Rows: name and first number; a contact the device lost draws empty and takes no tap.
        QCOMPARE(rig.group.linkedContactLabelFunction(7), QStringLiteral("Rosa Martinez"));
        // The functions take a contact id, not a row index, and look the contact up on the device.
        // Of the two numbers of 7 the first is shown; 8 has none, so its message is empty.
        QCOMPARE(rig.group.linkedContactMessageFunction(7), QStringLiteral("+1 717 555 0144"));
        QCOMPARE(rig.group.linkedContactMessageFunction(8), QString());
        QCOMPARE(rig.group.linkedContactIconFunction(7), QString());
        // Takes contact 7 off the device while its id stays linked to 301. Row 0 still exists
        // there, so the press below hits a contact that can't be found.
        rig.contacts.people.removeFirst();
        rig.select(QStringLiteral("301"));
        rig.group.viewActivateHandler();
        QCOMPARE(rig.group.linkedContactLabelFunction(7), QString());
        QCOMPARE(rig.group.linkedContactMessageFunction(7), QString());
        rig.group.pressLinkedContact(0);
        QVERIFY(rig.dialogs.optionLists.isEmpty());

        // Access withdrawn: the rows draw empty and the list stays as it was.
        rig.contacts.state = Permission::Denied;
        rig.group.viewActivateHandler();
        // The height counts linked ids and not contacts that could be read, so three rows remain.
        // Contact 8 is still on the device; its empty label comes from the permission alone.
        QCOMPARE(rig.group.linkedContactsHeight(), 312.0);
        QCOMPARE(rig.group.linkedContactLabelFunction(8), QString());
    }

    // A picture is handed to the row as a data URL.
    void contactPicture()
    {
        Rig rig;
        QImage picture(8, 8, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before it is used as a picture.
        picture.fill(Qt::red);
        rig.contacts.people[0].picture = picture;
        QVERIFY(rig.group.linkedContactIconFunction(7).startsWith(QLatin1String("data:image/png;base64,")));
        // Contact 8 has a null image, which must give an empty string and not a data URL without
        // content.
        QCOMPARE(rig.group.linkedContactIconFunction(8), QString());
    }

    // The action dialog: calls of each number, then e-mails, in order; the choice opens its link;
    // a contact with neither shows no dialog.
    void actionDialog()
    {
        Rig rig;
        // Linked in this order, contact 7 is row 0 and contact 8 is row 1 for the presses below.
        rig.link(7);
        rig.link(8);
        rig.group.pressLinkedContact(0);
        QCOMPARE(rig.dialogs.optionLists.size(), 1);
        QCOMPARE(rig.dialogs.optionLists.at(0),
            (QStringList {"Call +1 717 555 0144", "Call +1 717 555 0145", "Email to rosa@supply.test"}));
        // The fake dialog keeps the answer open until the test gives an index into the option
        // list. Index 2 comes after the two numbers, so it is the e-mail.
        rig.dialogs.pendingOption(2);
        QCOMPARE(rig.opener.opened, (QList<QUrl> {LocationInfoGroup::mailUrl(QStringLiteral("rosa@supply.test"))}));
        QCOMPARE(rig.opener.opened.at(0).toString(), QStringLiteral("mailto:rosa@supply.test"));
        rig.group.pressLinkedContact(0);
        // Index 1 is the second number. Its spaces are written as %20 in the link while the plus
        // sign stays.
        rig.dialogs.pendingOption(1);
        QCOMPARE(rig.opener.opened.at(1).toString(QUrl::FullyEncoded), QStringLiteral("tel:+1%20717%20555%200145"));
        rig.group.pressLinkedContact(0);
        // -1 stands for a dialog closed without a choice, so the opener still has the two links
        // from before.
        rig.dialogs.pendingOption(-1);
        QCOMPARE(rig.opener.opened.size(), 2);
        rig.group.pressLinkedContact(1);
        // The three lists come from the three presses on contact 7; the press on contact 8, with
        // no number and no e-mail, added none.
        QCOMPARE(rig.dialogs.optionLists.size(), 3);
    }
};

LW_TEST_MAIN(TestLocationInfoGroup)
#include "tst_locationinfogroup.moc"

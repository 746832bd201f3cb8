// The locations of a 2,000-location account: cache restore, the merge of a user context (all new,
// then all kept), list rebuilds per search keystroke and per tag change, and rights checks.
// Prints milliseconds per operation and checks per second.

#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/permissions/vesk/components/pricebook/ShelfTags.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserEditPriceBookItem.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationsListModel.h"
#include "app/model/Model.h"
#include "app/model/TagModel.h"
#include "app/valueObjects/CustomTags.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>

using namespace ledgerwick;

namespace {

constexpr int Count = 2000;

// Builds the reply once, in the form applyContext() takes. Station 0 is id 50000, "Broadway #0001
// - Main St", company 61, division 71; station 5 is id 50005, "Broadway #0006 - zeta Pkwy",
// company 62, division 73.
QCborValue context()
{
    static const char *streets[] = {"Main St", "Route 9", "harbor Rd", "Elm Ave", "Lake Dr", "zeta Pkwy", "Oak Blvd"};
    QCborArray stations;
    for (int i = 0; i < Count; ++i) {
        QCborMap s;
        s.insert(QStringLiteral("id"), QString::number(50000 + i));
        // The number is padded to four digits, so all names have the same length up to the street
        // and sort by number.
        s.insert(QStringLiteral("name"),
            QStringLiteral("Broadway #%1 - %2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(QLatin1String(streets[i % 7])));
        s.insert(QStringLiteral("account_id"), 1006);
        s.insert(QStringLiteral("company_id"), 61 + i % 2);
        s.insert(QStringLiteral("division_id"), 71 + i % 3);
        stations.append(s);
    }
    QCborMap d;
    d.insert(QStringLiteral("stations"), stations);
    d.insert(QStringLiteral("products"), QCborArray {1, 11});
    // The account's id is a text here, while the stations carry the same 1006 as a number.
    d.insert(QStringLiteral("accounts"),
        QCborArray {QCborMap {{QStringLiteral("screen_id"), QStringLiteral("1006")},
            {QStringLiteral("name"), QStringLiteral("Broadway Fuel Chain")}}});
    d.insert(QStringLiteral("companies"),
        QCborArray {QCborMap {{QStringLiteral("id"), 61}, {QStringLiteral("name"), QStringLiteral("East Co")}},
            QCborMap {{QStringLiteral("id"), 62}, {QStringLiteral("name"), QStringLiteral("West Co")}}});
    d.insert(QStringLiteral("divisions"),
        QCborArray {QCborMap {{QStringLiteral("id"), 71}, {QStringLiteral("name"), QStringLiteral("East")}}});
    d.insert(QStringLiteral("user"), QCborMap {{QStringLiteral("name"), QStringLiteral("Avery")}});
    return d;
}

// Gives the mean over the calls, not the best. Whatever the functor does counts, including its own
// preparation, and times must be above zero. The index lets a caller vary its input from call to
// call.
template<class F> double msPer(int times, F &&f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < times; ++i)
        f(i);
    return double(t.nsecsElapsed()) / 1e6 / times;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    qputenv("QT_LOGGING_RULES", "bl.ServiceRequest*=false");
    // Clears the cache files of an earlier run, so the first merge meets none. The path depends on
    // the application's name, so the application object has to exist first.
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    platform::FrameTicker::instance().setManual(true);
    // These objects are declared ahead of the controller that receives their addresses, so they
    // are destroyed after it.
    brenlo::Service service;
    Model model(nullptr);
    platform::MessageBus bus;
    UserProfileController profile(nullptr);
    profile.signedIn(QStringLiteral("chain@broadway.test"), QStringLiteral("email-chain@broadway.test"));
    LocationsController locations(&model, &service, &profile, &bus);
    const QCborValue reply = context();

    // The first merge also selects a location, which writes the cache the first time.
    const double mergeNew = msPer(1, [&](int) { locations.applyContext(reply); });
    // Has to follow the first merge: the same reply now brings only stations that are already
    // held.
    const double mergeKept = msPer(5, [&](int) { locations.applyContext(reply); });
    // Selecting writes the cache files; the records' JSON forms are kept from the first write.
    const double write = msPer(5, [&](int i) {
        // Deselecting first makes the next line a real change of selection. Both calls and the
        // building of the object list are part of the time.
        model.setSelectedLocation(nullptr);
        // Takes indexes 7 to 11, a different location in each of the five passes.
        model.setSelectedLocation(locations.locations()->objects<LocationModel>().at(7 + i));
    });
    model.setSelectedLocation(nullptr);
    // Runs after the selections above because it reads back the files they wrote.
    const double restore = msPer(5, [&](int) { locations.restoreCache(); });
    std::printf("locations: %d\n", locations.locations()->length());
    std::printf("context merge, all new:  %8.2f ms\n", mergeNew);
    std::printf("context merge, all kept: %8.2f ms\n", mergeKept);
    std::printf("cache write (later):     %8.2f ms\n", write);
    std::printf("cache restore:           %8.2f ms\n", restore);

    LocationsListModel list;
    list.setSourceLocations(locations.locations());
    // All names contain the first nine keys. The last one narrows the choice: only numbers 1000 to
    // 1999 contain "Broadway #1", half of the 2,000.
    const QStringList keys {
        "B", "Br", "Bro", "Broa", "Broad", "Broadw", "Broadway", "Broadway ", "Broadway #", "Broadway #1"};
    // Types the text and then deletes it, over 20 calls: i = 9 and i = 10 both give the full text,
    // and i = 19 is back at "B".
    const double keystroke = msPer(int(keys.size()) * 2,
        [&](int i) { list.setSearchString(keys.at(i < keys.size() ? i : int(keys.size()) * 2 - 1 - i)); });
    // Empties the search, so the tag changes below are timed over the whole account.
    list.setSearchString(QString());

    // A root with two sub-tags, each carried by half the locations.
    QObject owner;
    // The id doubles as the name. The tag belongs to owner and its value object to the tag, so
    // nothing needs freeing by hand.
    auto tag = [&](const QString &id) {
        auto *t = new TagModel(&owner);
        auto *vo = new TagVO(t);
        vo->setId(id);
        vo->setName(id);
        t->setTagVO(vo);
        return t;
    };
    // No location carries 61 itself; they can match the root only through its sub-tags.
    TagModel *root = tag(QStringLiteral("61"));
    root->appendSubTag(tag(QStringLiteral("62")));
    root->appendSubTag(tag(QStringLiteral("63")));
    int n = 0;
    for (LocationModel *m : locations.locations()->objects<LocationModel>()) {
        auto *c = new CustomTags(m->locationVO());
        // Alternates from 62, which gives 1,000 locations to each sub-tag.
        c->setId(n++ % 2 ? QStringLiteral("63") : QStringLiteral("62"));
        m->locationVO()->setCustomTags({QVariant::fromValue<QObject *>(c)});
    }
    // Even calls set the root and odd ones clear it, so each call is a change. The tenth clears
    // it, and the row count printed below is that of the list without a tag.
    const double tagChange = msPer(10, [&](int i) { list.setTag(i % 2 ? nullptr : root); });
    std::printf("rebuild per keystroke:   %8.2f ms\n", keystroke);
    std::printf("rebuild per tag change:  %8.2f ms (%d rows)\n", tagChange, list.rowCount());

    ShelfTags component;
    AllowUserEditPriceBookItem permission;
    int allowed = 0;
    constexpr int Checks = 2'000'000;
    QElapsedTimer t;
    t.start();
    // Half the checks go to each kind. The cast gives both branches of the choice one pointer
    // type. Summing and printing the results keeps the calls from being optimised away.
    for (int i = 0; i < Checks; ++i)
        allowed += UMController::getAction(i % 2 ? static_cast<IPermissionModel *>(&component) : &permission);
    // Seconds here, not milliseconds: 2,000,000 checks in 0.1 s print as 20 million/s.
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    std::printf("getAction checks:        %8.2f million/s (%d allowed)\n", Checks / seconds / 1e6, allowed);
    return 0;
}

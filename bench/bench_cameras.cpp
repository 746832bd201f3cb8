// The customer receipt and the camera list: composing and painting a receipt of 5 and of 50 items,
// and the live card's camera list from init() to the list's rows and the first camera handed to
// the video panel, against the simulated camera server.
#include "FakeMediaPlayers.h"
#include "TestSupport.h"

#include "CameraServer.h"
#include "app/controller/krv/CameraServers.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/valueObjects/api/ApiOrderVO.h"
#include "app/views/krv/KRVLiveCard.h"
#include "app/views/krv/KRVVideoGroup.h"
#include "app/views/krv/receiptPrinting/CustomerReceiptDocument.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

struct Figures
{
    double median, worst;
};

// Each run has its own clock reading, taken around fn alone. At least one run is needed, because
// the median is read by index; 50 runs give index 25 of the sorted times, the 26th smallest.
template<class F> Figures time(int runs, F &&fn)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// Builds the order as a JSON object, writes it out as bytes and has the mapper read it back, so
// the receipt is composed from a mapped record and not from one filled by hand. The owner is
// handed on to the mapper.
api::OrderVO *order(int items, QObject *owner)
{
    // Quantities repeat 1, 2, 3 and prices rise from 2.50, so the lines differ from each other.
    // Each item has one priced ingredient and one base ingredient with quantity 0.
    QJsonArray list;
    for (int i = 0; i < items; ++i)
        list.append(
            QJsonObject {{"name", QStringLiteral("Item %1").arg(i)}, {"quantity", 1 + i % 3}, {"price", 2.5 + i},
                {"ingredients",
                    QJsonArray {QJsonObject {{"name", "Cheese"}, {"quantity", 1}, {"amount", 1}, {"price", 0.5}}}},
                {"base_ingredients", QJsonArray {QJsonObject {{"name", "Onion"}, {"quantity", 0}}}}});
    const QJsonObject o {{"order_number", 1042}, {"date", "2024-07-04 15:30:00"}, {"upc", "036000291452"},
        {"paymentstatus", "1"}, {"totalprice", 99.5}, {"totaltax", 4.2}, {"user_id", "u1"}, {"points_earned", "10"},
        {"points_used", "20"}, {"loyalty_currency_used", "2"},
        {"payment_data",
            QJsonObject {{"ExtData", "<PLEntryMode>2</PLEntryMode>"}, {"RefNum", "77"}, {"CardType", "VISA"},
                {"ApprovedAmount", "9950"}}},
        {"items", list}};
    QString error;
    return static_cast<api::OrderVO *>(brenlo::ObjectMapper::mapObject(
        QJsonDocument(o).toJson(QJsonDocument::Compact), &api::OrderVO::staticMetaObject, &error, owner));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    Localization::apply(QStringLiteral("en_US"));

    for (int items : {5, 50}) {
        // A fresh owner for each size, declared ahead of the order that is made with it and gone
        // at the end of the pass.
        QObject owner;
        api::OrderVO *o = order(items, &owner);
        QList<ReceiptLine> lines;
        // The lines of the last compose run are kept, and all paint runs work on them, so the two
        // costs are measured apart.
        const Figures compose = time(50, [&] { lines = CustomerReceiptDocument::compose(*o); });
        QImage image;
        const Figures paint = time(50, [&] { image = CustomerReceiptDocument::paint(lines); });
        std::printf("receipt %2d items  compose median %6.2f ms worst %6.2f ms   paint median %6.2f ms worst %6.2f ms"
                    "   (%dx%d)\n",
            items, compose.median, compose.worst, paint.median, paint.worst, image.width(), image.height());
    }

    lwtest::SimFixture sim;
    sim->startCameras(0);
    // With the ticker in manual mode, frames advance through the step() calls in the loop further
    // down.
    platform::FrameTicker::instance().setManual(true);
    // Declared before the service, the model and the profile controller, which take its address.
    // Locals are destroyed in reverse order, so it outlives them.
    QObject ctx;
    brenlo::Service service(&ctx);
    service.setEndpoint(sim.baseUrl());
    Model model(&ctx);
    UserProfileController profile(&ctx);
    platform::Settings settings;
    // The simulator's settings are copied in before CameraServers is built with these settings.
    const QJsonObject values = sim->appSettings();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value().toVariant());
    LocationModel location;
    // The value object is created with the location as its parent, and both are in place before
    // the model selects the location.
    auto *vo = new LocationVO(&location);
    vo->setId(QStringLiteral("101"));
    location.setLocationVO(vo);
    model.setSelectedLocation(&location);
    CameraServers cameras(&settings, &model, &profile);
    lwtest::FakeMediaPlayers players;
    KRVLiveCard card;
    KRVVideoGroup video;
    // Both the video group and the card get the same CameraServers object; the players are fakes,
    // so no real media playback is part of the time.
    video.setServices(&players, &cameras, nullptr);
    card.setServices(&service, &cameras);
    // Links the card to the video group before the first init(), so that the first camera has a
    // panel to go to.
    card.setVideoGroup(&video);
    // One run shows the card, starts its load, drives it until it stops loading and hides it
    // again. The later runs reuse the same card and services, so only the first one meets them
    // unused.
    const Figures list = time(20, [&] {
        card.setVisible(true);
        card.init();
        // Two things have to move here: the ticker for work spread over frames, and the event loop
        // for the server's replies. The cap of 100,000 turns ends the run if loading never
        // finishes; each turn handles events for about 5 ms at most and goes on at once when none
        // are waiting.
        for (int i = 0; card.isLoading() && i < 100000; ++i) {
            platform::FrameTicker::instance().step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Hiding the card makes the next run's setVisible(true) a real change and not a repeat of
        // the current state.
        card.setVisible(false);
    });
    std::printf(
        "camera list: init to rows and first camera   median %6.2f ms worst %6.2f ms\n", list.median, list.worst);
    return 0;
}

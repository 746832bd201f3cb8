// Big replies to records, beside the floor of the bare stack: the same bytes through
// QJsonDocument::fromJson alone, through simdjson alone, and through the project's parse + map (the
// mapper reading simdjson's document), for the ordering price book (17 fields an item) and the
// back office's full price-book item (66 members, every one a text), at 1k, 10k and 100k items.
// Then the same reply through ServiceRequest over TLS beside a bare GET + QJsonDocument parse.
// Each figure is the best of a few runs; the machine is shared, so read the ratios, not the times.
// The ratio is QJsonDocument's parse over the project's parse + map, each up to the result its
// caller gets (a document, the records); freeing either result is printed apart.

#include "TestSupport.h"
#include "app/context/ApplicationContext.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/PricebookItemVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/impl/ServiceRequest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <simdjson.h>

#include <cstdio>
#include <functional>
#include <utility>

using namespace ledgerwick;

namespace {

QByteArray pricebookReply(int n)
{
    QByteArray out = "{\"success\":true,\"data\":[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        const QByteArray upc = QByteArray::number(49000050103LL + i).rightJustified(12, '0');
        out += "{\"gtin\":\"00" + upc + "\",\"gtintype\":\"1\",\"name\":\"Item " + QByteArray::number(i)
            + " Cola 20oz\",\"crname\":\"ITEM " + QByteArray::number(i)
            + "\",\"size\":\"20 oz\","
              "\"customcategoryid\":"
            + QByteArray::number(100 + i % 40) + ",\"plu\":\"\",\"departmentid\":\"" + QByteArray::number(i % 12)
            + "\",\"recommended_retail\":\"2.29\",\"image\":\"\","
              "\"description\":\"A 20 fl oz bottle of item "
            + QByteArray::number(i) + "\",\"price\":" + QByteArray::number(1.99 + (i % 50) / 100.0)
            + ",\"min_retail\":\"1.99\",\"max_retail\":\"2.49\","
              "\"img\":\"https://img.example.com/items/"
            + upc + ".png\",\"upc\":\"" + upc + "\",\"vendor\":\"Atlanta Bottling\"}";
    }
    return out + "]}";
}

/** The full price-book item as the back office sends it: 66 members, every value a text. */
QByteArray wideReply(int n)
{
    static const char *const names[] = {"account_item_quantity", "carwash_settings", "account_id", "upc", "upce",
        "gtin", "gtin_type", "name", "cr_name", "size", "nacs", "plu", "price_group_id", "promo_group_id",
        "department_id", "manufacturer_id", "custom_category_id", "lottery_state_id", "recommended_risk_group_id",
        "not_for_sale", "item_state", "last_update", "inactive", "recommended_retail", "recommended_retail_apply",
        "risk", "best_cost", "focus_group", "no_promotion", "is_food_stamp_allowed", "is_best_seller", "item_usage",
        "linkable", "image", "measure_quantity", "measure_unit", "relevance", "relevance_updated_at", "ingredient_id",
        "measure_type", "width", "height", "deleted_on", "price_group", "promo_group", "category", "department",
        "carwash_department", "purchases_cost_data", "tags_data", "parent_upc", "child_upc", "linked_items", "vins",
        "vendor", "manufacturer", "manufacturer_code", "recommended_risk_group", "upca", "ean8", "ean13", "vesk_upca",
        "prompt_for_price", "vin", "trusted_index", "popularity_index"};
    static_assert(std::size(names) == 66);
    QByteArray out = "{\"success\":true,\"data\":[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        out += '{';
        const QByteArray id = QByteArray::number(i);
        for (size_t f = 0; f < std::size(names); ++f) {
            if (f)
                out += ',';
            out += '"';
            out += names[f];
            out += "\":\"";
            switch (f % 4) {
            case 0:
                out += QByteArray::number(qint64(i) * 7 + qint64(f));
                break;
            case 1:
                out += "Item " + id + " field " + QByteArray::number(qulonglong(f));
                break;
            case 2:
                out += QByteArray::number((i % 500) / 100.0 + 1, 'f', 2);
                break;
            default:
                out += "2024-03-05 06:00:00";
                break;
            }
            out += '"';
        }
        out += '}';
    }
    return out + "]}";
}

/** Best of `runs`, in seconds. */
double best(int runs, const std::function<void()> &fn)
{
    double bestSeconds = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        bestSeconds = std::min(bestSeconds, t.nsecsElapsed() / 1e9);
    }
    return bestSeconds;
}

/** Best of `runs` for making a result and, apart, for freeing it: {make, free} in seconds. */
template<class Make, class Free> std::pair<double, double> bestMakeAndFree(int runs, Make make, Free release)
{
    double makeBest = 1e9, freeBest = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto result = make();
        makeBest = std::min(makeBest, t.nsecsElapsed() / 1e9);
        t.restart();
        release(result);
        freeBest = std::min(freeBest, t.nsecsElapsed() / 1e9);
    }
    return {makeBest, freeBest};
}

template<class T> void runShape(const char *shape, QByteArray (*make)(int), int items)
{
    const QByteArray json = make(items);
    const int runs = items >= 100000 ? 3 : 5;
    // What each side hands its caller is made in the timed part; freeing it is timed apart.
    const auto [qt, qtFree] = bestMakeAndFree(
        runs, [&] { return new QJsonDocument(QJsonDocument::fromJson(json)); }, [](QJsonDocument *doc) { delete doc; });
    simdjson::dom::parser parser;
    const double simd = best(runs, [&] {
        simdjson::dom::element root;
        if (parser.parse(json.constData(), size_t(json.size())).get(root))
            std::printf("  simdjson refused the reply\n");
    });
    int count = 0;
    const auto [project, projectFree] = bestMakeAndFree(
        runs,
        [&] {
            auto *owner = new QObject;
            count = int(brenlo::ObjectMapper::mapArray<T>(json, nullptr, owner, "/data").size());
            return owner;
        },
        [](QObject *owner) { delete owner; });
    if (count != items)
        std::printf("  (mapped %d records, expected %d)\n", count, items);
    std::printf("%-10s %6d items %6.2f MB | QJsonDocument %7.2f ms | simdjson %6.2f ms | parse + map %7.2f ms"
                " | ratio %.2f (target >= 1.0) | freeing: document %6.2f ms, records %6.2f ms\n",
        shape, items, json.size() / 1e6, qt * 1000, simd * 1000, project * 1000, qt / project, qtFree * 1000,
        projectFree * 1000);
}

/** The event loop until `done`, without sleeps. */
bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/** The price book through ServiceRequest beside a bare GET + QJsonDocument over the same TLS simulator. */
void throughRequest(int items)
{
    lwtest::SimFixture sim;
    const QByteArray body = pricebookReply(items);
    const QUrl url(sim.baseUrl() + QStringLiteral("/echo/pricebook"));
    QNetworkAccessManager bare;
    QNetworkAccessManager managed;

    // A scripted reply answers one call, so each run scripts its own.
    auto script
        = [&] { sim.server().script(QStringLiteral("/echo/pricebook"), sim::SimReply::raw(body, "application/json")); };
    auto bareRun = [&] {
        script();
        bool done = false;
        QElapsedTimer t;
        t.start();
        QNetworkReply *reply = bare.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
            const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
            if (doc.isNull())
                std::printf("  the bare call got no JSON\n");
            reply->deleteLater();
            done = true;
        });
        waitFor([&] { return done; });
        return t.nsecsElapsed() / 1e9;
    };
    auto requestRun = [&] {
        script();
        bool done = false;
        int count = 0;
        QElapsedTimer t;
        t.start();
        auto *r = new brenlo::ServiceRequest;
        r->setNetwork(&managed);
        r->absoluteUrl(url.toString());
        r->onRecords<BrenloPricebookItemVO>([&](const QList<BrenloPricebookItemVO *> &records) {
            count = int(records.size());
            qDeleteAll(records);
        });
        r->onComplete([&](brenlo::IServiceRequest *) { done = true; });
        r->send();
        waitFor([&] { return done; });
        const double s = t.nsecsElapsed() / 1e9;
        if (count != items)
            std::printf("  (the request mapped %d records, expected %d)\n", count, items);
        delete r;
        return s;
    };
    bareRun();
    requestRun(); // warm both connections
    double bareBest = 1e9, requestBest = 1e9;
    for (int i = 0; i < 5; ++i) {
        bareBest = std::min(bareBest, bareRun());
        requestBest = std::min(requestBest, requestRun());
    }
    std::printf("through the network, price book of %d items (%.2f MB) over TLS on 127.0.0.1, best of 5:\n", items,
        body.size() / 1e6);
    std::printf("  bare GET + QJsonDocument::fromJson: %8.2f ms\n", bareBest * 1000);
    std::printf("  ServiceRequest, records from text:  %8.2f ms\n", requestBest * 1000);
    std::printf("  ratio ServiceRequest / bare:        %8.2f (target <= 1.2)\n", requestBest / bareBest);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    registerRecordTypes();
    QLoggingCategory::setFilterRules(QStringLiteral("bl.ObjectMapper.debug=false"));

    for (int items : {1000, 10000, 100000})
        runShape<BrenloPricebookItemVO>("price book", pricebookReply, items);
    for (int items : {1000, 10000, 100000})
        runShape<PricebookItemVO>("66 texts", wideReply, items);
    throughRequest(10000);
    return 0;
}

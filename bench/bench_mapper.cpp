// Parsing and mapping big replies to records: a 10,000-item price book and a 1,000-location KPI list.
// Prints MB/s and records/s for the CBOR-tree path (Json::parse, then the mapper) and for the
// direct path (the mapper reading simdjson's document).

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/LocationVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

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
               + " Cola 20oz\",\"crname\":\"ITEM " + QByteArray::number(i) + "\",\"size\":\"20 oz\","
               "\"customcategoryid\":" + QByteArray::number(100 + i % 40) + ",\"plu\":\"\",\"departmentid\":\""
               + QByteArray::number(i % 12) + "\",\"recommended_retail\":\"2.29\",\"image\":\"\","
               "\"description\":\"A 20 fl oz bottle of item " + QByteArray::number(i) + "\",\"price\":"
               + QByteArray::number(1.99 + (i % 50) / 100.0) + ",\"min_retail\":\"1.99\",\"max_retail\":\"2.49\","
               "\"img\":\"https://img.example.com/items/" + upc + ".png\",\"upc\":\"" + upc
               + "\",\"vendor\":\"Atlanta Bottling\"}";
    }
    return out + "]}";
}

QByteArray locationReply(int n)
{
    QByteArray out = "[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        const QByteArray id = QByteArray::number(1000 + i);
        out += "{\"id\":\"" + id + "\",\"account_id\":\"318\",\"company_id\":12,\"division_id\":7,"
               "\"salesDate\":\"2024-03-05\",\"description\":\"Store " + id + "\",\"currentShiftDate\":\"2024-03-05 06:00:00\","
               "\"purchDate\":\"2024-03-04\","
               "\"profit\":{\"mtd\":\"$12,480\",\"ytd\":\"$31,902\",\"projection\":\"$27,000\",\"mtdLY\":\"$11,020\","
               "\"ytdLY\":\"$29,875\",\"projectionLY\":\"$25,100\",\"projectionsLY\":4100.5,\"projections\":4480.25,"
               "\"lastYear\":612.4,\"today\":655.1,\"change\":6.97,\"current\":655.1,\"ly\":612.4},"
               "\"transactions\":{\"change\":12,\"current\":\"1,204\",\"ly\":\"1,068\"},"
               "\"store\":{\"current\":\"$8,214\",\"ly\":\"$7,902\",\"change\":3.95},"
               "\"customTags\":[{\"id\":\"17\",\"value\":\"North\"},{\"id\":\"4\",\"value\":\"Franchise\"}],"
               "\"info\":{\"zip\":\"30301\",\"mail\":\"store@example.com\",\"lon\":\"-84.388\",\"phone\":\"404-555-0144\","
               "\"address\":\"120 Maple Ridge Rd\",\"state\":\"GA\",\"contactPerson\":\"Dana Whitfield\",\"lat\":\"33.749\","
               "\"city\":\"Atlanta\"},"
               "\"inventory\":{\"lastInventory\":\"48,210\",\"dateLastInventory\":\"2024-03-02\","
               "\"current\":{\"lastInventory\":\"48,210\",\"lastinventorydays\":\"3\"},\"ly\":{\"lastInventory\":\"46,930\"},"
               "\"lastYear\":46930,\"today\":48210},"
               "\"gpm\":{\"mtd\":\"31.2%\",\"current\":\"31.2%\",\"ly\":\"29.9%\",\"lastYear\":29.9,\"today\":31.2,\"change\":1.3},"
               "\"fuel\":{\"change\":-2.4,\"current\":\"21,388\",\"ly\":\"21,913\"}}";
    }
    return out + "]";
}

/** Best of a few runs, in seconds. */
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

void report(const char *what, qsizetype bytes, int records, double seconds)
{
    std::printf("%-44s %8.2f ms %9.1f MB/s %12.0f records/s\n", what, seconds * 1000, bytes / seconds / 1e6,
                records / seconds);
}

template<class T>
void run(const char *name, const QByteArray &json, const char *pointer, int expected)
{
    const int runs = 5;
    const double parse = best(runs, [&] { (void)brenlo::Json::parse(json); });
    report((std::string(name) + ": parse to CBOR tree").c_str(), json.size(), expected, parse);

    const QCborValue tree = brenlo::Json::parse(json);
    const QCborArray items = (*pointer ? tree.toMap().value(QString::fromLatin1(pointer + 1)) : tree).toArray();
    const double mapTree = best(runs, [&] {
        QObject owner;
        for (const QCborValue &e : items)
            brenlo::ObjectMapper::map<T>(e, true, &owner);
    });
    report((std::string(name) + ": map from CBOR tree").c_str(), json.size(), expected, mapTree);
    report((std::string(name) + ": parse + map via CBOR tree").c_str(), json.size(), expected, parse + mapTree);

    int count = 0;
    const double direct = best(runs, [&] {
        QObject owner;
        count = int(brenlo::ObjectMapper::mapArray<T>(json, nullptr, &owner, pointer).size());
    });
    if (count != expected)
        std::printf("  (mapped %d records, expected %d)\n", count, expected);
    report((std::string(name) + ": parse + map straight from text").c_str(), json.size(), expected, direct);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerRecordTypes();
    QLoggingCategory::setFilterRules(QStringLiteral("bl.ObjectMapper.debug=false"));

    const QByteArray pricebook = pricebookReply(10000);
    const QByteArray locations = locationReply(1000);
    std::printf("price book: 10,000 items, %.2f MB; locations: 1,000 KPI records, %.2f MB\n",
                pricebook.size() / 1e6, locations.size() / 1e6);
    run<BrenloPricebookItemVO>("price book", pricebook, "/data", 10000);
    run<LocationVO>("location KPI", locations, "", 1000);
    return 0;
}

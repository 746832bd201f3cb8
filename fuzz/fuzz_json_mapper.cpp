// Any text through the JSON facade and the record mapper, both ways in: the parsed tree and the
// straight-from-text mapping. No crash, no leak, no undefined behaviour.
#include "FuzzSupport.h"

#include "app/valueObjects/AccountPreferencesVO.h"
#include "app/valueObjects/LocationVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

#include <QCborArray>

#include <cstdint>
#include <memory>

using brenlo::Json;
using brenlo::ObjectMapper;

// libFuzzer calls this once before the first input, so the record types are registered before
// anything is mapped.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    lwfuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const QCborValue parsed = Json::parse(text, &error);
    if (error.isEmpty()) {
        // Writes the tree out and reads it back only to exercise both; the result is not compared.
        Json::parse(Json::stringify(parsed));
        std::unique_ptr<QObject> location(ObjectMapper::map<ledgerwick::LocationVO>(parsed));
        std::unique_ptr<QObject> prefs(ObjectMapper::map<ledgerwick::AccountPreferencesVO>(parsed));
        // toArray() gives an empty array for anything else, so an object updates the record as a
        // whole, and an array such as [a, b] does so with a.
        const QCborArray rows = parsed.toArray();
        if (location)
            ObjectMapper::update(location.get(), rows.isEmpty() ? parsed : rows.at(0));
    }

    // Unlike the tree above, the direct mappings also run on text the parser refused.
    QList<QObject *> rows;
    ObjectMapper::mapArray(text, &ledgerwick::LocationVO::staticMetaObject, rows, &error);
    // The list holds plain pointers, so they are deleted and then cleared; otherwise the second
    // pass would delete the first records again.
    qDeleteAll(rows);
    rows.clear();
    ObjectMapper::mapArray(text, &ledgerwick::LocationVO::staticMetaObject, rows, &error, nullptr, "/data");
    qDeleteAll(rows);
    std::unique_ptr<QObject> one(ObjectMapper::mapObject(text, &ledgerwick::LocationVO::staticMetaObject, &error));
    ledgerwick::LocationVO target;
    ObjectMapper::updateFrom(&target, text, &error, "/data");
    return 0;
}

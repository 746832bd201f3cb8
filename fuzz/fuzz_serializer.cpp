// Any bytes through the object serialization: no crash, no leak, no undefined behaviour; what
// reads back writes and reads again.
#include "FuzzSupport.h"

#include "platform/storage/ObjectSerializer.h"

#include <cstdint>
#include <cstdlib>

using platform::ObjectSerializer;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    lwfuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    bool ok = false;
    const QVariant v = ObjectSerializer::fromBytes(bytes, &ok);
    if (!ok && v.isValid())
        std::abort();
    if (ok) {
        // What was read must be writable and readable again.
        bool again = false;
        const QVariant back = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(v), &again);
        if (!again)
            std::abort();
        lwfuzz::release(back);
    }
    lwfuzz::release(v);
    return 0;
}

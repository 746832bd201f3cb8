#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QVariant>

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcSerializer)

/**
 * Writes one value to self-describing bytes (CBOR) and reads it back as the same kind: null,
 * Booleans, integers, reals (NaN too), texts, bytes, dates, lists, keyed records, bindable lists,
 * raw CBOR values and typed records under their registered type names.
 */
class ObjectSerializer
{
public:
    static QByteArray toBytes(const QVariant &value);
    /** The value, or an invalid QVariant (logged) for damaged bytes or an unknown record type. */
    static QVariant fromBytes(const QByteArray &bytes, bool *ok = nullptr);

    /** Name of the hook a record may offer to rebuild what it derives from its fields. */
    static constexpr const char *AfterReadHook = "afterDeserialize";
};

} // namespace platform

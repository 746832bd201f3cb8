/*
 * Maps type names to a factory and a meta-object in one shared table, so a record can be built
 * from its name alone.
 */
#include "RecordTypes.h"

namespace platform {

QHash<QString, RecordTypes::Entry> &RecordTypes::registry()
{
    // Built on first use, so a type added during static initialization finds the table ready.
    static QHash<QString, Entry> r;
    return r;
}

void RecordTypes::addFactory(const QString &typeName, Factory factory, const QMetaObject *metaObject)
{
    // A new factory for a known type keeps the type's meta-object.
    registry().insert(
        typeName, Entry {std::move(factory), metaObject ? metaObject : registry().value(typeName).metaObject});
}

QObject *RecordTypes::create(const QString &typeName)
{
    const auto it = registry().constFind(typeName);
    return it == registry().cend() ? nullptr : it->factory();
}

const QMetaObject *RecordTypes::metaObject(const QString &typeName)
{
    return registry().value(typeName).metaObject;
}

bool RecordTypes::contains(const QString &typeName)
{
    return registry().contains(typeName);
}

} // namespace platform

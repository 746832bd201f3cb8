#include "RecordTypes.h"

namespace platform {

QHash<QString, RecordTypes::Factory> &RecordTypes::registry()
{
    static QHash<QString, Factory> r;
    return r;
}

void RecordTypes::addFactory(const QString &typeName, Factory factory)
{
    registry().insert(typeName, std::move(factory));
}

QObject *RecordTypes::create(const QString &typeName)
{
    const auto it = registry().constFind(typeName);
    return it == registry().cend() ? nullptr : (*it)();
}

bool RecordTypes::contains(const QString &typeName)
{
    return registry().contains(typeName);
}

} // namespace platform

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

/** Registry of record types by name, so serialized records come back as their own type. */
class RecordTypes
{
public:
    using Factory = std::function<QObject *()>;

    template<class T>
    static void add()
    {
        addFactory(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; });
    }
    static void addFactory(const QString &typeName, Factory factory);
    /** A new record of that type, or null when the name is unknown. */
    static QObject *create(const QString &typeName);
    static bool contains(const QString &typeName);

private:
    static QHash<QString, Factory> &registry();
};

} // namespace platform

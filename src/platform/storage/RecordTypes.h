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

    template<class T> static void add()
    {
        addFactory(
            QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; }, &T::staticMetaObject);
    }
    static void addFactory(const QString &typeName, Factory factory, const QMetaObject *metaObject = nullptr);
    /** The meta-object of a type added with its meta-object, or null. */
    static const QMetaObject *metaObject(const QString &typeName);
    /** A new record of that type, or null when the name is unknown. */
    static QObject *create(const QString &typeName);
    static bool contains(const QString &typeName);

private:
    struct Entry
    {
        Factory factory;
        const QMetaObject *metaObject = nullptr;
    };
    static QHash<QString, Entry> &registry();
};

} // namespace platform

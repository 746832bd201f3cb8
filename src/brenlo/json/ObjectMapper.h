#pragma once

#include <QCborValue>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>

namespace brenlo {

Q_DECLARE_LOGGING_CATEGORY(lcObjectMapper)

/**
 * Fills records from JSON values: each member sets the property of the same name, converted to
 * the property's type. A record declares the element type of an array field with
 * Q_CLASSINFO("element:<field>", "<record class name>").
 */
class ObjectMapper
{
public:
    /** A new record of `type` filled from `source` (an object); null for a type it cannot make. */
    static QObject *map(const QCborValue &source, const QMetaObject *type, bool flag = true, QObject *parent = nullptr);
    template<class T>
    static T *map(const QCborValue &source, bool flag = true, QObject *parent = nullptr)
    {
        return static_cast<T *>(map(source, &T::staticMetaObject, flag, parent));
    }
    /** Updates an existing record key by key; keys that name no field are dropped. */
    static void update(QObject *target, const QCborValue &source, bool flag = true);
    /** Makes a record of the type by its registered name or its invocable constructor. */
    static QObject *create(const QMetaObject *type, QObject *parent = nullptr);
};

} // namespace brenlo

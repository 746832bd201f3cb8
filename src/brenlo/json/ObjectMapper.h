#pragma once

#include <QByteArrayView>
#include <QCborValue>
#include <QList>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QString>

namespace simdjson::dom {
class element;
}

namespace brenlo {

Q_DECLARE_LOGGING_CATEGORY(lcObjectMapper)

/**
 * Fills records from JSON values: each member sets the property of the same name (case and
 * underscores included), converted to the property's type. One set of rules for every record:
 *
 * - text field: a text as it is, a number as its text ("12", "12.5"), a Boolean as "true"/"false",
 *   null as the null text;
 * - real field: a number; a text read as a number (NaN when it is none, 0 when empty); null 0;
 * - 32-bit integer field: as a real, then cut toward zero and wrapped to 32 bits (NaN gives 0);
 * - Boolean field: true/false; a number is true unless 0; a text is false when empty, "0" or "false";
 * - any-value field (QVariant, QCborValue): the JSON value as it arrives (objects and arrays as
 *   ordered QCborValue);
 * - record field (a QObject pointer): an object becomes a new record of the declared type, null none;
 * - array field (QVariantList or platform::ListCollection): each element becomes a record of the
 *   type named by Q_CLASSINFO("element:<field>", "<class name>"), or is kept as a plain value when
 *   no element type is declared;
 * - a member that names no field is dropped; a field without a member keeps its value; a value
 *   of the wrong kind (an object for a number, a text for an array) leaves the field as it is.
 *
 * A record the mapper makes itself is filled through the field writer of its class, when one is
 * set (nothing can listen to it yet); a record it updates is filled through its setters, which
 * notify as usual.
 *
 * `flag` reports the dropped members and refused values in the debug log of "bl.ObjectMapper"
 * (off unless enabled); the filling is the same.
 */
class ObjectMapper
{
public:
    /**
     * Sets field `index` (counted among the properties its class declares itself) of a record that
     * nobody watches yet, from a value of the field's own type, without its setter's change
     * signals. False for a field it does not write (the setter is used then).
     */
    using FieldWriter = bool (*)(QObject *record, int index, void *value);
    /** The writer of the fields `type` declares; set before the first record of the type is filled. */
    static void setFieldWriter(const QMetaObject *type, FieldWriter writer);

    /** A new record of `type` filled from `source` (an object); null for a type it cannot make. */
    static QObject *map(const QCborValue &source, const QMetaObject *type, bool flag = true, QObject *parent = nullptr);
    template<class T> static T *map(const QCborValue &source, bool flag = true, QObject *parent = nullptr)
    {
        return static_cast<T *>(map(source, &T::staticMetaObject, flag, parent));
    }
    /**
     * Strict decoding: null, with `error`, when `source` is no object, has a member that names no
     * field, or a value of another kind than its field's (a text field takes a text, a number
     * field a number, a Boolean field a Boolean; null fits every field; record and list fields are
     * checked the same way). Nothing is converted: a number for a text field fails the record.
     */
    static QObject *mapStrict(
        const QCborValue &source, const QMetaObject *type, QString *error = nullptr, QObject *parent = nullptr);
    template<class T> static T *mapStrict(const QCborValue &source, QString *error = nullptr, QObject *parent = nullptr)
    {
        return static_cast<T *>(mapStrict(source, &T::staticMetaObject, error, parent));
    }
    /** Updates an existing record key by key; keys that name no field are dropped. */
    static void update(QObject *target, const QCborValue &source, bool flag = true);
    /** Makes a record of the type by its registered name or its invocable constructor. */
    static QObject *create(const QMetaObject *type, QObject *parent = nullptr);

    // Straight from JSON text: the records are filled from the parsed document, with no
    // QCborValue tree in between (big replies).

    /**
     * One record per element of the array at `pointer` (a JSON pointer, "" for the root, "/data"
     * for an envelope); an object there gives one record per member value. False, with `error`
     * set, when the text is no JSON or nothing is at the pointer.
     */
    static bool mapArray(QByteArrayView json, const QMetaObject *type, QList<QObject *> &out, QString *error = nullptr,
        QObject *parent = nullptr, const char *pointer = "");
    template<class T>
    static QList<T *> mapArray(
        QByteArrayView json, QString *error = nullptr, QObject *parent = nullptr, const char *pointer = "")
    {
        QList<QObject *> objects;
        QList<T *> out;
        if (mapArray(json, &T::staticMetaObject, objects, error, parent, pointer))
            for (QObject *o : objects)
                out.append(static_cast<T *>(o));
        return out;
    }
    /** The same from an element of a document parsed already: an array, or an object (see mapArray). */
    static void mapElement(
        const simdjson::dom::element &at, const QMetaObject *type, QList<QObject *> &out, QObject *parent = nullptr);
    /** A new record from an object of a document parsed already. */
    static QObject *mapElementObject(
        const simdjson::dom::element &object, const QMetaObject *type, QObject *parent = nullptr);
    /** A new record from the object at `pointer`; null (with `error`) when the text is no JSON. */
    static QObject *mapObject(QByteArrayView json, const QMetaObject *type, QString *error = nullptr,
        QObject *parent = nullptr, const char *pointer = "");
    /** Updates a record from the object at `pointer`; false (with `error`) when the text is no JSON. */
    static bool updateFrom(QObject *target, QByteArrayView json, QString *error = nullptr, const char *pointer = "");

    /** A text read as a number: decimal (with exponent), "0x" hexadecimal, Infinity; "" is 0; else NaN. */
    static double toNumber(QStringView text);
    /** The same for UTF-8 text, read where it lies (no QString is made for plain ASCII). */
    static double toNumber(QByteArrayView utf8);
    /** A real cut toward zero and wrapped to 32 bits; NaN and infinities give 0. */
    static qint32 toInt32(double value);
};

} // namespace brenlo

#pragma once

#include "platform/collections/ListCollection.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

namespace ledgerwick {

/**
 * The result of one call: the mapped value (a ListCollection of records or texts, one record, a
 * QCborValue of keyed records, or the text) and the reply's body text. A mapped list or record
 * lives as long as a copy of its event does (a CallResponder keeps its latest); to keep one
 * longer, give it a parent.
 */
struct ResultEvent
{
    Q_GADGET
    Q_PROPERTY(QVariant result MEMBER result)
    Q_PROPERTY(QString text MEMBER text)
public:
    QVariant result;
    QString text;

    /** An event whose `value` (no parent) goes with the event's last copy unless it gets a parent. */
    static ResultEvent holding(QObject *value, const QString &text)
    {
        ResultEvent e;
        e.result = QVariant::fromValue(value);
        e.text = text;
        QPointer<QObject> guard(value);
        e.m_keep = std::shared_ptr<QObject>(value, [guard](QObject *) {
            if (guard && !guard->parent())
                delete guard.data();
        });
        return e;
    }

    /** The list of a list entry, or null. */
    platform::ListCollection *list() const
    {
        return qobject_cast<platform::ListCollection *>(result.value<QObject *>());
    }
    /** The record of a one-record entry, or null when the result is no record of type T. */
    template<class T> T *record() const { return qobject_cast<T *>(result.value<QObject *>()); }
    /** The first element of a list entry when it is a T, or null. */
    template<class T> T *first() const
    {
        const platform::ListCollection *l = list();
        return l && l->length() > 0 ? qobject_cast<T *>(l->getItemAt(0).value<QObject *>()) : nullptr;
    }

private:
    std::shared_ptr<QObject> m_keep;
};

} // namespace ledgerwick

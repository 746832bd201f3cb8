/*
 * Turns a loosely typed comment into display strings and colours. Setting a comment only stores
 * it; populate converts it to a CBOR map, derives all the fields and then emits one signal for
 * them together, so until that call the getters keep their previous values.
 */
#include "DocumentCommentGroup.h"

#include "brenlo/tools/DateParser.h"

#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QJSValue>
#include <QLocale>

namespace ledgerwick {

namespace {

// Numbers become their decimal text, so 0 and "0" compare alike; other kinds, including a missing
// key, give an empty string.
QString text(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble());
    return QString();
}

// A comment arrives as the reply's JSON object, or as a map the card made (from C++ or QML).
QCborMap commentMap(const QVariant &comment)
{
    if (comment.metaType() == QMetaType::fromType<QCborValue>())
        return comment.value<QCborValue>().toMap();
    if (comment.metaType() == QMetaType::fromType<QCborMap>())
        return comment.value<QCborMap>();
    if (comment.metaType() == QMetaType::fromType<QJSValue>())
        return QCborMap::fromVariantMap(comment.value<QJSValue>().toVariant().toMap());
    return QCborMap::fromVariantMap(comment.toMap());
}

} // namespace

DocumentCommentGroup::DocumentCommentGroup(QQuickItem *parent) : QQuickItem(parent)
{ }

void DocumentCommentGroup::setComment(const QVariant &comment)
{
    m_comment = comment;
    emit commentChanged();
}

void DocumentCommentGroup::populate()
{
    const QCborMap c = commentMap(m_comment);
    m_name = text(c.value(QLatin1String("user_name")));
    const QCborValue when = c.value(QLatin1String("message_date"));
    QDateTime date = when.isDateTime() ? when.toDateTime().toLocalTime() : QDateTime();
    // A date held as text lands here: "2024-01-05" is parsed as "2024/01/05". If that fails too,
    // the date text stays empty.
    if (!date.isValid()) {
        QString t = text(when);
        t.replace(u'-', u'/');
        date = brenlo::DateParser::parse(t.trimmed());
    }
    m_date = date.isValid() ? QLocale().toString(date, QStringLiteral("MMM d, yyyy h:mm AP")) : QString();
    m_message = text(c.value(QLatin1String("message")));
    // A missing flag yields empty text and so counts as read.
    const bool unread = text(c.value(QLatin1String("was_read"))) == QLatin1String("0");
    m_fill = unread ? QColor(0x00, 0x9E, 0xE1) : QColor(0xFF, 0xFF, 0xFF);
    m_text = unread ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x11, 0x11, 0x11);
    emit populated();
}

} // namespace ledgerwick

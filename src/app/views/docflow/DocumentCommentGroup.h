#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One comment of a document: the author, the date and the text, white on blue while unread
 * (`was_read` "0"), dark on white once read. The host sets `comment` and calls `populate`.
 */
class DocumentCommentGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** A comment object (a JSON object of the document's `messages`, or a map the card made). */
    Q_PROPERTY(QVariant comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY populated)
    Q_PROPERTY(QString dateText READ dateText NOTIFY populated)
    Q_PROPERTY(QString messageText READ messageText NOTIFY populated)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY populated)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY populated)
public:
    explicit DocumentCommentGroup(QQuickItem *parent = nullptr);

    QVariant comment() const { return m_comment; }
    void setComment(const QVariant &comment);
    Q_INVOKABLE void populate();

    QString nameText() const { return m_name; }
    QString dateText() const { return m_date; }
    QString messageText() const { return m_message; }
    QColor fillColor() const { return m_fill; }
    QColor textColor() const { return m_text; }

signals:
    void commentChanged();
    void populated();

private:
    QVariant m_comment;
    QString m_name, m_date, m_message;
    QColor m_fill = QColor(0xFF, 0xFF, 0xFF);
    QColor m_text = QColor(0x11, 0x11, 0x11);
};

} // namespace ledgerwick

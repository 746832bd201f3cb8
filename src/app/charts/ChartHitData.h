#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** What a data tip shows: the hit's display text, the chart element that was hit and its item. */
class ChartHitData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Rich text of the kind plain text fields show (line breaks, font colours). */
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    /** The series hit (a pie or a line series of the chart set). */
    Q_PROPERTY(QObject *element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
public:
    using QObject::QObject;

    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &v);
    QObject *element() const { return m_element; }
    void setElement(QObject *v);
    QVariant item() const { return m_item; }
    void setItem(const QVariant &v);

signals:
    void displayTextChanged();
    void elementChanged();
    void itemChanged();

private:
    QString m_displayText;
    QPointer<QObject> m_element;
    QVariant m_item;
};

} // namespace ledgerwick

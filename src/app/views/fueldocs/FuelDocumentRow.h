#pragma once

#include <QCborMap>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The base of the fuel documents rows: given one record (a JSON object), it works out the text of
 * every label by name (`texts.dateLabel` …) from that record alone, so a reused row shows nothing
 * of the record before. A member missing from the record shows as empty text.
 */
class FuelDocumentRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the fuel documents rows")
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY rowDataChanged)
public:
    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    QVariantMap texts() const { return m_texts; }
    QString text(const QString &label) const { return m_texts.value(label).toString(); }
    /** A caption's text in the current language. */
    Q_INVOKABLE QString caption(const QString &key) const;

    /** A member as text; empty when missing. */
    static QString member(const QCborMap &record, const char *key);
    /** A date member ("-" read as "/", local time) in the rows' date format; empty when it does not read. */
    static QString date(const QCborMap &record, const char *key);
    static QString money2(const QCborMap &record, const char *key);

signals:
    void rowDataChanged();

protected:
    explicit FuelDocumentRow(QQuickItem *parent) : QQuickItem(parent) { }
    virtual QVariantMap textsOf(const QCborMap &record) const = 0;

private:
    QVariant m_data;
    QVariantMap m_texts;
};

} // namespace ledgerwick

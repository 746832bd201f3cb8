#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ledgerwick {

/**
 * The searchable callout's own copy of its rows, filtered by a search text: a row shows when its
 * lower-cased label contains the lower-cased text. Rows without a label hide once a filter ran.
 */
class CalloutFilterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelChanged)
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY labelChanged)
public:
    enum Roles { ItemRole = Qt::UserRole + 1, LabelRole };
    using LabelFunction = std::function<QVariant(const QVariant &)>;

    explicit CalloutFilterModel(QObject *parent = nullptr);

    /** Keeps a copy of these rows (the same row objects, in order) and shows them all. */
    void setRows(const QVariantList &rows);
    QVariantList rows() const { return m_rows; }
    int length() const { return int(m_visible.size()); }

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    QJSValue labelFunction() const { return m_jsLabelFunction; }
    void setLabelFunction(const QJSValue &fn);
    void setLabelFunction(LabelFunction fn);

    /** The row's label in lower case, or a null text when it has none. */
    QString labelOf(const QVariant &row) const;
    /** Shows the rows whose label contains `text`, ignoring case. */
    Q_INVOKABLE void filter(const QString &text);
    Q_INVOKABLE QVariant getItemAt(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lengthChanged();
    void labelChanged();

private:
    QString shownLabel(const QVariant &row) const;

    QVariantList m_rows;
    QList<int> m_visible;
    QString m_labelField = QStringLiteral("label");
    QJSValue m_jsLabelFunction;
    LabelFunction m_labelFunction;
};

} // namespace ledgerwick

#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The drawer's option list: every entry in its fixed order, of which the model lists those whose
 * `include_in` is absent or exactly the Boolean true (false, null, the text "true" or 1 leave an
 * entry out). Each row is the entry itself (role `entry`) and its `value`.
 */
class DrawerMenuModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the drawer makes its list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { EntryRole = Qt::UserRole + 1, ValueRole };

    explicit DrawerMenuModel(QObject *parent = nullptr) : QAbstractListModel(parent) { }

    /** Whether an entry is listed. */
    static bool listed(const QVariantMap &entry);

    /** Every entry, listed or not; the shown rows follow. */
    void setEntries(const QVariantList &entries);
    QVariantList entries() const { return m_all; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /** The listed entry at a row, or an empty map. */
    Q_INVOKABLE QVariantMap entryAt(int row) const;
    /** The `value` of every listed entry, in order. */
    QStringList values() const;

signals:
    void countChanged();

private:
    QVariantList m_all;
    QList<QVariantMap> m_shown;
};

} // namespace ledgerwick

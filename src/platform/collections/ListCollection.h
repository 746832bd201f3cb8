#pragma once

#include <QAbstractListModel>
#include <QVariantList>

namespace platform {

/** A bindable list of values (records, texts, numbers) that views can show directly. */
class ListCollection : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    enum Roles { ItemRole = Qt::UserRole + 1 };

    explicit ListCollection(QObject *parent = nullptr);
    explicit ListCollection(QVariantList source, QObject *parent = nullptr);

    int length() const { return int(m_items.size()); }
    const QVariantList &source() const { return m_items; }
    /** Replaces the whole content (a reset for views). */
    void setSource(QVariantList source);

    Q_INVOKABLE QVariant getItemAt(int index) const;
    Q_INVOKABLE void addItem(const QVariant &item);
    Q_INVOKABLE void addItemAt(const QVariant &item, int index);
    /** Appends several items with one insertion for views. */
    void addItems(const QVariantList &items);
    Q_INVOKABLE QVariant removeItemAt(int index);
    Q_INVOKABLE void setItemAt(const QVariant &item, int index);
    Q_INVOKABLE int getItemIndex(const QVariant &item) const;
    Q_INVOKABLE void removeAll();
    Q_INVOKABLE QVariantList toArray() const { return m_items; }
    /** Tells views that the item at `index` changed in place. */
    Q_INVOKABLE void itemUpdated(int index);

    /** The records it holds, for lists of QObject records. */
    template<class T> QList<T *> objects() const
    {
        QList<T *> out;
        for (const auto &v : m_items)
            if (auto *o = qobject_cast<T *>(v.value<QObject *>()))
                out.append(o);
        return out;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lengthChanged();

private:
    QVariantList m_items;
};

} // namespace platform

#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include <functional>

namespace ledgerwick {

/**
 * A list of visual elements as a QML list property (`prop: [Button {}, Label {}]`) that tells its
 * owner after each change, so the owner can place the items.
 */
class ItemList
{
public:
    using Changed = std::function<void()>;

    explicit ItemList(Changed changed) : m_changed(std::move(changed)) { }

    QQmlListProperty<QQuickItem> property(QObject *owner)
    {
        return QQmlListProperty<QQuickItem>(owner, this, &append, &count, &at, &clear, &replace, &removeLast);
    }
    QList<QQuickItem *> items() const
    {
        QList<QQuickItem *> out;
        for (const auto &p : m_items) {
            if (p)
                out.append(p);
        }
        return out;
    }
    bool isEmpty() const { return items().isEmpty(); }
    void set(const QList<QQuickItem *> &items)
    {
        m_items.clear();
        for (QQuickItem *i : items)
            m_items.append(i);
        m_changed();
    }

private:
    static ItemList *self(QQmlListProperty<QQuickItem> *l) { return static_cast<ItemList *>(l->data); }
    static void append(QQmlListProperty<QQuickItem> *l, QQuickItem *i)
    {
        self(l)->m_items.append(i);
        self(l)->m_changed();
    }
    static qsizetype count(QQmlListProperty<QQuickItem> *l) { return self(l)->m_items.size(); }
    static QQuickItem *at(QQmlListProperty<QQuickItem> *l, qsizetype i) { return self(l)->m_items.value(i); }
    static void clear(QQmlListProperty<QQuickItem> *l)
    {
        self(l)->m_items.clear();
        self(l)->m_changed();
    }
    static void replace(QQmlListProperty<QQuickItem> *l, qsizetype i, QQuickItem *item)
    {
        self(l)->m_items[i] = item;
        self(l)->m_changed();
    }
    static void removeLast(QQmlListProperty<QQuickItem> *l)
    {
        self(l)->m_items.removeLast();
        self(l)->m_changed();
    }

    QList<QPointer<QQuickItem>> m_items;
    Changed m_changed;
};

/** Puts the items into `container` in order (or leaves them where they are while there is none). */
inline void placeItems(const QList<QQuickItem *> &items, QQuickItem *container)
{
    if (!container)
        return;
    for (QQuickItem *i : items)
        i->setParentItem(container);
}

} // namespace ledgerwick

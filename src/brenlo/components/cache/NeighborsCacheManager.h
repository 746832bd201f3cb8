#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * While a drawer slides, draws the things that stay still from cached bitmaps: enable() turns the
 * layer cache on for `statics` and for the visible neighbours of the node's branch (the children of
 * the first ancestor with two or more children, except the branch itself); disable() turns it off
 * again (off, not back to what it was).
 */
class NeighborsCacheManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *node READ node WRITE setNode NOTIFY nodeChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> statics READ staticsList NOTIFY staticsChanged)
public:
    explicit NeighborsCacheManager(QQuickItem *node, QObject *parent = nullptr);
    explicit NeighborsCacheManager(QObject *parent) : NeighborsCacheManager(nullptr, parent) { }
    NeighborsCacheManager() : NeighborsCacheManager(nullptr, nullptr) { }

    QQuickItem *node() const { return m_node; }
    void setNode(QQuickItem *node);
    QList<QQuickItem *> statics() const;
    void setStatics(const QList<QQuickItem *> &items);
    QQmlListProperty<QQuickItem> staticsList();
    /** The neighbours enable() switched on, in that order. */
    QList<QQuickItem *> cached() const;

    Q_INVOKABLE void enable();
    Q_INVOKABLE void disable();

    /** The display's bitmap caching of one item (its layer). */
    static void setCached(QQuickItem *item, bool on);
    static bool isCached(const QQuickItem *item);

signals:
    void nodeChanged();
    void staticsChanged();

private:
    static bool isLayerProxy(const QQuickItem *item);
    static void appendStatic(QQmlListProperty<QQuickItem> *l, QQuickItem *item);
    static qsizetype staticCount(QQmlListProperty<QQuickItem> *l);
    static QQuickItem *staticAt(QQmlListProperty<QQuickItem> *l, qsizetype i);
    static void clearStatics(QQmlListProperty<QQuickItem> *l);

    QPointer<QQuickItem> m_node;
    QList<QPointer<QQuickItem>> m_statics;
    QList<QPointer<QQuickItem>> m_cached;
};

} // namespace brenlo

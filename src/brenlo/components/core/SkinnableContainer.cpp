/*
 * Keeps the objects declared inside a container in one list and shows those that are items under a
 * single visual parent. QML and addContent() feed the same list, and contentTarget() picks the
 * parent. When the skin's group comes or goes, placeContent() moves the items over in list order,
 * so the content outlives a change of skin.
 */
#include "SkinnableContainer.h"

namespace brenlo {

SkinnableContainer::SkinnableContainer(QQuickItem *parent) : SkinnableComponent(parent)
{ }

QQmlListProperty<QObject> SkinnableContainer::content()
{
    // The last argument is the clear function; with null there, QML can append to and read the
    // content but not clear it.
    return QQmlListProperty<QObject>(this, nullptr, &appendContent, &contentCount, &contentAt, nullptr);
}

void SkinnableContainer::appendContent(QQmlListProperty<QObject> *list, QObject *object)
{
    static_cast<SkinnableContainer *>(list->object)->addContent(object);
}

qsizetype SkinnableContainer::contentCount(QQmlListProperty<QObject> *list)
{
    return static_cast<SkinnableContainer *>(list->object)->m_content.size();
}

QObject *SkinnableContainer::contentAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    return static_cast<SkinnableContainer *>(list->object)->m_content.value(index);
}

void SkinnableContainer::addContent(QObject *object)
{
    // Null and duplicates are dropped, so an object is listed once at most.
    if (!object || m_content.contains(object))
        return;
    m_content.append(object);
    // An object that already has an owner keeps it; only the visual parent changes below.
    if (!object->parent())
        object->setParent(this);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(contentTarget());
}

QQuickItem *SkinnableContainer::contentTarget() const
{
    return m_contentGroup ? m_contentGroup.data() : const_cast<SkinnableContainer *>(this);
}

QList<SkinnableComponent::SkinPart> SkinnableContainer::skinParts() const
{
    return {{QStringLiteral("contentGroup"), false}};
}

void SkinnableContainer::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("contentGroup")) {
        m_contentGroup = qobject_cast<QQuickItem *>(instance);
        placeContent();
    }
}

void SkinnableContainer::partRemoved(const QString &name, QObject *instance)
{
    // The instance is compared so that the removal of another object does not clear the current
    // group.
    if (name == QLatin1String("contentGroup") && m_contentGroup == instance) {
        m_contentGroup = nullptr;
        placeContent();
    }
}

void SkinnableContainer::placeContent()
{
    QQuickItem *target = contentTarget();
    for (QObject *o : std::as_const(m_content)) {
        if (auto *item = qobject_cast<QQuickItem *>(o))
            item->setParentItem(target);
    }
}

} // namespace brenlo

/*
 * Builds a component's skin as a child item, looks up its named parts and hands them to the
 * subclass through partAdded() and partRemoved(). Nothing is built before the component is
 * complete, and a deferred one also waits until it is visible. Replacing the skin tears the old
 * item down before the next is made. Size is passed down to the skin, its implicit size comes back
 * up, and the state name is signalled when a recomputation gives a different one.
 */
#include "SkinnableComponent.h"

#include "Skin.h"
#include "StyleSheet.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace brenlo {

SkinnableComponent::SkinnableComponent(QQuickItem *parent) : QQuickItem(parent)
{
    m_skinState = QStringLiteral("normal");
}

SkinnableComponent::~SkinnableComponent()
{
    // parts belong to the skin, which Qt deletes with us; only forget them
    m_parts.clear();
}

void SkinnableComponent::setSkin(QQmlComponent *skin)
{
    if (m_skin == skin)
        return;
    m_skin = skin;
    // Before completion the choice is only recorded, and componentComplete() acts on it. A hidden
    // deferred component gets its skin from itemChange() once shown.
    if (m_complete) {
        destroySkin();
        if (!m_deferUntilShown || isVisible())
            createSkin();
    }
    emit skinChanged();
}

QString SkinnableComponent::getCurrentSkinState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SkinnableComponent::invalidateSkinState()
{
    const QString s = getCurrentSkinState();
    if (s == m_skinState)
        return;
    m_skinState = s;
    emit skinStateChanged();
}

void SkinnableComponent::classBegin()
{
    QQuickItem::classBegin();
    m_complete = false;
}

void SkinnableComponent::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    // Set before the skin is made, so the skin starts out in the right state.
    m_skinState = getCurrentSkinState();
    if (!m_deferUntilShown || isVisible())
        createSkin();
}

void SkinnableComponent::createSkin()
{
    // A skin set explicitly wins over the one the style sheet names for this class.
    QQmlComponent *component = m_skin;
    if (!component) {
        const QUrl url = StyleSheet::skinFor(metaObject());
        QQmlEngine *engine = qmlEngine(this);
        if (url.isEmpty() || !engine)
            return;
        // Kept for later, so returning to the default skin does not load it again.
        if (!m_defaultSkin)
            m_defaultSkin = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, this);
        component = m_defaultSkin;
    }
    if (component->isError()) {
        qWarning().noquote() << metaObject()->className() << "skin:" << component->errorString();
        return;
    }
    // The creation context lets a skin declared inline reach the ids around it.
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    if (!context && component->engine())
        context = component->engine()->rootContext();
    // Creation is split in two so that the parent and the host are in place before
    // completeCreate() evaluates the skin's bindings.
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("%s: the skin is not an Item", metaObject()->className());
        return;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    item->setParentItem(this);
    if (auto *skin = qobject_cast<Skin *>(item))
        skin->setHostComponent(this);
    component->completeCreate();
    m_skinItem = item;
    item->setSize(size());
    connect(item, &QQuickItem::implicitWidthChanged, this, &SkinnableComponent::updateImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &SkinnableComponent::updateImplicitSize);
    updateImplicitSize();

    for (const SkinPart &part : skinParts()) {
        // The root itself may be a part; otherwise the search covers all its descendants.
        QObject *found = item->objectName() == part.name ? item : item->findChild<QObject *>(part.name);
        if (!found) {
            if (part.required)
                qWarning("%s: the skin has no part \"%s\"", metaObject()->className(), qPrintable(part.name));
            continue;
        }
        if (found != item && found->inherits("QQuickLoader")) {
            // An inactive Loader has no item yet. It is remembered here so that loadPart() can
            // activate it on demand.
            m_deferredParts.insert(part.name, found);
            found = found->property("item").value<QObject *>();
            if (!found)
                continue;
        }
        m_parts.insert(part.name, found);
        partAdded(part.name, found);
    }
    skinAttached();
    emit skinItemChanged();
}

QObject *SkinnableComponent::loadPart(const QString &name)
{
    if (QObject *part = m_parts.value(name))
        return part;
    QObject *loader = m_deferredParts.value(name);
    if (!loader)
        return nullptr;
    loader->setProperty("active", true);
    // Null if the Loader has no item right after activation; a later call asks it again.
    QObject *part = loader->property("item").value<QObject *>();
    if (part) {
        m_parts.insert(name, part);
        partAdded(name, part);
    }
    return part;
}

void SkinnableComponent::destroySkin()
{
    if (!m_skinItem)
        return;
    m_deferredParts.clear();
    // The loop runs over a copy with the members already emptied, so partRemoved() cannot find an
    // outgoing part through them.
    const auto parts = m_parts;
    m_parts.clear();
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it.value())
            partRemoved(it.key(), it.value());
    }
    QQuickItem *old = m_skinItem;
    m_skinItem = nullptr;
    old->setParentItem(nullptr);
    // Deletion waits for the event loop, because the change may have been started from a handler
    // inside the old skin.
    old->deleteLater();
    emit skinItemChanged();
}

void SkinnableComponent::updateImplicitSize()
{
    if (m_skinItem)
        setImplicitSize(m_skinItem->implicitWidth(), m_skinItem->implicitHeight());
}

void SkinnableComponent::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the skin alone, as it moves with its parent.
    if (m_skinItem && newGeometry.size() != oldGeometry.size())
        m_skinItem->setSize(newGeometry.size());
}

void SkinnableComponent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemEnabledHasChanged) {
        invalidateSkinState();
    } else if (change == ItemVisibleHasChanged) {
        if (m_deferUntilShown && value.boolValue && m_complete && !m_skinItem)
            createSkin();
    } else if (change == ItemSceneChange) {
        const bool onStage = value.window != nullptr;
        // Only crossings between having no window and having one are reported.
        if (onStage != m_onStage) {
            m_onStage = onStage;
            stageChanged(onStage);
        }
    }
}

} // namespace brenlo

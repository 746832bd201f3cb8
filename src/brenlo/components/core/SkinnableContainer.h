#pragma once

#include "SkinnableComponent.h"

#include <QQmlListProperty>

namespace brenlo {

/**
 * A skinnable component with children of its own: the items declared inside it go into the
 * skin's `contentGroup` part (or into the component itself while there is none).
 */
class SkinnableContainer : public SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of containers with a skin")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_CLASSINFO("DefaultProperty", "content")
public:
    explicit SkinnableContainer(QQuickItem *parent = nullptr);
    QQmlListProperty<QObject> content();
    /** Adds an item (or any object) to the container's content. */
    void addContent(QObject *object);
    QList<QObject *> contentObjects() const { return m_content; }
    /** Where the content items are: the `contentGroup` part, else the component. */
    QQuickItem *contentTarget() const;

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;

private:
    void placeContent();
    static void appendContent(QQmlListProperty<QObject> *list, QObject *object);
    static qsizetype contentCount(QQmlListProperty<QObject> *list);
    static QObject *contentAt(QQmlListProperty<QObject> *list, qsizetype index);

    QList<QObject *> m_content;
    QPointer<QQuickItem> m_contentGroup;
};

} // namespace brenlo

#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace brenlo {

/**
 * Base of a component with a skin. The component holds all properties, state and logic; its
 * skin (a QML file rooted at brenlo::Skin) only draws. The skin is created when the component is
 * complete: `skin` when set, else the style sheet's skin for the class (StyleSheet). Skin parts
 * are the skin's children whose objectName is the part's name; the component gets them through
 * partAdded() and lets go through partRemoved(). The skin state is `skinState`, which the skin's
 * `state` follows; subclasses say which in getCurrentSkinState() and ask for a refresh with
 * invalidateSkinState(). The component's implicit size is its skin's; the skin fills it.
 * A component that is hidden most of its life (an overlay) can have its skin built the first
 * time it shows instead (deferSkinUntilShown()); until then it has no parts. A part the skin
 * holds in a `Loader` named for the part is built when the component first asks for it
 * (loadPart()); findPart() finds it only from then on.
 */
class SkinnableComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of components with a skin")
    Q_PROPERTY(QQmlComponent *skin READ skin WRITE setSkin NOTIFY skinChanged)
    Q_PROPERTY(QQuickItem *skinItem READ skinItem NOTIFY skinItemChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
public:
    struct SkinPart
    {
        QString name;
        bool required = false;
    };

    explicit SkinnableComponent(QQuickItem *parent = nullptr);
    ~SkinnableComponent() override;

    QQmlComponent *skin() const { return m_skin; }
    void setSkin(QQmlComponent *skin);
    QQuickItem *skinItem() const { return m_skinItem; }
    QString skinState() const { return m_skinState; }

    /** An attached skin part, or null. */
    Q_INVOKABLE QObject *findPart(const QString &name) const { return m_parts.value(name); }
    /** On the stage: in a window. */
    bool isOnStage() const { return window() != nullptr; }

signals:
    void skinChanged();
    void skinItemChanged();
    void skinStateChanged();

protected:
    /** The part, built first when the skin holds it in a Loader not yet active; null if none. */
    QObject *loadPart(const QString &name);
    /** The parts this component looks for in its skin. */
    virtual QList<SkinPart> skinParts() const { return {}; }
    virtual void partAdded(const QString &name, QObject *instance) { }
    virtual void partRemoved(const QString &name, QObject *instance) { }
    /** "disabled" when not enabled, else "normal". */
    virtual QString getCurrentSkinState() const;
    void invalidateSkinState();
    /** Added to (true) or removed from (false) a window. */
    virtual void stageChanged(bool onStage) { }
    /** The skin item was created (parts attached) or is about to go. */
    virtual void skinAttached() { }
    /**
     * From the constructor: the skin is built the first time the component is visible, not when
     * it is complete while hidden.
     */
    void deferSkinUntilShown() { m_deferUntilShown = true; }

    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void createSkin();
    void destroySkin();
    void updateImplicitSize();

    QPointer<QQmlComponent> m_skin;
    QQmlComponent *m_defaultSkin = nullptr;
    QQuickItem *m_skinItem = nullptr;
    QHash<QString, QPointer<QObject>> m_parts;
    /** Loaders of the skin that hold a part until it is first asked for. */
    QHash<QString, QPointer<QObject>> m_deferredParts;
    QString m_skinState;
    bool m_complete = true;
    bool m_onStage = false;
    bool m_deferUntilShown = false;
};

} // namespace brenlo

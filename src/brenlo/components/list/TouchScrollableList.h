/*
 * Declares a list whose state is readable from QML and whose behaviour subclasses extend through
 * protected virtual hooks. Skin parts come in by name, the provider becomes a row model through a
 * binding, and renderers call the invokable methods to register themselves and report presses.
 * Parts, model, renderers and the row component are held through QPointer, so the list does not
 * own them and sees null once they are destroyed.
 */
#pragma once

#include "ITouchList.h"
#include "ItemActionEvent.h"
#include "ItemSelectEvent.h"
#include "brenlo/components/core/SkinnableComponent.h"

#include "ProviderModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>

namespace platform {
class ListCollection;
}

namespace brenlo {

/**
 * A data list for touch screens: it keeps the rows' renderers that exist, shows a prompt while it
 * has no rows, and scrolls a row into view. Its skin's parts are `scroller` and `dataGroup`.
 */
class TouchScrollableList : public SkinnableComponent, public ITouchList
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Brenlo/Ui/TouchScrollableListSkin.qml")
    Q_INTERFACES(brenlo::ITouchList)
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QAbstractItemModel *model READ model NOTIFY dataProviderChanged)
    Q_PROPERTY(QString emptyPrompt READ emptyPrompt WRITE setEmptyPrompt NOTIFY emptyPromptChange)
    /** True while there are no rows: the skin shows the empty-list label instead. */
    Q_PROPERTY(bool showsEmptyPrompt READ showsEmptyPrompt NOTIFY showsEmptyPromptChanged)
    Q_PROPERTY(QQuickItem *scroller READ scroller NOTIFY scrollerChanged)
    Q_PROPERTY(QQuickItem *dataGroup READ dataGroup NOTIFY dataGroupChanged)
    Q_PROPERTY(int rendererCount READ rendererCount NOTIFY renderersChanged)
    /** The renderer of the rows; the skin's own when null. */
    Q_PROPERTY(QQmlComponent *itemRenderer READ itemRenderer WRITE setItemRenderer NOTIFY itemRendererChanged)
public:
    explicit TouchScrollableList(QQuickItem *parent = nullptr);

    QVariant dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant &provider);
    // Null until a provider has been bound.
    QAbstractItemModel *model() const { return m_model; }
    QString emptyPrompt() const { return m_emptyPrompt; }
    void setEmptyPrompt(const QString &prompt);
    bool showsEmptyPrompt() const;
    QQuickItem *scroller() const { return m_scroller; }
    void setScroller(QQuickItem *scroller);
    QQuickItem *dataGroup() const { return m_dataGroup; }
    void setDataGroup(QQuickItem *group);
    // Counts the registered entries, whereas renderers() skips those whose item is gone.
    int rendererCount() const { return int(m_renderers.size()); }
    QQmlComponent *itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(QQmlComponent *renderer);
    QList<QQuickItem *> renderers() const;

    Q_INVOKABLE void dispatchActionEvent(const QVariant &item, const QString &action) override;
    Q_INVOKABLE void dispatchItemPressEvent(const QVariant &item) override;
    Q_INVOKABLE void dispatchItemLongPressEvent(const QVariant &item) override;
    /** Scrolls at once, without animation, so that row `index` is in view. */
    Q_INVOKABLE void ensureIndexIsVisible(int index);

    /** The skin's renderers report their life here. */
    Q_INVOKABLE void rendererAdded(QQuickItem *renderer) { rendererAddHandler(renderer); }
    // A renderer that is not registered is ignored, without a signal.
    Q_INVOKABLE void rendererRemoved(QQuickItem *renderer) { rendererRemoveHandler(renderer); }

signals:
    // Also the notifier of `model`, so it must be emitted after the new model is stored.
    void dataProviderChanged();
    void emptyPromptChange();
    void showsEmptyPromptChanged();
    void scrollerChanged();
    void dataGroupChanged();
    void renderersChanged();
    void itemRendererChanged();
    void itemAction(brenlo::ItemActionEvent event);
    void itemPress(brenlo::ItemSelectEvent event);
    void itemLongPress(brenlo::ItemSelectEvent event);

protected:
    QList<SkinPart> skinParts() const override
    {
        // These names must stay the same as the strings compared in partAdded() and partRemoved().
        return {{QStringLiteral("scroller"), false}, {QStringLiteral("dataGroup"), false}};
    }
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    // An override must call this base version, or m_renderers and renderersChanged() no longer
    // follow the rows.
    virtual void rendererAddHandler(QQuickItem *renderer);
    virtual void rendererRemoveHandler(QQuickItem *renderer);
    // Runs once per interaction, at the first drag; the end handler follows when the content comes
    // to rest.
    virtual void scroller_touchInteractionStartHandler() { }
    virtual void scroller_touchInteractionEndHandler() { }
    // Called with the scroller stored and its signals connected, just before scrollerChanged().
    virtual void scrollerAttached(QQuickItem *scroller) { Q_UNUSED(scroller) }
    virtual void dataGroupAttached(QQuickItem *group) { Q_UNUSED(group) }
    // Called from setDataGroup() for a group that still exists; one that was destroyed first gets
    // no call.
    virtual void dataGroupDetached(QQuickItem *group) { Q_UNUSED(group) }

private slots:
    // Connected by name through SLOT() strings, so a rename here must be repeated there; the
    // compiler does not check it.
    void scrollerDraggingChanged();
    void scrollerMovementEnded();

private:
    void updateEmpty();

    QVariant m_dataProvider;
    QPointer<QAbstractItemModel> m_model;
    ProviderBinding m_rows;
    QString m_emptyPrompt = QStringLiteral("List is empty");
    // Starts true to agree with updateEmpty() when there is neither group nor model.
    bool m_empty = true;
    QPointer<QQuickItem> m_scroller;
    QPointer<QQuickItem> m_dataGroup;
    QList<QPointer<QQuickItem>> m_renderers;
    QPointer<QQmlComponent> m_itemRenderer;
    // True while the data group doubles as scroller, so that removing the group also clears the
    // scroller.
    bool m_scrollerIsDataGroup = false;
    // True from the first drag until movement ends; it pairs each start handler call with one end
    // call.
    bool m_interacting = false;
};

} // namespace brenlo

/*
 * Declares a bar whose content lives in the component and not in its skin. The item lists and the
 * title are the lasting state, while the part pointers refer to objects of the current skin, so a
 * skin can be exchanged without losing content.
 */
#pragma once

#include "ItemList.h"
#include "brenlo/components/core/SkinnableComponent.h"

#include <QPointer>

namespace ledgerwick {

/**
 * The application's action bar: navigation content, a title (or title content) and action
 * content, plus a busy flag; while `isBusy` the skin's busy bar plays. The skin state names which
 * of the three contents it holds ("titleContentWithActionAndNavigation" … "title").
 */
class ActionBar : public brenlo::SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/ActionBarSkin.qml")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> actionContent READ actionContent NOTIFY actionContentChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> navigationContent READ navigationContent NOTIFY navigationContentChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> titleContent READ titleContent NOTIFY titleContentChanged)
    Q_PROPERTY(bool isBusy READ isBusy WRITE setIsBusy NOTIFY isBusyChanged)
public:
    explicit ActionBar(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &v);
    QQmlListProperty<QQuickItem> actionContent() { return m_action.property(this); }
    QQmlListProperty<QQuickItem> navigationContent() { return m_navigation.property(this); }
    QQmlListProperty<QQuickItem> titleContent() { return m_titleContent.property(this); }
    // These give C++ code the same lists that QML reaches through the properties above.
    ItemList &actionItems() { return m_action; }
    ItemList &navigationItems() { return m_navigation; }
    ItemList &titleItems() { return m_titleContent; }
    bool isBusy() const { return m_isBusy; }
    void setIsBusy(bool v);

signals:
    void titleChanged();
    void actionContentChanged();
    void navigationContentChanged();
    void titleContentChanged();
    void isBusyChanged();

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    QString getCurrentSkinState() const override;

private:
    // Has to run after each change to a list or a group pointer, or the items and the skin state
    // no longer match the lists.
    void contentChanged();
    QString m_title;
    ItemList m_action;
    ItemList m_navigation;
    ItemList m_titleContent;
    // Takes no part in the skin state; a skin follows it through isBusyChanged.
    bool m_isBusy = false;
    // Null while the skin has no such part or the part is not an item.
    QPointer<QQuickItem> m_actionGroup;
    QPointer<QQuickItem> m_navigationGroup;
    QPointer<QQuickItem> m_titleGroup;
    // Kept as a plain QObject because the title is written through its "text" property; it is cast
    // to an item only to show or hide it.
    QPointer<QObject> m_titleDisplay;
};

} // namespace ledgerwick

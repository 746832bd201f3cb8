#include "MobileList.h"

#include "platform/collections/ListCollection.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <cmath>

namespace ledgerwick {

MobileList::MobileList(QQuickItem *parent) : SelectableList(parent)
{
    setFiltersChildMouseEvents(true);
    // Made with a parent already on a window: no scene change comes for it.
    if (window())
        watchWindow(window());
}

QString MobileList::pullState(const QString &current, qreal position, bool fingerDown, qreal threshold)
{
    if (current == QLatin1String(STATE_REFRESHING) || position > 0)
        return current;
    if (!fingerDown)
        return QString::fromLatin1(STATE_NORMAL);
    return QString::fromLatin1(std::abs(position) > threshold ? STATE_RELEASE_TO_REFRESH : STATE_PULL_TO_REFRESH);
}

bool MobileList::atEnd(qreal position, qreal contentHeight, qreal viewHeight)
{
    const qreal end = contentHeight - viewHeight;
    return end > 0 && position >= end;
}

qreal MobileList::pullThreshold() const
{
    return m_pullDownGroup ? 2 * m_pullDownGroup->height() : 100;
}

void MobileList::setPullDownGroup(QQuickItem *group)
{
    if (group == m_pullDownGroup)
        return;
    if (m_pullDownGroup)
        disconnect(m_pullDownGroup, &QQuickItem::heightChanged, this, &MobileList::pullDownGroupChanged);
    m_pullDownGroup = group;
    if (group)
        connect(group, &QQuickItem::heightChanged, this, &MobileList::pullDownGroupChanged);
    emit pullDownGroupChanged();
}

QList<brenlo::SkinnableComponent::SkinPart> MobileList::skinParts() const
{
    return {{QStringLiteral("dataGroup"), false},
            {QStringLiteral("pullDownGroup"), true},
            {QStringLiteral("scroller"), false},
            {QStringLiteral("dropIndicator"), false}};
}

void MobileList::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("pullDownGroup"))
        setPullDownGroup(qobject_cast<QQuickItem *>(instance));
    else
        SelectableList::partAdded(name, instance);
}

void MobileList::partRemoved(const QString &name, QObject *instance)
{
    if (name == QLatin1String("pullDownGroup"))
        setPullDownGroup(nullptr);
    else
        SelectableList::partRemoved(name, instance);
}

void MobileList::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    invalidateSkinState();
}

void MobileList::setFingerDown(bool down)
{
    if (down == m_fingerDown)
        return;
    m_fingerDown = down;
    emit fingerDownChanged();
}

void MobileList::setIsRefreshing(bool value)
{
    if (value == m_isRefreshing)
        return;
    m_isRefreshing = value;
    setState(QString::fromLatin1(value ? STATE_REFRESHING : STATE_NORMAL));
    emit isRefreshingChanged();
    emit propertyChange(QStringLiteral("isRefreshing"), !value, value);
}

void MobileList::setReorderingMode(bool value)
{
    if (value == m_reorderingMode)
        return;
    m_reorderingMode = value;
    emit reorderingModeChange();
}

void MobileList::setEditMode(bool value)
{
    if (value == m_editMode)
        return;
    m_editMode = value;
    emit editModeChange();
}

qreal MobileList::scrollPosition() const
{
    QQuickItem *group = dataGroup();
    if (!group)
        return 0;
    return group->property("contentY").toReal() - group->property("originY").toReal();
}

void MobileList::scrollChanged()
{
    if (m_state == QLatin1String(STATE_REFRESHING) || !dataGroup())
        return;
    const qreal position = scrollPosition();
    if (atEnd(position, dataGroup()->property("contentHeight").toReal(), dataGroup()->height()))
        emit overscroll();
    // An "overscroll" listener may have set isRefreshing.
    setState(pullState(m_state, position, m_fingerDown, pullThreshold()));
}

void MobileList::fingerPressed()
{
    setFingerDown(true);
}

void MobileList::fingerReleased()
{
    // One release is heard by the rows and by the window: only the first hearing counts.
    if (m_fingerDown && m_state == QLatin1String(STATE_RELEASE_TO_REFRESH))
        emit refresh();
    setFingerDown(false);
}

void MobileList::moveRow(int from, int to)
{
    auto *list = qobject_cast<platform::ListCollection *>(model());
    if (!list || from == to || from < 0 || to < 0 || from >= list->length() || to >= list->length())
        return;
    const QVariant row = list->removeItemAt(from);
    list->addItemAt(row, to);
}

void MobileList::dataGroupAttached(QQuickItem *group)
{
    connect(group, SIGNAL(contentYChanged()), this, SLOT(scrollChanged()));
}

void MobileList::dataGroupDetached(QQuickItem *group)
{
    disconnect(group, SIGNAL(contentYChanged()), this, SLOT(scrollChanged()));
}

bool MobileList::isInside(QQuickItem *item) const
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (i == this)
            return true;
    return false;
}

bool MobileList::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    QQuickItem *group = dataGroup();
    const bool onRows = group && (item == group || group->isAncestorOf(item));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (onRows)
            fingerPressed();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (onRows) {
            fingerReleased();
            // A click on the rows' own background (not on a row) ends the reordering mode.
            if (m_reorderingMode && event->type() == QEvent::MouseButtonRelease) {
                const QPointF p = group->mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition());
                int row = -1;
                QQuickItem *content = group->property("contentItem").value<QQuickItem *>();
                const QPointF c = content ? group->mapToItem(content, p) : p;
                if (QMetaObject::invokeMethod(group, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, c.x()),
                                              Q_ARG(qreal, c.y()))
                    && row < 0)
                    setReorderingMode(false);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

bool MobileList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
            fingerReleased();
            if (m_reorderingMode && event->type() == QEvent::MouseButtonRelease) {
                const QPointF p = mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition());
                if (!contains(p))
                    setReorderingMode(false);
            }
        }
    }
    return SelectableList::eventFilter(watched, event);
}

void MobileList::watchWindow(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

void MobileList::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        watchWindow(data.window);
        if (!data.window)
            setReorderingMode(false);
    }
    SelectableList::itemChange(change, data);
}

} // namespace ledgerwick

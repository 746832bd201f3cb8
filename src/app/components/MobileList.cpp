/*
 * Adds pull-to-refresh, an end-of-list notice and row reordering by drag to a selectable list.
 * Scroll changes in the data group feed scrollChanged(), which works out the pull state; presses,
 * moves and releases come through childMouseEventFilter(), and releases also through an event
 * filter on the window. Both release paths share m_dragging, m_swallowRelease and the finger flag,
 * so one release is acted on once whichever path hears it first. A drag runs from startDrag()
 * through dragTo() to drop() or cancelDrag(), and both ends go through endDrag().
 */
#include "MobileList.h"

#include "platform/collections/ListCollection.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace ledgerwick {

MobileList::MobileList(QQuickItem *parent) : SelectableList(parent)
{
    // Rows and the scroller inside receive the presses, so the list sees them by filtering its
    // children's events.
    setFiltersChildMouseEvents(true);
    // Drags of other components are heard only to be refused.
    setFlag(ItemAcceptsDrops, true);
    // Made with a parent already on a window: no scene change comes for it.
    if (window())
        watchWindow(window());
}

QString MobileList::pullState(const QString &current, qreal position, bool fingerDown, qreal threshold)
{
    // Scrolling never ends the refreshing state; setIsRefreshing(false) does. Otherwise, with the
    // finger down and a threshold of 100, a position of -120 asks for release and -80 for a
    // further pull, while with the finger up both give normal.
    if (current == QLatin1String(STATE_REFRESHING) || position > 0)
        return current;
    if (!fingerDown)
        return QString::fromLatin1(STATE_NORMAL);
    return QString::fromLatin1(std::abs(position) > threshold ? STATE_RELEASE_TO_REFRESH : STATE_PULL_TO_REFRESH);
}

bool MobileList::atEnd(qreal position, qreal contentHeight, qreal viewHeight)
{
    // Content no taller than the view has no end to reach, so a short list reports none; 1000 of
    // content in a view of 400 ends at position 600.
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
    // Height changes are passed on as pullDownGroupChanged because pullThreshold() depends on the
    // height; the old group is disconnected first so that it no longer reports.
    if (m_pullDownGroup)
        disconnect(m_pullDownGroup, &QQuickItem::heightChanged, this, &MobileList::pullDownGroupChanged);
    m_pullDownGroup = group;
    if (group)
        connect(group, &QQuickItem::heightChanged, this, &MobileList::pullDownGroupChanged);
    emit pullDownGroupChanged();
}

QList<brenlo::SkinnableComponent::SkinPart> MobileList::skinParts() const
{
    return {{QStringLiteral("dataGroup"), false}, {QStringLiteral("pullDownGroup"), true},
        {QStringLiteral("scroller"), false}, {QStringLiteral("dropIndicator"), false}};
}

void MobileList::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("pullDownGroup")) {
        setPullDownGroup(qobject_cast<QQuickItem *>(instance));
    } else if (name == QLatin1String("dropIndicator")) {
        m_dropIndicator = qobject_cast<QQuickItem *>(instance);
        // The part can arrive while a drag is under way, so it is put at the current gap at once.
        placeDropIndicator();
    } else
        SelectableList::partAdded(name, instance);
}

void MobileList::partRemoved(const QString &name, QObject *instance)
{
    if (name == QLatin1String("pullDownGroup"))
        setPullDownGroup(nullptr);
    else if (name == QLatin1String("dropIndicator"))
        m_dropIndicator = nullptr;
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
    // The origin of a list view's content can shift away from 0, so it is subtracted: 0 is the
    // top, and a pull beyond the top is negative.
    return group->property("contentY").toReal() - group->property("originY").toReal();
}

void MobileList::scrollChanged()
{
    if (m_state == QLatin1String(STATE_REFRESHING) || !dataGroup())
        return;
    const qreal position = scrollPosition();
    // Emitted for each scroll change at or past the end while no refresh runs, not once per visit,
    // so listeners must cope with repeats.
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
    // `to` counts in the list without the row: moving 0 to 2 in A B C D gives B C A D.
    const QVariant row = list->removeItemAt(from);
    list->addItemAt(row, to);
}

void MobileList::setDragIndicatorInstance(QQuickItem *item)
{
    if (item == m_dragIndicator)
        return;
    if (m_dragIndicator)
        m_dragIndicator->setVisible(false);
    m_dragIndicator = item;
    if (item) {
        // The list takes ownership; the picture it replaces is hidden but not deleted.
        item->setParent(this);
        item->setParentItem(this);
        item->setZ(1000);
        item->setOpacity(DRAG_INDICATOR_ALPHA);
        item->setVisible(m_dragging);
    }
    emit dragIndicatorInstanceChanged();
}

int MobileList::dropIndexFor(int row, qreal yInRow, qreal rowHeight, int count)
{
    // The result is a gap, from 0 to count: in row 2, 40 high, a pointer at 15 gives gap 2 and at
    // 25 gives gap 3. Off the rows it is the gap after the last.
    if (row < 0 || row >= count)
        return count;
    return yInRow < rowHeight / 2 ? row : row + 1;
}

int MobileList::rowAt(const QPointF &listPos, qreal *yInRow, qreal *rowHeight) const
{
    QQuickItem *group = dataGroup();
    // Only a list view knows its rows.
    if (!group || group->metaObject()->indexOfMethod("indexAt(qreal,qreal)") < 0)
        return -1;
    QQuickItem *content = group->property("contentItem").value<QQuickItem *>();
    // indexAt expects content coordinates, which differ from the view's by the scroll offset.
    const QPointF c = mapToItem(content ? content : group, listPos);
    int row = -1;
    if (!QMetaObject::invokeMethod(group, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, c.x()), Q_ARG(qreal, c.y()))
        || row < 0)
        return -1;
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(group, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    // A list view keeps items just for rows in or near the visible part, so a valid row may have
    // none; the two out values are then left untouched.
    if (!item)
        return -1;
    *yInRow = c.y() - item->y();
    *rowHeight = item->height();
    return row;
}

bool MobileList::startDrag(const QPointF &listPos)
{
    if (m_dragging || selectedIndex() < 0)
        return false;
    // The event lives on the stack, so listeners must not keep it; its indices are read after the
    // signal.
    ListDragEvent event({selectedIndex()});
    emit dragStart(&event);
    if (event.isDefaultPrevented())
        return false;
    m_dragged = event.indices();
    m_dragging = true;
    if (m_dragIndicator)
        m_dragIndicator->setVisible(true);
    emit draggingChanged();
    dragTo(listPos);
    return true;
}

void MobileList::dragTo(const QPointF &listPos)
{
    if (!m_dragging)
        return;
    // The picture's top left corner sits on the pointer.
    if (m_dragIndicator)
        m_dragIndicator->setPosition(listPos);
    qreal y = 0;
    qreal h = 0;
    const int row = rowAt(listPos, &y, &h);
    // A gap of -1 outside the list makes drop() move nothing.
    setDropIndex(contains(listPos) ? dropIndexFor(row, y, h, length()) : -1);
}

void MobileList::drop()
{
    if (!m_dragging)
        return;
    // endDrag() clears both values, so they are copied first; it runs before the move and before
    // dragComplete so that listeners find the drag over.
    const int target = m_dropIndex;
    QList<int> indices = m_dragged;
    endDrag();
    const bool moved = target >= 0 && moveRows(indices, target);
    emit dragComplete(moved);
}

bool MobileList::moveRows(QList<int> indices, int dropIndex)
{
    auto *list = qobject_cast<platform::ListCollection *>(model());
    if (!list || dropIndex < 0 || dropIndex > list->length())
        return false;
    // The later steps need ascending, distinct, valid indices: the gap arithmetic, the contiguity
    // test and the removal order rest on this.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    indices.removeIf([list](int i) { return i < 0 || i >= list->length(); });
    if (indices.isEmpty())
        return false;
    const int selected = selectedIndex();
    // Rows taken out above the gap move the gap up.
    const int before = int(std::count_if(indices.begin(), indices.end(), [dropIndex](int i) { return i < dropIndex; }));
    // Taking rows 1 and 3 of A B C D E to gap 4 gives 4 - 2 = 2: with B and D out, A C E becomes A
    // C B D E.
    const int at = dropIndex - before;
    const bool contiguous = indices.last() - indices.first() + 1 == indices.size();
    // Rows 2 and 3 dropped at gap 2, 3 or 4 come out at 2, where they already are.
    if (contiguous && at == indices.first())
        return false;
    QVariantList rows;
    // Removing from the highest index down keeps the lower ones valid, and prepending restores the
    // ascending order.
    for (auto i = indices.crbegin(); i != indices.crend(); ++i)
        rows.prepend(list->removeItemAt(*i));
    int selectedAt = -1;
    for (int k = 0; k < rows.size(); ++k) {
        list->addItemAt(rows.at(k), at + k);
        if (indices.at(k) == selected)
            selectedAt = at + k;
    }
    // The selection follows its row.
    if (selectedAt >= 0)
        setSelectedIndex(selectedAt);
    return true;
}

void MobileList::cancelDrag()
{
    if (!m_dragging)
        return;
    endDrag();
    emit dragComplete(false);
}

void MobileList::endDrag()
{
    m_dragging = false;
    m_dragged.clear();
    // Without a press row the rest of this press cannot start a second drag.
    m_pressRow = -1;
    if (m_dragIndicator)
        m_dragIndicator->setVisible(false);
    setDropIndex(-1);
    emit draggingChanged();
}

void MobileList::setDropIndex(int index)
{
    if (index == m_dropIndex)
        return;
    m_dropIndex = index;
    placeDropIndicator();
    emit dropIndexChanged();
}

void MobileList::placeDropIndicator()
{
    if (!m_dropIndicator)
        return;
    QQuickItem *group = dataGroup();
    const int count = length();
    QQuickItem *item = nullptr;
    // The gap after the last row has no row of its own, so the last row stands in and its bottom
    // edge is used: with 5 rows, gap 5 takes row 4.
    if (group && m_dropIndex >= 0 && count > 0)
        QMetaObject::invokeMethod(
            group, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, std::min(m_dropIndex, count - 1)));
    if (!item || !m_dropIndicator->parentItem()) {
        m_dropIndicator->setVisible(false);
        return;
    }
    const qreal gap = m_dropIndex < count ? 0 : item->height();
    const QPointF p = item->mapToItem(m_dropIndicator->parentItem(), QPointF(0, gap));
    m_dropIndicator->setY(p.y() - m_dropIndicator->height() / 2);
    m_dropIndicator->setVisible(true);
}

void MobileList::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MobileList::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MobileList::dropEvent(QDropEvent *event)
{
    // The list's own rows are moved by its own drag, never by a drop of another component.
    event->ignore();
}

void MobileList::dataGroupAttached(QQuickItem *group)
{
    // QQuickItem itself has no contentY, so the signal is connected by name at run time.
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
        // A release marked by the window path may never reach the children; clearing here keeps
        // the mark from eating the release of a new press.
        m_swallowRelease = false;
        m_pressRow = -1;
        if (onRows) {
            fingerPressed();
            if (event->type() == QEvent::MouseButtonPress) {
                m_pressScene = static_cast<QMouseEvent *>(event)->scenePosition();
                qreal y = 0;
                qreal h = 0;
                m_pressRow = rowAt(mapFromScene(m_pressScene), &y, &h);
            }
        }
        break;
    case QEvent::MouseMove: {
        const QPointF scene = static_cast<QMouseEvent *>(event)->scenePosition();
        if (m_dragging) {
            dragTo(mapFromScene(scene));
            return true;
        }
        // In reordering mode a row pulled past the drag distance is dragged, not scrolled.
        if (m_reorderingMode && m_pressRow >= 0
            && (scene - m_pressScene).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
            const int row = m_pressRow;
            // Cleared so that one press tries just once; the drag takes the selection, so it
            // starts only if pressRow() made this row the selected one.
            m_pressRow = -1;
            pressRow(row);
            if (selectedIndex() == row && startDrag(mapFromScene(scene)))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        if (m_dragging) {
            drop();
            m_swallowRelease = true;
        }
        // The mark may also come from eventFilter(), where the window heard this release first and
        // has already dropped the rows.
        if (m_swallowRelease) {
            // The drop ends the press: no click on the row under it.
            m_swallowRelease = false;
            fingerReleased();
            return true;
        }
        if (onRows) {
            fingerReleased();
            // A click on the rows' own background (not on a row) ends the reordering mode.
            if (m_reorderingMode && event->type() == QEvent::MouseButtonRelease) {
                const QPointF p = group->mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition());
                int row = -1;
                QQuickItem *content = group->property("contentItem").value<QQuickItem *>();
                const QPointF c = content ? group->mapToItem(content, p) : p;
                if (QMetaObject::invokeMethod(
                        group, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, c.x()), Q_ARG(qreal, c.y()))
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
        // The window's filter runs before the release is delivered to items, and also hears
        // releases outside the list. The release is not consumed here, so the mark makes the child
        // filter swallow it later.
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
            if (m_dragging) {
                drop();
                m_swallowRelease = true;
            }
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
        if (!data.window) {
            // Off the scene no release will arrive, so a running drag would not end by itself.
            cancelDrag();
            setReorderingMode(false);
        }
    }
    SelectableList::itemChange(change, data);
}

} // namespace ledgerwick

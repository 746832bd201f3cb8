#pragma once

#include "SelectableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The start of a drag of a list's rows; a listener that cancels it keeps the drag from starting. */
class ListDragEvent : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<int> indices READ indices CONSTANT)
    Q_PROPERTY(bool defaultPrevented READ isDefaultPrevented CONSTANT)
public:
    explicit ListDragEvent(QList<int> indices, QObject *parent = nullptr)
        : QObject(parent), m_indices(std::move(indices))
    { }
    QList<int> indices() const { return m_indices; }
    Q_INVOKABLE void preventDefault() { m_prevented = true; }
    bool isDefaultPrevented() const { return m_prevented; }

private:
    QList<int> m_indices;
    bool m_prevented = false;
};

/**
 * A list that asks for more rows at its end ("overscroll") and for a reload when it is pulled down
 * past its threshold and let go ("refresh"). Its skin follows `skinState`.
 */
class MobileList : public SelectableList
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/MobileListSkin.qml")
    Q_PROPERTY(bool fingerDown READ fingerDown NOTIFY fingerDownChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing WRITE setIsRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(bool reorderingMode READ reorderingMode WRITE setReorderingMode NOTIFY reorderingModeChange)
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChange)
    /** The group shown above the first row while pulling; its height sets the pull threshold. */
    Q_PROPERTY(QQuickItem *pullDownGroup READ pullDownGroup NOTIFY pullDownGroupChanged)
    Q_PROPERTY(qreal pullThreshold READ pullThreshold NOTIFY pullDownGroupChanged)
    /** The picture that follows the pointer while rows are dragged; the list takes it over. */
    Q_PROPERTY(QQuickItem *dragIndicatorInstance READ dragIndicatorInstance WRITE setDragIndicatorInstance NOTIFY
            dragIndicatorInstanceChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    /** The gap the dragged rows would land in (0 = before the first row, length = after the last); -1 when none. */
    Q_PROPERTY(int dropIndex READ dropIndex NOTIFY dropIndexChanged)
public:
    static constexpr auto STATE_REFRESHING = "refreshing";
    static constexpr auto STATE_RELEASE_TO_REFRESH = "releaseToRefresh";
    static constexpr auto STATE_PULL_TO_REFRESH = "pullToRefresh";
    static constexpr auto STATE_NORMAL = "normal";
    /** The rows start this much lower while refreshing. */
    static constexpr qreal REFRESHING_TOP = 60;

    explicit MobileList(QQuickItem *parent = nullptr);

    bool fingerDown() const { return m_fingerDown; }
    bool isRefreshing() const { return m_isRefreshing; }
    void setIsRefreshing(bool value);
    bool reorderingMode() const { return m_reorderingMode; }
    void setReorderingMode(bool value);
    bool editMode() const { return m_editMode; }
    void setEditMode(bool value);
    QQuickItem *pullDownGroup() const { return m_pullDownGroup; }
    void setPullDownGroup(QQuickItem *group);
    qreal pullThreshold() const;

    /** The pull state after a scroll to `position` (negative while pulled past the top). */
    static QString pullState(const QString &current, qreal position, bool fingerDown, qreal threshold);
    /** Whether a scroll to `position` is at the end of rows taller than the view. */
    static bool atEnd(qreal position, qreal contentHeight, qreal viewHeight);

    /** The release of the finger: "refresh" when the pull was past the threshold. */
    Q_INVOKABLE void fingerReleased();
    Q_INVOKABLE void fingerPressed();
    /** Rows may be dragged only within the list they came from. */
    Q_INVOKABLE bool acceptsDragFrom(QObject *source) const { return source == this; }
    /** Moves a dragged row within the rows. */
    Q_INVOKABLE void moveRow(int from, int to);

    static constexpr qreal DRAG_INDICATOR_ALPHA = 0.7;
    QQuickItem *dragIndicatorInstance() const { return m_dragIndicator; }
    void setDragIndicatorInstance(QQuickItem *item);
    bool dragging() const { return m_dragging; }
    int dropIndex() const { return m_dropIndex; }
    QList<int> draggedIndices() const { return m_dragged; }

    /** The gap a pointer `yInRow` down row `row` (of `rowHeight`) points at; -1 below the rows means the end. */
    static int dropIndexFor(int row, qreal yInRow, qreal rowHeight, int count);
    /** Takes the rows at `indices` out and puts them, in their order, into gap `dropIndex`; false if nothing moved. */
    Q_INVOKABLE bool moveRows(QList<int> indices, int dropIndex);

    /** Starts dragging the selected rows from `listPos`; false when there are none or a listener cancelled. */
    Q_INVOKABLE bool startDrag(const QPointF &listPos);
    /** The pointer moved to `listPos` during the drag. */
    Q_INVOKABLE void dragTo(const QPointF &listPos);
    /** Drops the dragged rows into the current gap. */
    Q_INVOKABLE void drop();
    /** Ends the drag and leaves the rows as they are. */
    Q_INVOKABLE void cancelDrag();

signals:
    void fingerDownChanged();
    void isRefreshingChanged();
    void propertyChange(const QString &property, const QVariant &oldValue, const QVariant &newValue);
    void reorderingModeChange();
    void editModeChange();
    void pullDownGroupChanged();
    void overscroll();
    void refresh();
    /** Declared for listeners; the list itself never raises it. */
    void itemLongPress(const QVariant &item);
    void dragIndicatorInstanceChanged();
    void draggingChanged();
    void dropIndexChanged();
    /** Rows are about to be dragged; preventDefault() keeps them in place. */
    void dragStart(ledgerwick::ListDragEvent *event);
    void dragComplete(bool moved);

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    /** The pull state; the list never reports "disabled". */
    QString getCurrentSkinState() const override { return m_state; }
    void dataGroupAttached(QQuickItem *group) override;
    void dataGroupDetached(QQuickItem *group) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void scrollChanged();

private:
    void setState(const QString &state);
    void setFingerDown(bool down);
    qreal scrollPosition() const;
    bool isInside(QQuickItem *item) const;
    void watchWindow(QQuickWindow *window);
    void setDropIndex(int index);
    void endDrag();
    void placeDropIndicator();
    int rowAt(const QPointF &listPos, qreal *yInRow, qreal *rowHeight) const;

    QString m_state = QString::fromLatin1(STATE_NORMAL);
    bool m_fingerDown = false;
    bool m_isRefreshing = false;
    bool m_reorderingMode = false;
    bool m_editMode = false;
    QPointer<QQuickItem> m_pullDownGroup;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_dragIndicator;
    QPointer<QQuickItem> m_dropIndicator;
    bool m_dragging = false;
    int m_dropIndex = -1;
    QList<int> m_dragged;
    int m_pressRow = -1;
    bool m_swallowRelease = false;
    QPointF m_pressScene;
};

} // namespace ledgerwick

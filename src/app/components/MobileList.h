#pragma once

#include "SelectableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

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

private slots:
    void scrollChanged();

private:
    void setState(const QString &state);
    void setFingerDown(bool down);
    qreal scrollPosition() const;
    bool isInside(QQuickItem *item) const;
    void watchWindow(QQuickWindow *window);

    QString m_state = QString::fromLatin1(STATE_NORMAL);
    bool m_fingerDown = false;
    bool m_isRefreshing = false;
    bool m_reorderingMode = false;
    bool m_editMode = false;
    QPointer<QQuickItem> m_pullDownGroup;
    QPointer<QQuickWindow> m_window;
};

} // namespace ledgerwick

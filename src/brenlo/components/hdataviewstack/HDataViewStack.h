#pragma once

#include "brenlo/components/list/TouchScrollableList.h"
#include "platform/ticker/FrameTicker.h"

#include <QEasingCurve>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * A horizontal pager: one data item per page, page i at scroll position i x page width. The skin
 * binds its scroller to `pageScrolling`, `pagesInteractive` and `horizontalScrollEnabled`.
 */
class HDataViewStack : public TouchScrollableList
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Brenlo/Ui/HDataViewStackSkin.qml")
    Q_PROPERTY(
        bool transitionsEnabled READ transitionsEnabled WRITE setTransitionsEnabled NOTIFY transitionsEnabledChanged)
    /** The scroll position counted in pages. */
    Q_PROPERTY(double selectedIndexFactor READ selectedIndexFactor WRITE setSelectedIndexFactor NOTIFY
            selectedIndexFactorChange)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChange)
    Q_PROPERTY(bool pageScrolling READ pageScrolling NOTIFY scrollModeChanged)
    Q_PROPERTY(bool pagesInteractive READ pagesInteractive NOTIFY scrollModeChanged)
    Q_PROPERTY(bool horizontalScrollEnabled READ horizontalScrollEnabled NOTIFY scrollModeChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY scrollModeChanged)
public:
    explicit HDataViewStack(QQuickItem *parent = nullptr);
    ~HDataViewStack() override;

    bool transitionsEnabled() const { return m_transitionsEnabled; }
    void setTransitionsEnabled(bool enabled);
    double selectedIndexFactor() const { return m_factor; }
    void setSelectedIndexFactor(double factor);
    int selectedIndex() const { return m_index; }
    void setSelectedIndex(int index);
    bool pageScrolling() const { return m_pageScrolling; }
    bool pagesInteractive() const { return m_pagesInteractive; }
    bool horizontalScrollEnabled() const { return !m_keyboardUp; }
    bool animating() const { return m_animation != 0; }

    /** The page of a factor: the nearest whole number, halves upward; 0 for a factor that is not finite. */
    static int indexForFactor(double factor);

    /** The property pass: applies a pending index (animated or not), then a pending factor. */
    void commitProperties();
    /** The soft keyboard's visibility; while it is up horizontal paging is off. */
    void setKeyboardVisible(bool visible);

signals:
    void transitionsEnabledChanged();
    void selectedIndexFactorChange();
    void selectedIndexChange();
    void scrollModeChanged();

protected:
    void scrollToIndex(double index, bool animate = true);
    void scroller_touchInteractionStartHandler() override;
    void dataGroupAttached(QQuickItem *group) override;
    void dataGroupDetached(QQuickItem *group) override;

private slots:
    void positionChanged();
    void groupResized();

private:
    double pageWidth() const;
    double position() const;
    void setPosition(double x);
    void stopAnimation();
    void startWatch();
    void stopWatch();
    void setScrollMode(bool pageScrolling, bool interactive);
    void invalidateProperties();
    void updateIndexFromFactor();

    bool m_transitionsEnabled = true;
    double m_factor = 0;
    int m_index = 0;
    bool m_pendingIndex = false;
    bool m_pendingFactor = false;
    bool m_watching = false;
    bool m_pageScrolling = true;
    bool m_pagesInteractive = true;
    bool m_keyboardUp = false;
    platform::FrameTicker::Handle m_animation = 0;
    platform::FrameTicker::Handle m_commit = 0;
    QEasingCurve m_easing {QEasingCurve::OutCubic};
};

} // namespace brenlo

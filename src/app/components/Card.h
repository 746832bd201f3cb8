#pragma once

#include "ItemList.h"
#include "brenlo/components/animation/Timeline.h"
#include "brenlo/components/core/SkinnableContainer.h"

#include <QPointer>
#include <QRectF>

namespace ledgerwick {

/**
 * Base of every overlay panel: header (title, subtitle, navigation and action areas), body (the
 * subclass's children, in `contentGroup`), footer, loading bar, optional fog over the whole stage,
 * and close(withAnimation). Shown by setting `visible`; show() and hide() follow it.
 */
class Card : public brenlo::SkinnableContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/CardSkin.qml")
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString subTitleText READ subTitleText WRITE setSubTitleText NOTIFY subTitleTextChanged)
    Q_PROPERTY(
        QQmlListProperty<QQuickItem> topActionAreaContent READ topActionAreaContent NOTIFY topActionAreaContentChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> bottomActionAreaContent READ bottomActionAreaContent NOTIFY
            bottomActionAreaContentChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> topNavigationAreaContent READ topNavigationAreaContent NOTIFY
            topNavigationAreaContentChanged)
    /** True around a subclass's requests; the skin's busy bar plays. */
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool alphaWhenLoading READ alphaWhenLoading WRITE setAlphaWhenLoading NOTIFY alphaWhenLoadingChanged)
    /** The skin darkens the whole stage behind the card. */
    Q_PROPERTY(bool enableFog READ enableFog WRITE setEnableFog NOTIFY enableFogChanged)
    /** The shell may close it with a swipe from the right edge or the back key (close(true)). */
    Q_PROPERTY(bool swipeable READ swipeable WRITE setSwipeable NOTIFY swipeableChanged)
    Q_PROPERTY(bool highEmphasisStyle READ highEmphasisStyle WRITE setHighEmphasisStyle NOTIFY highEmphasisStyleChanged)
    /** The stage's rectangle in the skin's coordinates: where the fog goes. */
    Q_PROPERTY(QRectF fogRect READ fogRect NOTIFY fogRectChanged)
    /** True while the close animation runs. */
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
public:
    static constexpr double CLOSE_DURATION = 0.3;

    explicit Card(QQuickItem *parent = nullptr);
    ~Card() override;

    QString titleText() const { return m_titleText; }
    void setTitleText(const QString &v);
    QString subTitleText() const { return m_subTitleText; }
    void setSubTitleText(const QString &v);
    QQmlListProperty<QQuickItem> topActionAreaContent() { return m_topAction.property(this); }
    QQmlListProperty<QQuickItem> bottomActionAreaContent() { return m_bottomAction.property(this); }
    QQmlListProperty<QQuickItem> topNavigationAreaContent() { return m_topNavigation.property(this); }
    ItemList &topActionArea() { return m_topAction; }
    ItemList &bottomActionArea() { return m_bottomAction; }
    ItemList &topNavigationArea() { return m_topNavigation; }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool v);
    bool alphaWhenLoading() const { return m_alphaWhenLoading; }
    void setAlphaWhenLoading(bool v);
    bool enableFog() const { return m_enableFog; }
    void setEnableFog(bool v);
    bool swipeable() const { return m_swipeable; }
    void setSwipeable(bool v);
    bool highEmphasisStyle() const { return m_highEmphasisStyle; }
    void setHighEmphasisStyle(bool v);
    QRectF fogRect() const { return m_fogRect; }
    bool closing() const { return m_closeAnimation != nullptr; }

    /** Hides the card: at once, or sliding its body left by its width while it fades. */
    Q_INVOKABLE void close(bool withAnimation = false);
    /** The body the close animation moves: the skin's first child. */
    QQuickItem *body() const;

signals:
    void titleTextChanged();
    void subTitleTextChanged();
    void topActionAreaContentChanged();
    void bottomActionAreaContentChanged();
    void topNavigationAreaContentChanged();
    void isLoadingChanged();
    void alphaWhenLoadingChanged();
    void enableFogChanged();
    void swipeableChanged();
    void highEmphasisStyleChanged();
    void fogRectChanged();
    void closingChanged();
    /** `visible` became true / false. */
    void show();
    void hide();

protected:
    /** Takes the focus from a field inside the card, so a field left focused when the card goes is
     *  not left (and committed) at the user's next tap, while the card shows something else. */
    void dropFocusWithin();
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    void stageChanged(bool onStage) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void skinAttached() override;

private:
    void stopCloseAnimation();
    void updateFog();

    QString m_titleText;
    QString m_subTitleText;
    ItemList m_topAction;
    ItemList m_bottomAction;
    ItemList m_topNavigation;
    bool m_isLoading = false;
    bool m_alphaWhenLoading = false;
    bool m_enableFog = false;
    bool m_swipeable = false;
    bool m_highEmphasisStyle = false;
    QRectF m_fogRect;
    QPointer<QQuickItem> m_topActionContainer;
    QPointer<QQuickItem> m_bottomActionContainer;
    QPointer<QQuickItem> m_topNavigationContainer;
    brenlo::Timeline *m_closeAnimation = nullptr;
    QPointer<QQuickItem> m_closeBody;
    double m_closeStart = 0;
    QList<QMetaObject::Connection> m_stageConnections;
};

} // namespace ledgerwick

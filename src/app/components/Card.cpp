/*
 * Runs the card's skin-dependent parts: action areas, fog and the close animation. Area contents
 * live in item lists that exist before the skin does, so they are placed both when a list changes
 * and when its container part arrives. The fog rectangle is recomputed whenever the skin, the
 * window, the card's geometry or the fog switch changes. An animated close moves the skin's body
 * and fades the card, and each way out of it passes through stopCloseAnimation(), which puts both
 * back before the card is hidden or shown again.
 */
#include "Card.h"

#include "brenlo/components/cache/NeighborsCacheManager.h"

#include <QQuickWindow>

namespace ledgerwick {

void Card::dropFocusWithin()
{
    QQuickWindow *w = window();
    QQuickItem *focused = w ? w->activeFocusItem() : nullptr;
    // Focus outside the card belongs to someone else and is left alone.
    if (!focused || !isAncestorOf(focused))
        return;
    focused->setFocus(false);
    // Clearing the focus flag inside a focus scope can leave the item with active focus, so the
    // window's content item then takes it.
    if (focused->hasActiveFocus())
        w->contentItem()->forceActiveFocus();
}

Card::Card(QQuickItem *parent)
    : brenlo::SkinnableContainer(parent),
      m_topAction([this] {
          // The container is still null if content is declared before the skin is built;
          // partAdded() places the same items again once it is there.
          placeItems(m_topAction.items(), m_topActionContainer);
          emit topActionAreaContentChanged();
      }),
      m_bottomAction([this] {
          placeItems(m_bottomAction.items(), m_bottomActionContainer);
          emit bottomActionAreaContentChanged();
      }),
      m_topNavigation([this] {
          placeItems(m_topNavigation.items(), m_topNavigationContainer);
          emit topNavigationAreaContentChanged();
      })
{
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) {
            // The fog is brought up to date first, so handlers of show() see the current
            // rectangle.
            updateFog();
            emit show();
        } else {
            emit hide();
        }
    });
}

Card::~Card()
{
    // A card destroyed while closing still gives its body back its position and turns the caching
    // off.
    stopCloseAnimation();
}

// Defines a setter that ignores an equal value and otherwise stores it, then emits the property's
// change signal; name is pasted in front of Changed, so it must match the signal's name.
#define LW_CARD_SETTER(Type, name, setter, member)                                                                     \
    void Card::setter(Type v)                                                                                          \
    {                                                                                                                  \
        if (member == v)                                                                                               \
            return;                                                                                                    \
        member = v;                                                                                                    \
        emit name##Changed();                                                                                          \
    }

LW_CARD_SETTER(const QString &, titleText, setTitleText, m_titleText)
LW_CARD_SETTER(const QString &, subTitleText, setSubTitleText, m_subTitleText)
LW_CARD_SETTER(bool, isLoading, setIsLoading, m_isLoading)
LW_CARD_SETTER(bool, alphaWhenLoading, setAlphaWhenLoading, m_alphaWhenLoading)
LW_CARD_SETTER(bool, swipeable, setSwipeable, m_swipeable)
LW_CARD_SETTER(bool, highEmphasisStyle, setHighEmphasisStyle, m_highEmphasisStyle)
#undef LW_CARD_SETTER

void Card::setEnableFog(bool v)
{
    if (m_enableFog == v)
        return;
    m_enableFog = v;
    // Runs before the signal, so whoever reacts to enableFog already finds the matching fogRect.
    updateFog();
    emit enableFogChanged();
}

QList<brenlo::SkinnableComponent::SkinPart> Card::skinParts() const
{
    QList<SkinPart> parts = brenlo::SkinnableContainer::skinParts();
    parts += {{QStringLiteral("topActionAreaContainer"), false}, {QStringLiteral("bottomActionAreaContainer"), false},
        {QStringLiteral("topNavigationAreaContainer"), false}};
    return parts;
}

void Card::partAdded(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partAdded(name, instance);
    auto *item = qobject_cast<QQuickItem *>(instance);
    if (name == QLatin1String("topActionAreaContainer")) {
        m_topActionContainer = item;
        placeItems(m_topAction.items(), item);
    } else if (name == QLatin1String("bottomActionAreaContainer")) {
        m_bottomActionContainer = item;
        placeItems(m_bottomAction.items(), item);
    } else if (name == QLatin1String("topNavigationAreaContainer")) {
        m_topNavigationContainer = item;
        placeItems(m_topNavigation.items(), item);
    }
}

void Card::partRemoved(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partRemoved(name, instance);
    if (name == QLatin1String("topActionAreaContainer"))
        m_topActionContainer = nullptr;
    else if (name == QLatin1String("bottomActionAreaContainer"))
        m_bottomActionContainer = nullptr;
    else if (name == QLatin1String("topNavigationAreaContainer"))
        m_topNavigationContainer = nullptr;
}

QQuickItem *Card::body() const
{
    QQuickItem *skin = skinItem();
    if (!skin || skin->childItems().isEmpty())
        return nullptr;
    return skin->childItems().first();
}

void Card::stopCloseAnimation()
{
    if (!m_closeAnimation)
        return;
    brenlo::Timeline *t = m_closeAnimation;
    // Cleared before anything else happens, so closing() reads false from here on and a nested
    // call returns at once.
    m_closeAnimation = nullptr;
    t->kill();
    // Deletion is deferred because this can run inside the timeline's own onComplete, where
    // deleting it directly would destroy the callback being executed.
    t->deleteLater();
    // a close cut short must not leave the body displaced or the card see-through for its next show
    if (m_closeBody) {
        m_closeBody->setX(m_closeStart);
        brenlo::NeighborsCacheManager::setCached(m_closeBody, false);
    }
    m_closeBody = nullptr;
    setOpacity(1.0);
    // Emitted last, when the body and the opacity are already back.
    emit closingChanged();
}

void Card::close(bool withAnimation)
{
    // A close already running is undone first; otherwise the x read below would be a half-way
    // position and would be kept as the body's resting place.
    stopCloseAnimation();
    QQuickItem *b = withAnimation ? body() : nullptr;
    if (!b) {
        setVisible(false);
        return;
    }
    // Cached for the length of the slide; stopCloseAnimation() switches it off again.
    brenlo::NeighborsCacheManager::setCached(b, true);
    const double start = b->x();
    const double distance = width();
    // The skin may drop its body during the animation; the guard then turns null and the slide
    // step does nothing.
    QPointer<QQuickItem> guard(b);
    m_closeBody = b;
    m_closeStart = start;
    m_closeAnimation = new brenlo::Timeline(this);
    // slide the body left by the card's width; fade the whole card (the fog too) a little later
    m_closeAnimation->add(0, CLOSE_DURATION, brenlo::ease::quartOut, [guard, start, distance](double p) {
        if (guard)
            guard->setX(start - distance * p);
    });
    // The fade starts at 0.4 * 0.3 = 0.12 and lasts 0.18, so it ends together with the slide at
    // 0.3.
    m_closeAnimation->add(
        0.4 * CLOSE_DURATION, 0.6 * CLOSE_DURATION, brenlo::ease::quadOut, [this](double p) { setOpacity(1.0 - p); });
    m_closeAnimation->onComplete = [this] {
        stopCloseAnimation(); // body back at its start, caching off, opaque
        setVisible(false);
    };
    // Follows the assignment of m_closeAnimation, so closing() already reads true for the
    // listeners.
    emit closingChanged();
    m_closeAnimation->play();
}

void Card::skinAttached()
{
    updateFog();
}

void Card::stageChanged(bool onStage)
{
    // The card may come back in another window, so the connections to the former one are dropped
    // before new ones are made.
    for (const auto &c : std::as_const(m_stageConnections))
        disconnect(c);
    m_stageConnections.clear();
    if (onStage) {
        QQuickWindow *w = window();
        m_stageConnections << connect(w, &QWindow::widthChanged, this, &Card::updateFog)
                           << connect(w, &QWindow::heightChanged, this, &Card::updateFog);
    }
    updateFog();
}

void Card::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    brenlo::SkinnableContainer::geometryChange(newGeometry, oldGeometry);
    updateFog();
}

void Card::updateFog()
{
    // Stays empty when the fog is off, or when there is no skin or no window to measure.
    QRectF r;
    QQuickItem *skin = skinItem();
    if (m_enableFog && skin && window()) {
        // the stage's corners (0, 0) and (width, height) in the skin's coordinates
        const QPointF topLeft = skin->mapFromScene(QPointF(0, 0));
        // With an unscaled skin at (50, 20) on a stage of 800 by 600, the corners become (-50,
        // -20) and (750, 580), so the fog reaches beyond the card on all sides.
        const QPointF bottomRight = skin->mapFromScene(QPointF(window()->width(), window()->height()));
        r = QRectF(topLeft, bottomRight);
    }
    // Many events lead here, and listeners hear only of a rectangle that really differs.
    if (r == m_fogRect)
        return;
    m_fogRect = r;
    emit fogRectChanged();
}

} // namespace ledgerwick

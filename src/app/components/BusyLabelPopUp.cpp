/*
 * Shows and hides one reusable busy overlay at the root of its owner's item tree. Opening moves it
 * under that root, follows the root's size, starts the spinner and restarts the self-close timer;
 * closing undoes this, and the timer ends in the same close(). m_open keeps a second close from
 * doing anything and a reopen from announcing itself again. Status text is stored at once but
 * reaches the text part a frame later, or as soon as that part is built.
 */
#include "BusyLabelPopUp.h"

#include <QQuickWindow>

namespace ledgerwick {

BusyLabelPopUp::BusyLabelPopUp(QQuickItem *parent) : brenlo::SkinnableContainer(parent)
{
    setVisible(false);
    setZ(1000);
    // closed until the first busy wait: its veil, spinner and text come then
    deferSkinUntilShown();
}

BusyLabelPopUp::~BusyLabelPopUp()
{
    // The ticker is a shared instance, so a pending self-close is taken back before the overlay it
    // would close is gone.
    platform::FrameTicker::instance().cancel(m_selfClose);
}

void BusyLabelPopUp::setStatus(const QString &v)
{
    if (m_status == v)
        return;
    m_status = v;
    emit statusChanged();
    // One callback serves a burst: three texts set before the next frame emit three signals, but
    // commitStatus() reads m_status once and passes on the last.
    if (m_statusPending)
        return;
    // shown at the next property commit
    m_statusPending = true;
    platform::FrameTicker::instance().callAfterFrames(
        1, [this] { commitStatus(); }, this);
}

void BusyLabelPopUp::commitStatus()
{
    m_statusPending = false;
    if (m_statusDisplay)
        m_statusDisplay->setProperty("text", m_status);
}

QList<brenlo::SkinnableComponent::SkinPart> BusyLabelPopUp::skinParts() const
{
    QList<SkinPart> parts = brenlo::SkinnableContainer::skinParts();
    parts += {{QStringLiteral("busyIndicator"), false}, {QStringLiteral("statusDisplay"), false}};
    return parts;
}

void BusyLabelPopUp::partAdded(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partAdded(name, instance);
    if (name == QLatin1String("statusDisplay")) {
        m_statusDisplay = instance;
        m_statusDisplay->setProperty("text", m_status);
    } else if (name == QLatin1String("busyIndicator")) {
        // During a first open() m_open is still false here; open() itself turns the spinner on
        // after showing the overlay.
        instance->setProperty("running", m_open);
    }
}

void BusyLabelPopUp::partRemoved(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partRemoved(name, instance);
    if (name == QLatin1String("statusDisplay"))
        m_statusDisplay = nullptr;
}

QQuickItem *BusyLabelPopUp::application() const
{
    if (!m_owner)
        return nullptr;
    if (QQuickWindow *w = m_owner->window())
        return w->contentItem();
    // Without a window, the topmost parent stands in for the window's content item.
    QQuickItem *root = m_owner;
    while (root->parentItem())
        root = root->parentItem();
    return root;
}

void BusyLabelPopUp::open(QQuickItem *owner, bool modal)
{
    Q_UNUSED(modal) // the overlay covers everything either way
    m_owner = owner;
    QQuickItem *app = application();
    if (app && parentItem() != app)
        setParentItem(app);
    // A reopen may come from an owner under another root, so the old root's size must no longer be
    // followed.
    for (const auto &c : std::as_const(m_follow))
        disconnect(c);
    m_follow.clear();
    if (app) {
        m_follow << connect(app, &QQuickItem::widthChanged, this, &BusyLabelPopUp::updatePopUpPosition)
                 << connect(app, &QQuickItem::heightChanged, this, &BusyLabelPopUp::updatePopUpPosition);
    }
    updatePopUpPosition();
    // Showing comes before the spinner lookup, because the deferred skin has no parts until the
    // overlay is shown.
    setVisible(true);
    if (QObject *indicator = findPart(QStringLiteral("busyIndicator")))
        indicator->setProperty("running", true);
    auto &ticker = platform::FrameTicker::instance();
    // The wait starts afresh: an overlay reopened after 100 s closes 220 s after its first
    // opening.
    ticker.cancel(m_selfClose);
    m_selfClose = ticker.callAfterSeconds(
        SELF_CLOSE_SECONDS,
        [this] {
            // This handle has fired, so it is cleared before close() would cancel it.
            m_selfClose = 0;
            close();
        },
        this);
    if (!m_open) {
        m_open = true;
        emit isOpenChanged();
    }
}

void BusyLabelPopUp::close()
{
    if (!m_open)
        return;
    platform::FrameTicker::instance().cancel(m_selfClose);
    m_selfClose = 0;
    m_open = false;
    setVisible(false);
    if (QObject *indicator = findPart(QStringLiteral("busyIndicator")))
        indicator->setProperty("running", false);
    // off the stage, as a closed pop-up is: its spinner fades out and stops turning
    for (const auto &c : std::as_const(m_follow))
        disconnect(c);
    m_follow.clear();
    setParentItem(nullptr);
    emit isOpenChanged();
}

void BusyLabelPopUp::updatePopUpPosition()
{
    QQuickItem *app = application();
    if (!app)
        return;
    const QPointF origin = parentItem() ? parentItem()->mapFromItem(app, QPointF(0, 0)) : QPointF(0, 0);
    setPosition(origin);
    setSize(QSizeF(app->width(), app->height()));
}

} // namespace ledgerwick

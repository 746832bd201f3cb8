/*
 * Creates the overlay cards on demand, parents and sizes them inside the host item, and works out
 * which one is in front. A request runs from card() through the registry's URL and make() to
 * setCard(), which stores the card, places it and announces it. The map holds guarded pointers, so
 * a card destroyed elsewhere reads as missing and is made again at the next request. Changes of
 * host, form factor or scale lay out the stored cards anew.
 */
#include "MainLayer.h"

#include "CardRegistry.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace ledgerwick {

Q_DECLARE_LOGGING_CATEGORY(lcNavigation)

namespace {

// The picture preview and the permission request keep the phone layout on tablets.
bool keepsPhoneLayout(const QString &member)
{
    return member == QLatin1String("imageViewerCard") || member == QLatin1String("permissionRequestCard");
}

// Made and shown like a card, but it stands above the layer, so it is never the foreground element.
bool outsideLayer(const QString &member)
{
    return member == QLatin1String("scanBarcodePanel");
}

} // namespace

MainLayer::MainLayer(QObject *parent) : QObject(parent)
{ }

void MainLayer::setHost(QQuickItem *host)
{
    if (m_host == host)
        return;
    // Without this the old host's size changes would go on triggering layouts.
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    if (m_host) {
        connect(m_host, &QQuickItem::widthChanged, this, &MainLayer::layoutAll);
        connect(m_host, &QQuickItem::heightChanged, this, &MainLayer::layoutAll);
    }
    // Cards stored before there was a host get their parent and size here.
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (*it)
            place(it.key(), *it);
}

void MainLayer::setTablet(bool tablet)
{
    if (m_tablet == tablet)
        return;
    m_tablet = tablet;
    layoutAll();
}

void MainLayer::setScale(double scale)
{
    if (scale <= 0 || qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    layoutAll();
}

QQuickItem *MainLayer::card(const QString &member)
{
    if (QQuickItem *c = existing(member))
        return c;
    const QUrl look = CardRegistry::instance().find(member);
    if (look.isEmpty())
        return nullptr;
    QQuickItem *c = make(member, look);
    if (!c)
        return nullptr;
    setCard(member, c);
    return c;
}

QQuickItem *MainLayer::make(const QString &member, const QUrl &look)
{
    // The factory comes first, so cards can be made without a host or a QML context.
    if (m_factory)
        return m_factory(member, look);
    QQmlContext *context = m_host ? qmlContext(m_host) : nullptr;
    if (!context)
        return nullptr;
    QQmlComponent component(context->engine(), look);
    // Every card starts hidden.
    QObject *object = component.createWithInitialProperties({{QStringLiteral("visible"), false}}, context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(
            lcNavigation, "card %s could not be made: %s", qPrintable(member), qPrintable(component.errorString()));
        // A root object that is not an item would leak here; deleting null is harmless when
        // creation itself failed.
        delete object;
        return nullptr;
    }
    return item;
}

void MainLayer::setCard(const QString &member, QQuickItem *card)
{
    if (!card)
        return;
    // Names outside the stacking order are numbered as they first arrive and keep that number when
    // their card is replaced.
    if (!CardRegistry::stackingOrder().contains(member) && !m_extraOrder.contains(member))
        m_extraOrder.insert(member, int(m_extraOrder.size()));
    m_cards.insert(member, card);
    // card() is callable from QML, and without this the engine could garbage-collect an item that
    // has no parent.
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    connect(card, &QQuickItem::visibleChanged, this, &MainLayer::foregroundChanged, Qt::UniqueConnection);
    place(member, card);
    emit cardAdded(member, card);
    emit foregroundChanged();
}

void MainLayer::place(const QString &member, QQuickItem *card)
{
    card->setZ(zOf(member));
    if (m_host) {
        // The parent item decides where the card is drawn, the QObject parent who deletes it; a
        // card that already has an owner keeps it.
        card->setParentItem(m_host);
        if (!card->parent())
            card->setParent(m_host);
    }
    layout(member, card);
}

double MainLayer::zOf(const QString &member) const
{
    if (outsideLayer(member))
        return 500;
    const int index = int(CardRegistry::stackingOrder().indexOf(member));
    if (index >= 0)
        return 1 + index;
    // With 14 names in the stacking order, those cards get z 1 to 14 and the first extra one gets
    // 15.
    return 1 + CardRegistry::stackingOrder().size() + m_extraOrder.value(member);
}

void MainLayer::layoutAll()
{
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (*it)
            layout(it.key(), *it);
}

void MainLayer::layout(const QString &member, QQuickItem *card)
{
    if (!m_host)
        return;
    const double w = m_host->width();
    const double h = m_host->height();
    // Example for a tablet at scale 0.5 with a 1280 by 800 host: the sidebar starts at y 50 and is
    // 350 wide and 750 high, while another card is 500 wide at x 390. The lower bound of 0 avoids
    // a negative height on a very short host.
    if (m_tablet && member == QLatin1String("locationsListCard")) {
        card->setPosition({0, SidebarTop * m_scale});
        card->setSize({std::min(w, SidebarWidth * m_scale), std::max(0.0, h - SidebarTop * m_scale)});
    } else if (m_tablet && !keepsPhoneLayout(member)) {
        const double cw = std::min(w, TabletCardMaxWidth * m_scale);
        card->setPosition({(w - cw) / 2, 0});
        card->setSize({cw, h});
    } else {
        card->setPosition({0, 0});
        card->setSize({w, h});
    }
}

bool MainLayer::isCardVisible(const QString &member) const
{
    const QQuickItem *c = existing(member);
    return c && c->isVisible();
}

QQuickItem *MainLayer::showCard(const QString &member)
{
    QQuickItem *c = card(member);
    if (c)
        c->setVisible(true);
    return c;
}

void MainLayer::hideCard(const QString &member)
{
    // Uses existing(), so hiding a card that was not made yet does not create it.
    if (QQuickItem *c = existing(member))
        c->setVisible(false);
}

QQuickItem *MainLayer::foregroundElement() const
{
    QQuickItem *top = nullptr;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        QQuickItem *c = it->data();
        // isVisible() is also false under a hidden parent, and window() is null until the card is
        // in a scene.
        if (!c || !c->isVisible() || !c->window() || outsideLayer(it.key()))
            continue;
        if (!top || c->z() > top->z())
            top = c;
    }
    return top;
}

QString MainLayer::foregroundMember() const
{
    return memberOf(foregroundElement());
}

QString MainLayer::memberOf(const QQuickItem *card) const
{
    // Without this check null would match the entry of a destroyed card and return its name.
    if (!card)
        return {};
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (it->data() == card)
            return it.key();
    return {};
}

} // namespace ledgerwick

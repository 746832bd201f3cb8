/*
 * Shows the child that the price-book browser's status and data call for, and fills the card's
 * areas with that child's content. The browser's "change" runs onChange, which maps it to a state
 * name; a new state goes to enterState, which checks the right, swaps the children and refills the
 * areas. Children are kept between showings, but are wired to the context on showing and unwired
 * on hiding. A refused right resets the browser, which runs the same path again inside the first
 * call.
 */
#include "PricebookCard.h"

#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/components/pricebook/ItemSetupStationlevel.h"
#include "app/controller/permissions/vesk/components/pricebook/PriceBookmanager.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/navigation/CardRegistry.h"
#include "app/valueObjects/AbstractPricebookItemVO.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>

LW_REGISTER_CARD(pricebookItemCard, PricebookCard)

namespace ledgerwick {

PricebookCard::PricebookCard(QQuickItem *parent)
    : Card(parent),
      m_defaultNavigation([this] { fillAreas(m_shown); }),
      m_priceBookManager(new PriceBookmanager(this)),
      m_itemSetup(new ItemSetupStationlevel(this))
{
    setEnableFog(true);
    setSwipeable(true);
}

PricebookCard::~PricebookCard()
{
    disconnect(m_change);
}

void PricebookCard::componentComplete()
{
    Card::componentComplete();
    // Shown on its own (a screenshot page, a test), the card wires itself.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void PricebookCard::wired(platform::Context &context)
{
    m_context = &context;
    if (!m_browser)
        setBrowser(context.get<PricebookBrowseController>());
}

void PricebookCard::unwired(platform::Context &)
{
    disconnect(m_change);
}

// Cuts the old connection first, so one browser at a time drives the card. onChange is then called
// by hand, because a browser that is already browsing sends no "change" for it; null ends in
// "idle".
void PricebookCard::setBrowser(PricebookBrowseController *browser)
{
    disconnect(m_change);
    m_browser = browser;
    if (browser)
        m_change = connect(browser, &PricebookBrowseController::change, this, &PricebookCard::onChange);
    onChange();
}

// childFor reads the component when it makes the list: one set later neither replaces a list
// already made nor fills a "list" state already entered.
void PricebookCard::setListComponent(QQmlComponent *c)
{
    if (c == m_listComponent)
        return;
    m_listComponent = c;
    emit componentsChanged();
}

void PricebookCard::setItemCardComponent(QQmlComponent *c)
{
    if (c == m_itemCardComponent)
        return;
    m_itemCardComponent = c;
    emit componentsChanged();
}

void PricebookCard::setChildHolder(QQuickItem *holder)
{
    if (holder == m_holder)
        return;
    m_holder = holder;
    if (m_shown)
        m_shown->setParentItem(holder);
    emit childHolderChanged();
}

QString PricebookCard::stateFor(const QString &status, const QVariant &data)
{
    const bool isText = data.metaType().id() == QMetaType::QString;
    if (status == PricebookBrowseController::BROWSING) {
        // No data, a null object pointer and empty text all mean the list without a search, so
        // they are tested before the cast to an item.
        if (!data.isValid() || data.isNull() || (isText && data.toString().isEmpty()))
            return LIST;
        if (qobject_cast<AbstractPricebookItemVO *>(data.value<QObject *>()))
            return ITEM_CARD;
        if (isText)
            return LIST;
        return IDLE;
    }
    // Here text is required, though it may be empty: a variant holding "" gives "list", one
    // holding nothing gives "idle".
    if (status == PricebookBrowseController::PROVIDING_SELECTION && isText)
        return LIST;
    return IDLE;
}

void PricebookCard::onChange()
{
    const QString state = m_browser ? stateFor(m_browser->getStatus(), m_browser->getData()) : IDLE;
    // A change to the state it already has checks nothing and changes nothing.
    if (state == m_state)
        return;
    enterState(state);
}

void PricebookCard::enterState(const QString &state)
{
    // Stored before any call out, because onChange compares with it when the reset below raises
    // "change".
    m_state = state;
    emit currentStateChanged();
    // Rights first, so no child is made for a state the user may not see; the reset re-enters
    // through "change" and leaves "idle" in force.
    const bool denied = (state == LIST && !UMController::getAction(m_priceBookManager))
        || (state == ITEM_CARD && !UMController::getAction(m_itemSetup));
    if (denied && m_browser) {
        m_browser->reset();
        // The nested call has already settled the display for its own state; going on would show
        // the refused child over it.
        if (m_state != state)
            return;
    }
    QQuickItem *child = childFor(state);
    if (m_shown && m_shown != child)
        hideChild(m_shown);
    if (child && child != m_shown)
        showChild(child);
    fillAreas(m_shown);
}

// Returns the kept child or makes it. Null comes back for "idle", for an unset component and for
// one that makes no item; the slot then stays empty, so the next entry into the state tries again.
QQuickItem *PricebookCard::childFor(const QString &state)
{
    QPointer<QQuickItem> *slot = state == LIST ? &m_list : state == ITEM_CARD ? &m_itemCard : nullptr;
    if (!slot)
        return nullptr;
    if (!*slot) {
        QQmlComponent *c = state == LIST ? m_listComponent.data() : m_itemCardComponent.data();
        if (!c)
            return nullptr;
        QQmlContext *ctx = qmlContext(this) ? qmlContext(this) : c->creationContext();
        QObject *made = c->create(ctx);
        auto *item = qobject_cast<QQuickItem *>(made);
        if (!item) {
            delete made;
            qWarning("PricebookCard: the %s component made no item", qPrintable(state));
            return nullptr;
        }
        // This is ownership, not display: the child outlives hideChild's setParentItem(nullptr)
        // and is deleted with the card.
        item->setParent(this);
        item->setObjectName(state == LIST ? QStringLiteral("pricebookItemsList") : QStringLiteral("itemCard"));
        *slot = item;
        emit childrenMade();
    }
    return *slot;
}

void PricebookCard::showChild(QQuickItem *child)
{
    m_shown = child;
    child->setParentItem(m_holder ? m_holder.data() : this);
    child->setVisible(true);
    // Wired each time it is added: its init hook applies the browser's state at once.
    if (m_context && !m_context->isWired(child))
        m_context->wire(child);
}

void PricebookCard::hideChild(QQuickItem *child)
{
    // Unwire before leaving the display: that takes the focus from the search field, and the list
    // recognises this false search by its cut browser connection.
    if (m_context && m_context->isWired(child))
        m_context->unwire(child);
    child->setParentItem(nullptr);
    child->setVisible(false);
    if (m_shown == child)
        m_shown = nullptr;
}

void PricebookCard::fillAreas(QQuickItem *child)
{
    // No child, or a child without the named list property, gives an empty list, which clears what
    // the previous child had put in that area.
    const auto itemsOf = [child](const char *name) {
        QList<QQuickItem *> out;
        if (!child)
            return out;
        QQmlListReference ref(child, name);
        if (!ref.isValid())
            return out;
        for (qsizetype i = 0; i < ref.count(); ++i)
            if (auto *item = qobject_cast<QQuickItem *>(ref.at(i)))
                out.append(item);
        return out;
    };
    QList<QQuickItem *> navigation = m_defaultNavigation.items();
    navigation += itemsOf("topNavigationAreaContent");
    topActionArea().set(itemsOf("topActionAreaContent"));
    topNavigationArea().set(navigation);
    bottomActionArea().set(itemsOf("bottomAreaContent"));
}

void PricebookCard::closeButton_clickHandler()
{
    // The list's own close clears its rows before the reset, so the next opening searches anew.
    if (m_shown && m_shown == m_list && m_shown->metaObject()->indexOfMethod("closeButton_clickHandler()") >= 0) {
        // The list's handler resets the browser itself, hence the return; the reset below serves
        // the item card and a list without such a method.
        QMetaObject::invokeMethod(m_shown, "closeButton_clickHandler", Qt::DirectConnection);
        return;
    }
    if (m_browser)
        m_browser->reset();
}

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "platform/context/Context.h"

#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace ledgerwick {

class IPermissionModel;
class PricebookBrowseController;

/**
 * The price-book card: by the browser's status and data it shows nothing ("idle"), the item search
 * list ("list") or an item card ("itemCard"). Each child is made from its component the first time
 * its state is entered and kept; it is on the display, wired, only while its state shows, and its
 * three areas (`topActionAreaContent`, `topNavigationAreaContent`, `bottomAreaContent`) fill the
 * card's. Entering "list" needs `PriceBookmanager`, entering "itemCard" `ItemSetupStationlevel`;
 * without it the browser is reset. The close button resets the browser; a swipe only hides the card.
 */
class PricebookCard : public Card, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    /** Makes the "list" child (the item search list). */
    Q_PROPERTY(QQmlComponent *listComponent READ listComponent WRITE setListComponent NOTIFY componentsChanged)
    /** Makes the "itemCard" child (the item card). */
    Q_PROPERTY(
        QQmlComponent *itemCardComponent READ itemCardComponent WRITE setItemCardComponent NOTIFY componentsChanged)
    /** Where the children go. */
    Q_PROPERTY(QQuickItem *childHolder READ childHolder WRITE setChildHolder NOTIFY childHolderChanged)
    /** The card's own navigation-area content (the close button), shown in every state. */
    Q_PROPERTY(QQmlListProperty<QQuickItem> defaultTopNavigationAreaContent READ defaultTopNavigationAreaContent NOTIFY
            currentStateChanged)
    Q_PROPERTY(QQuickItem *pricebookItemsList READ pricebookItemsList NOTIFY childrenMade)
    Q_PROPERTY(QQuickItem *itemCard READ itemCard NOTIFY childrenMade)
public:
    static inline const QString IDLE = QStringLiteral("idle");
    static inline const QString LIST = QStringLiteral("list");
    static inline const QString ITEM_CARD = QStringLiteral("itemCard");

    explicit PricebookCard(QQuickItem *parent = nullptr);
    ~PricebookCard() override;

    QString currentState() const { return m_state; }
    QQmlComponent *listComponent() const { return m_listComponent; }
    void setListComponent(QQmlComponent *c);
    QQmlComponent *itemCardComponent() const { return m_itemCardComponent; }
    void setItemCardComponent(QQmlComponent *c);
    QQuickItem *childHolder() const { return m_holder; }
    void setChildHolder(QQuickItem *holder);
    QQmlListProperty<QQuickItem> defaultTopNavigationAreaContent() { return m_defaultNavigation.property(this); }
    QQuickItem *pricebookItemsList() const { return m_list; }
    QQuickItem *itemCard() const { return m_itemCard; }

    /** The state for a browser status and data. */
    static QString stateFor(const QString &status, const QVariant &data);
    /** The close button: the browser is reset. */
    Q_INVOKABLE void closeButton_clickHandler();
    /** The browser it follows; the context's one when wired. */
    void setBrowser(PricebookBrowseController *browser);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

signals:
    void currentStateChanged();
    void componentsChanged();
    void childHolderChanged();
    void childrenMade();

protected:
    void componentComplete() override;

private:
    void onChange();
    void enterState(const QString &state);
    QQuickItem *childFor(const QString &state);
    void showChild(QQuickItem *child);
    void hideChild(QQuickItem *child);
    void fillAreas(QQuickItem *child);

    QPointer<PricebookBrowseController> m_browser;
    QPointer<platform::Context> m_context;
    QMetaObject::Connection m_change;
    QString m_state = IDLE;
    QPointer<QQmlComponent> m_listComponent;
    QPointer<QQmlComponent> m_itemCardComponent;
    QPointer<QQuickItem> m_holder;
    QPointer<QQuickItem> m_list;
    QPointer<QQuickItem> m_itemCard;
    QPointer<QQuickItem> m_shown;
    ItemList m_defaultNavigation;
    IPermissionModel *m_priceBookManager;
    IPermissionModel *m_itemSetup;
};

} // namespace ledgerwick

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ledgerwick {

/**
 * The main layer as a model: the navigator at the bottom and Main's overlay cards above it in
 * CardRegistry::stackingOrder(). Cards are made from their registered looks the first time they are
 * asked for and start hidden; the foreground element is the topmost card that is on the stage and
 * visible, else the navigator. It also lays the cards out for the form factor.
 */
class MainLayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shell's main layer")
    /** The foreground card's member name, "" when the navigator (or nothing) is in front. */
    Q_PROPERTY(QString foregroundMember READ foregroundMember NOTIFY foregroundChanged)
public:
    using Factory = std::function<QQuickItem *(const QString &member, const QUrl &look)>;
    /** Tablet layout, in authored pixels. */
    static constexpr double TabletCardMaxWidth = 1000;
    static constexpr double SidebarWidth = 700;
    static constexpr double SidebarTop = 100;

    explicit MainLayer(QObject *parent = nullptr);

    /** The item the cards go into (they fill it); its QML context makes them. */
    void setHost(QQuickItem *host);
    QQuickItem *host() const { return m_host; }
    /** Makes cards instead of the QML engine (tests). */
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    void setTablet(bool tablet);
    bool tablet() const { return m_tablet; }
    /** Item pixels per authored pixel. */
    void setScale(double scale);

    /** The card of `member`, made on first use when registered; null (logged once) otherwise. */
    Q_INVOKABLE QQuickItem *card(const QString &member);
    /** The card if it exists, without making it. */
    Q_INVOKABLE QQuickItem *existing(const QString &member) const { return m_cards.value(member).data(); }
    /** Puts a card made elsewhere at the member's place (tests' fixture cards). */
    void setCard(const QString &member, QQuickItem *card);
    /** Whether the member's card exists and its `visible` flag is set. */
    Q_INVOKABLE bool isCardVisible(const QString &member) const;
    /** Makes the card (when it can) and shows it; null when no card of that name can be made. */
    QQuickItem *showCard(const QString &member);
    /** Hides the card at once, when it exists. */
    void hideCard(const QString &member);

    /** The topmost visible card on the stage, null when none: then the navigator is in front. */
    QQuickItem *foregroundElement() const;
    QString foregroundMember() const;
    QString memberOf(const QQuickItem *card) const;
    QStringList members() const { return m_cards.keys(); }

signals:
    void cardAdded(const QString &member, QQuickItem *card);
    void foregroundChanged();

private:
    QQuickItem *make(const QString &member, const QUrl &look);
    void place(const QString &member, QQuickItem *card);
    void layout(const QString &member, QQuickItem *card);
    void layoutAll();
    double zOf(const QString &member) const;

    QPointer<QQuickItem> m_host;
    Factory m_factory;
    QHash<QString, QPointer<QQuickItem>> m_cards;
    QHash<QString, int> m_extraOrder;
    bool m_tablet = false;
    double m_scale = 1;
};

} // namespace ledgerwick

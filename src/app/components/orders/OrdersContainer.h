#pragma once

#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}

namespace ledgerwick {

class Model;

/**
 * The recent fuel loads of the selected location: the last orders and invoices merged in time
 * order, one page each. Two seconds after a reply the pager turns to the earliest projected load.
 * Its look (OrdersContainer.qml) holds the pager and reads `orders`.
 */
class OrdersContainer : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** The loads (`FuelOrderVO`), earliest first; a new list each time. */
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)
    /** The status of the load on the current page. */
    Q_PROPERTY(QString selectedOrderStatus READ selectedOrderStatus NOTIFY selectedIndexChanged)
    /** The page shown; the look binds its pager to it both ways. */
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    /** True while the first fetch runs and nothing shows yet. */
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static inline const QString Group = QStringLiteral("GasolineOrdersRecent");
    static inline const QString Path = QStringLiteral("/rest/i49.php");
    static constexpr double TurnSeconds = 2.0;

    explicit OrdersContainer(QQuickItem *parent = nullptr);
    ~OrdersContainer() override;

    void setService(brenlo::IService *service) { m_service = service; }
    void setModel(Model *model);

    QVariantList orders() const { return m_orders; }
    QString selectedOrderStatus() const;
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool busy() const { return m_busy; }

    /** Fetches the loads of the selected location. */
    Q_INVOKABLE void init();
    Q_INVOKABLE void getOrders() { init(); }
    /** Product id → name (null: empty); names the held loads and publishes them again. */
    Q_INVOKABLE void setProductsNames(const QVariant &names);
    Q_INVOKABLE static QString getOrderStatusIcon(const QString &status);
    /** A product's volume on its page: `number0` of the app's formatters ("" reads 0, no number blank). */
    Q_INVOKABLE static QString volumeLabel(const QString &volume);

    /**
     * The loads of a reply, earliest first, parented to `parent`; empty with `badDate` set to the
     * text of the first date that does not read (nothing of the reply is then kept).
     */
    static QVariantList readLoads(const QCborValue &reply, const QCborMap &names, QObject *parent, QString *badDate);

signals:
    void ordersChanged();
    void selectedIndexChanged();
    void busyChanged();
    /** The pager should turn to this page with its own animation. */
    void turnRequested(int index);

protected:
    void componentComplete() override;
    void wired(platform::Context &context) override;

private:
    void apply(const QCborValue &reply, int serial);
    void applyNames();
    void setBusy(bool busy);

    brenlo::IService *m_service = nullptr;
    QPointer<Model> m_model;
    QVariantList m_orders;
    QCborMap m_names;
    int m_selectedIndex = 0;
    int m_serial = 0;
    bool m_busy = false;
    platform::FrameTicker::Handle m_turn = 0;
};

} // namespace ledgerwick

#pragma once

#include "app/controller/fuel/FuelInventoryReply.h"
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One fuel product of the entry view: a header that opens and closes it and, while open, a heading
 * row and one tank row per tank, in the reply's order. It re-raises its rows' change events.
 */
class FuelInventoryDataGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The product as the header shows it: name, inventoryDateString, inventoryRunOutDateString. */
    Q_PROPERTY(QVariantMap productData READ productData NOTIFY productChanged)
    Q_PROPERTY(QObject *reply READ reply NOTIFY productChanged)
    Q_PROPERTY(int productIndex READ productIndex NOTIFY productChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    /** The tanks whose rows show: none while closed. */
    Q_PROPERTY(QStringList shownTanks READ shownTanks NOTIFY openChanged)
    Q_PROPERTY(bool headingVisible READ headingVisible NOTIFY openChanged)
public:
    explicit FuelInventoryDataGroup(QQuickItem *parent = nullptr);

    QVariantMap productData() const { return m_data; }
    QObject *reply() const;
    int productIndex() const { return m_product; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool isOpen() const { return m_open; }
    QStringList shownTanks() const { return m_open ? m_tanks : QStringList(); }
    bool headingVisible() const { return m_open && !m_tanks.isEmpty(); }

    /** Product `index` of the held reply (not owned). */
    Q_INVOKABLE void setProduct(QObject *reply, int index);
    /** A tap on the header: closes the open panel, opens a closed one. */
    Q_INVOKABLE void toggle();
    /** A tank row raised its change event. */
    Q_INVOKABLE void tankChanged() { emit change(); }

signals:
    void productChanged();
    void editableChanged();
    void openChanged();
    void change();

private:
    QPointer<FuelInventoryReply> m_reply;
    int m_product = -1;
    QVariantMap m_data;
    QStringList m_tanks;
    bool m_editable = false;
    bool m_open = false;
};

} // namespace ledgerwick

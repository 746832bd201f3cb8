#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class CycleCountCard;
class CycleCountItem;
class LocationInventoryModel;

/**
 * One entry of the count ticket: the item's picture and name, the count field with its picker
 * control, the remove and show-item buttons and the entry-number check box. Its actions go to
 * the card as bubbling "itemAction" events; while an upload carries the entry, the count field,
 * the picker control and the remove button take no input.
 */
class CycleCountItemListRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    /** The card (its ticket is the row's model). */
    Q_PROPERTY(ledgerwick::CycleCountCard *card READ card WRITE setCard NOTIFY rowChanged)
    Q_PROPERTY(ledgerwick::CycleCountItem *entry READ entry NOTIFY rowChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY entryChanged)
    /** The count as the field shows it (a whole number without decimals). */
    Q_PROPERTY(QString countText READ countText NOTIFY entryChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY entryChanged)
    Q_PROPERTY(int entryNumber READ entryNumber NOTIFY entryChanged)
    Q_PROPERTY(QString imageAddress READ imageAddress NOTIFY entryChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    /** The row's UPC is the ticket's selected one: its entry numbers show. */
    Q_PROPERTY(bool upcSelected READ upcSelected NOTIFY upcSelectedChanged)
public:
    explicit CycleCountItemListRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_row; }
    void setRowData(const QVariant &row);
    CycleCountCard *card() const { return m_card; }
    void setCard(CycleCountCard *card);
    CycleCountItem *entry() const { return m_entry; }
    QString nameText() const;
    QString countText() const;
    QString totalText() const;
    int entryNumber() const;
    QString imageAddress() const;
    bool locked() const;
    bool upcSelected() const;

    /** The buttons act when pressed down and keep the press from the row. */
    Q_INVOKABLE void removePressed();
    Q_INVOKABLE void showItemPressed();
    /** The picker control was clicked. */
    Q_INVOKABLE void changeCountClicked();
    /** The user edited the count field. */
    Q_INVOKABLE void countEdited(const QString &text);
    Q_INVOKABLE void entryNumberToggled(bool checked);

    static QString countToText(double count);

signals:
    void rowChanged();
    void entryChanged();
    void lockedChanged();
    void upcSelectedChanged();

private:
    void follow();
    void raise(const QString &action);
    LocationInventoryModel *model() const;

    QVariant m_row;
    QPointer<CycleCountCard> m_card;
    QPointer<CycleCountItem> m_entry;
    QPointer<LocationInventoryModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ledgerwick

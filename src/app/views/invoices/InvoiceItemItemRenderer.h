#pragma once

#include "app/controller/invoice/InvoiceItemModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * An invoice line in the invoice card: UPC, name, cases and unit cost, with an edit and a remove
 * button. The buttons act on the press and keep it from the list, so the line is not selected and
 * the press is not also a tap on the row.
 */
class InvoiceItemItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(bool allowDelete READ allowDelete WRITE setAllowDelete NOTIFY allowDeleteChanged)
    Q_PROPERTY(QString upcText READ upcText NOTIFY textsChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY textsChanged)
    Q_PROPERTY(QString qtyText READ qtyText NOTIFY textsChanged)
    Q_PROPERTY(QString costText READ costText NOTIFY textsChanged)
public:
    static inline const QString EDIT_ITEM = QStringLiteral("editItem");
    static inline const QString REMOVE_ITEM = QStringLiteral("removeItem");

    explicit InvoiceItemItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    bool allowDelete() const { return m_allowDelete; }
    void setAllowDelete(bool allow);
    InvoiceItemModel *line() const { return m_line; }

    QString upcText() const { return m_upc; }
    QString nameText() const { return m_name; }
    QString qtyText() const { return m_qty; }
    QString costText() const { return m_cost; }

    /** The edit button's press: "editItem" with the row's line. */
    Q_INVOKABLE void pressEdit();
    /** The remove button's press: "removeItem" when deleting is allowed, else nothing. */
    Q_INVOKABLE void pressRemove();

signals:
    void rowDataChanged();
    void allowDeleteChanged();
    void textsChanged();

private:
    void update();

    QVariant m_data;
    QPointer<InvoiceItemModel> m_line;
    QMetaObject::Connection m_follow;
    bool m_allowDelete = false;
    QString m_upc, m_name, m_qty, m_cost;
};

} // namespace ledgerwick

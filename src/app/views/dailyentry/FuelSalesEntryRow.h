#pragma once

#include "FuelSalesDataEntryView.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The base of the fuel sales rows: one product's labels and six fields, shown from its row of
 * the view's model; a field's committed text goes to the view as an edit of that row.
 */
class FuelSalesEntryRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the fuel sales rows")
    Q_PROPERTY(ledgerwick::FuelSalesDataEntryView *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
public:
    FuelSalesDataEntryView *view() const { return m_view; }
    void setView(FuelSalesDataEntryView *view);
    int row() const { return m_row; }
    void setRow(int row);

    /** The order of the fields: volume, retail, amount, second volume, second amount, adjustment. */
    Q_INVOKABLE void commit(int field, const QString &text);

signals:
    void viewChanged();
    void rowChanged();

protected:
    explicit FuelSalesEntryRow(QQuickItem *parent) : QQuickItem(parent) { }

private:
    QPointer<FuelSalesDataEntryView> m_view;
    int m_row = -1;
};

} // namespace ledgerwick

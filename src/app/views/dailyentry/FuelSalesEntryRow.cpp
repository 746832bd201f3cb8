/*
 * Passes the text committed in a row's field to the view as an edit of this row, and does nothing
 * once the view is gone.
 */
#include "FuelSalesEntryRow.h"

#include "FuelSalesDataEntryView.h"

namespace ledgerwick {

void FuelSalesEntryRow::setView(FuelSalesDataEntryView *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void FuelSalesEntryRow::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit rowChanged();
}

void FuelSalesEntryRow::commit(int field, const QString &text)
{
    if (m_view)
        m_view->commit(m_row, field, text);
}

} // namespace ledgerwick

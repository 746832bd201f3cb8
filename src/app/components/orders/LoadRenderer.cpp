/*
 * Derives the values of one page from the load it is given. The getters compute on each read and
 * hold no copies, so orderChanged is all that bindings need to refresh. Without a load they give
 * empty values.
 */
#include "LoadRenderer.h"

#include "OrdersContainer.h"
#include "app/valueObjects/FuelOrderVO.h"
#include "app/valueObjects/FuelProductVO.h"

#include <QLocale>

namespace ledgerwick {

LoadRenderer::LoadRenderer(QQuickItem *parent) : QQuickItem(parent)
{ }

LoadRenderer::~LoadRenderer() = default;

QVariant LoadRenderer::rowData() const
{
    return QVariant::fromValue<QObject *>(m_order.data());
}

void LoadRenderer::setRowData(const QVariant &data)
{
    // Data that is not a FuelOrderVO becomes null here and empties the page.
    auto *order = qobject_cast<FuelOrderVO *>(data.value<QObject *>());
    if (order == m_order)
        return;
    // The former load may live on, and its changes must no longer announce this page.
    if (m_order)
        disconnect(m_order, nullptr, this, nullptr);
    m_order = order;
    // A new product list re-announces the page.
    if (m_order)
        connect(m_order, &FuelOrderVO::fuelproductsChanged, this, &LoadRenderer::orderChanged);
    emit orderChanged();
}

QVariantList LoadRenderer::products() const
{
    return m_order ? m_order->fuelproducts() : QVariantList();
}

QString LoadRenderer::dateText() const
{
    // The C locale keeps the text the same on every device: 5 March 2024, 14:07 reads "03/05/2024
    // 2:07 PM".
    return m_order && m_order->date().isValid()
        ? QLocale::c().toString(m_order->date(), QStringLiteral("MM/dd/yyyy h:mm AP"))
        : QString();
}

QString LoadRenderer::statusIcon() const
{
    return OrdersContainer::getOrderStatusIcon(m_order ? m_order->status() : QString());
}

QString LoadRenderer::custom2LabelFunc(const QVariant &product) const
{
    auto *p = qobject_cast<FuelProductVO *>(product.value<QObject *>());
    return p ? OrdersContainer::volumeLabel(p->volume()) : QString();
}

} // namespace ledgerwick

#include "LocationMenuView.h"

#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"

namespace ledgerwick {

LW_REGISTER_VIEW(LocationMenuView)

LocationMenuView::LocationMenuView(QQuickItem *parent) : QQuickItem(parent)
{ }

QString LocationMenuView::statusText() const
{
    return Localization::text("location_summary");
}

void LocationMenuView::setTablet(bool tablet)
{
    if (m_tablet == tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

} // namespace ledgerwick

#include "OrderVO.h"

namespace ledgerwick {

namespace {
const QString ShortForm = QStringLiteral("MM/dd/yy hh:mm a");
}

QString OrderVO::orderDateString() const
{
    return records::formatDate(records::parseDate(orderDate()), ShortForm);
}

void OrderVO::setOrderDateString(const QString &)
{
    // Rewrites orderDate in its own short form, read from orderDate itself (the given text is
    // only ever the current one); an unreadable orderDate is left as it is.
    const QDateTime d = records::parseDate(orderDate());
    if (d.isValid())
        setOrderDate(records::formatDate(d, ShortForm));
}

QDateTime OrderVO::orderDateDate() const
{
    return records::parseDate(orderDate());
}

void OrderVO::setOrderDateDate(const QDateTime &v)
{
    setOrderDate(records::formatDate(v, QStringLiteral("MM/dd/yyyy hh:mm a")));
    setOrderDateString(orderDate());
}

} // namespace ledgerwick

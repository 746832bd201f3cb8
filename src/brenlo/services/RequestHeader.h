#pragma once

#include <QList>
#include <QString>

namespace brenlo {

/** One HTTP header: a name and a value. */
struct RequestHeader
{
    QString name;
    QString value;

    bool operator==(const RequestHeader &other) const = default;
};

using RequestHeaders = QList<RequestHeader>;

} // namespace brenlo

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The product ids an account may have enabled. */
namespace AccountProducts {
Q_NAMESPACE
QML_ELEMENT

enum Product {
    /** The back-office product itself. */
    VESK = 1,
    /** The ordering product. */
    BRENLO = 10,
    /** The loss-prevention product. */
    KRV = 11,
};
Q_ENUM_NS(Product)

} // namespace AccountProducts

} // namespace ledgerwick

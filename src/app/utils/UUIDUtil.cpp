#include "UUIDUtil.h"

#include "SprintfUtil.h"

#include <QRandomGenerator>

namespace ledgerwick {

QString UUIDUtil::generate()
{
    auto *rng = QRandomGenerator::global();
    QVariantList groups;
    for (int i = 0; i < 8; ++i)
        groups << int(rng->generateDouble() * 65535); // 0 to 65534: a group never reads FFFF
    return SprintfUtil().sprintf(QStringLiteral("%04X%04X-%04X-%04X-%04X-%04X%04X%04X"), groups);
}

} // namespace ledgerwick

#pragma once

#include "app/components/MultiFieldsItemRenderer.h"

namespace ledgerwick {

/** A VIP report row: the loads to buy as its label; gallons, VIP amount and allowance as its columns. */
class VIPReportViewInnerClass0 : public MultiFieldsItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName CONSTANT)
public:
    explicit VIPReportViewInnerClass0(QQuickItem *parent = nullptr);
    QString styleName() const { return QStringLiteral("multiFieldListItemRendererPhoneStyle"); }
};

} // namespace ledgerwick

#pragma once

#include "app/components/MultiFieldsItemRenderer.h"

namespace ledgerwick {

/** A price change: its date with the time under it; the retail price and the coloured change as its columns. */
class PriceHistoryReportViewInnerClass0 : public MultiFieldsItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName CONSTANT)
public:
    explicit PriceHistoryReportViewInnerClass0(QQuickItem *parent = nullptr);
    QString styleName() const { return QStringLiteral("multiFieldListItemRendererStyle"); }
    /** The row's label and the line under it. */
    Q_INVOKABLE static QString labelFor(const QVariant &row);
    Q_INVOKABLE static QString messageFor(const QVariant &row);
};

} // namespace ledgerwick

#pragma once

#include "ChartReportView.h"

namespace ledgerwick {

/** The gross profit margin per day, in percent; the reply comes newest first and is kept oldest first. */
class GPMDetailsView : public ChartReportView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GPMDetailsView(QQuickItem *parent = nullptr);

protected:
    Reader reader() const override;
    void draw(bool reply) override;
};

} // namespace ledgerwick

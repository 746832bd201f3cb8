#pragma once

#include "ChartReportView.h"

namespace ledgerwick {

/** The store sales per day; its forward button opens the item sales by tag. */
class StoreSalesDetailsView : public ChartReportView
{
    Q_OBJECT
    QML_ELEMENT
    /** Whether the user holds the right of the forward button (else it shows disabled). */
    Q_PROPERTY(bool forwardEnabled READ forwardEnabled NOTIFY forwardEnabledChanged)
public:
    explicit StoreSalesDetailsView(QQuickItem *parent = nullptr);

    bool forwardEnabled() const;
    /** The forward button: pushes the item sales by tag when the right is granted; true when it pushed. */
    Q_INVOKABLE bool openStoreSalesByTag();

    void wired(platform::Context &context) override;

signals:
    void forwardEnabledChanged();
    /** A view to push over this one: its class name and its look. */
    void pushRequested(const QString &viewName, const QUrl &look);

protected:
    void draw(bool reply) override;
};

} // namespace ledgerwick

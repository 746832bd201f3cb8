#pragma once

#include "ReportView.h"
#include "platform/collections/ListCollection.h"

namespace ledgerwick {

/** The inventory adjustment history: per row a date, its shift, counted and book inventory, and the shortage. */
class InventoryAdjustmentHistoryView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::ListCollection *rows READ rows CONSTANT)
public:
    explicit InventoryAdjustmentHistoryView(QQuickItem *parent = nullptr);

    platform::ListCollection *rows() const { return m_rows; }

    Q_INVOKABLE static QString inventoryLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString shortageLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString messageFunction(const QVariant &row);
    /** The widest a value header may be: the view's width less its right offset, the date header's right edge and 10.
     */
    Q_INVOKABLE double valueHeaderMaxWidth(double rightOffset, double dateHeaderRight) const;

signals:
    /** A frame after each load: the look places its headers again. */
    void placeHeaders();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void afterLoad() override;

private:
    void show(platform::ListCollection *list);

    platform::ListCollection *m_rows;
    QPointer<platform::ListCollection> m_report;
};

} // namespace ledgerwick

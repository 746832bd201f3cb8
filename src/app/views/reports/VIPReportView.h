#pragma once

#include "ReportView.h"
#include "platform/collections/ListCollection.h"

#include <QCborArray>

namespace ledgerwick {

/**
 * The VIP report as a list: per row the loads to buy, the gallons to buy, the VIP amount and the
 * allowance. The reply's five arrays are parallel columns; the rows made of them are the report.
 */
class VIPReportView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::ListCollection *rows READ rows CONSTANT)
    /** The widest the header over the label column may be, set a frame after each load. */
    Q_PROPERTY(double loadsLabelMaxWidth READ loadsLabelMaxWidth NOTIFY headersChanged)
public:
    explicit VIPReportView(QQuickItem *parent = nullptr);

    platform::ListCollection *rows() const { return m_rows; }
    double loadsLabelMaxWidth() const { return m_loadsLabelMaxWidth; }

    Q_INVOKABLE static QString gallonsLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString vipLabelFunction(const QVariant &row);
    Q_INVOKABLE static QString allowanceLabelFunction(const QVariant &row);

    /** The rows of a VIP reply's body; `complete` false when an array is missing or short. */
    static QCborArray readRows(const QCborValue &reply, bool *complete);

signals:
    void headersChanged();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void afterLoad() override;

private:
    void show(const QCborArray &rows);

    platform::ListCollection *m_rows;
    double m_loadsLabelMaxWidth = -1;
};

} // namespace ledgerwick

#pragma once

#include "PieReportView.h"

#include <QCborValue>

namespace ledgerwick {

/** Item sales by tag for one of eight intervals, picked in the action bar; on tablets beside the locations list. */
class StoreSalesByTagView : public PieReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::PieReportModel *chart READ chart CONSTANT)
    /** The eight interval entries, each {name}. */
    Q_PROPERTY(QVariantList intervalsArray READ intervalsArray CONSTANT)
    /** The chosen entry of the interval list; -1 for none. */
    Q_PROPERTY(int intervalIndex READ intervalIndex WRITE setIntervalIndex NOTIFY intervalChanged)
    Q_PROPERTY(QString intervalName READ intervalName NOTIFY intervalChanged)
    /** Whether the interval drop-down is open. */
    Q_PROPERTY(bool intervalsCalloutOpen READ intervalsCalloutOpen WRITE setIntervalsCalloutOpen NOTIFY
            intervalsCalloutOpenChanged)
    /** The rows of the chosen interval as the pie has them. */
    Q_PROPERTY(QVariantList currentProvider READ currentProvider NOTIFY currentProviderChanged)
public:
    /** Interval key of "Localisation" and reply member, in list order. */
    static const QList<std::pair<QString, QString>> &intervals();

    explicit StoreSalesByTagView(QQuickItem *parent = nullptr);

    PieReportModel *chart() const { return m_pie; }
    QVariantList intervalsArray() const;
    int intervalIndex() const { return m_intervalIndex; }
    /** The user picks an entry: the pie shows its interval. */
    void setIntervalIndex(int index);
    QString intervalName() const;
    bool intervalsCalloutOpen() const { return m_calloutOpen; }
    void setIntervalsCalloutOpen(bool open);
    QVariantList currentProvider() const { return m_current; }
    QCborValue storeSalesByTags() const { return m_report; }

    /** Draws the chosen interval: closes the drop-down, takes its rows largest first, builds the legend. */
    Q_INVOKABLE void intervalsList_changeHandler();

signals:
    void intervalChanged();
    void intervalsCalloutOpenChanged();
    void currentProviderChanged();

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void beforeLoad() override;
    QList<PieReportModel *> pies() const override { return {m_pie}; }

private:
    PieReportModel *m_pie;
    QCborValue m_report;
    QVariantList m_current;
    int m_intervalIndex = 0; // "mtd" when the view opens
    bool m_calloutOpen = false;
};

} // namespace ledgerwick

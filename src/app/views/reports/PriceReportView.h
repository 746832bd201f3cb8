#pragma once

#include "ReportView.h"

#include <QCborValue>
#include <QVariantList>

namespace ledgerwick {

/**
 * The fuel prices of the location for one grade the user picks: its retail price and cost with
 * the time of their last change, and one row per competitor with that grade's price.
 */
class PriceReportView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    /** The grade picker's rows: the location's retail records, each a map with its `name`. */
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    /** The chosen grade's name; setting it redraws. */
    Q_PROPERTY(QString currentProduct READ currentProduct WRITE setCurrentProduct NOTIFY currentProductChanged)
    Q_PROPERTY(QString retailLabel READ retailLabel NOTIFY textsChanged)
    Q_PROPERTY(QString costLabel READ costLabel NOTIFY textsChanged)
    /** When the retail price was set (the labels' names are the back office's). */
    Q_PROPERTY(QString costUpdateDateLabel READ costUpdateDateLabel NOTIFY textsChanged)
    Q_PROPERTY(QString costUpdateTimeLabel READ costUpdateTimeLabel NOTIFY textsChanged)
    /** When the cost was set. */
    Q_PROPERTY(QString retailUpdateDateLabel READ retailUpdateDateLabel NOTIFY textsChanged)
    Q_PROPERTY(QString retailUpdateTimeLabel READ retailUpdateTimeLabel NOTIFY textsChanged)
    /** The competitor entries of the report, in the reply's order (maps). */
    Q_PROPERTY(QVariantList competitors READ competitors NOTIFY competitorsChanged)
    Q_PROPERTY(bool forwardEnabled READ forwardEnabled NOTIFY forwardEnabledChanged)
public:
    explicit PriceReportView(QQuickItem *parent = nullptr);

    QVariantList items() const { return m_items; }
    QString currentProduct() const { return m_product; }
    void setCurrentProduct(const QString &name);
    QString retailLabel() const { return m_retail; }
    QString costLabel() const { return m_cost; }
    QString costUpdateDateLabel() const { return m_retailDate; }
    QString costUpdateTimeLabel() const { return m_retailTime; }
    QString retailUpdateDateLabel() const { return m_costDate; }
    QString retailUpdateTimeLabel() const { return m_costTime; }
    QVariantList competitors() const { return m_competitors; }
    QCborValue priceReport() const { return m_report; }

    /** Redraws the chosen grade's prices and the competitor rows from the report held. */
    Q_INVOKABLE void redraw();

    bool forwardEnabled() const;
    /** The history button: pushes the price history when the right is granted; true when it pushed. */
    Q_INVOKABLE bool openPriceHistory();
    void wired(platform::Context &context) override;

    /** The records of `retails` (or `costs`) in `location`; empty when missing. */
    static QCborArray locationArray(const QCborValue &report, const char *name);
    static QString dateFormatter() { return QStringLiteral("MM/dd/yyyy"); }
    static QString timeFormatter() { return QStringLiteral("h:mm a"); }

signals:
    void itemsChanged();
    void currentProductChanged();
    void textsChanged();
    void competitorsChanged();
    void forwardEnabledChanged();
    void pushRequested(const QString &viewName, const QUrl &look);

protected:
    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void beforeLoad() override;

private:
    void take(const QCborValue &report);

    QCborValue m_report;
    QVariantList m_items;
    QString m_product;
    QString m_retail, m_cost, m_retailDate, m_retailTime, m_costDate, m_costTime;
    QVariantList m_competitors;
};

} // namespace ledgerwick

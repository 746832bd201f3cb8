#pragma once

#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One competitor of the price report: its name, address, and the chosen grade's price with its date and time. */
class CompetitorPriceListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap competitor READ competitor WRITE setCompetitor NOTIFY competitorChanged)
    Q_PROPERTY(QString currentProduct READ currentProduct WRITE setCurrentProduct NOTIFY currentProductChanged)
    Q_PROPERTY(QString competitorNameLabel READ competitorNameLabel NOTIFY textsChanged)
    Q_PROPERTY(QString addressLabel READ addressLabel NOTIFY textsChanged)
    Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY textsChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY textsChanged)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY textsChanged)
public:
    struct Texts
    {
        QString name, address, price, date, time;
    };

    explicit CompetitorPriceListItemRenderer(QQuickItem *parent = nullptr);

    QVariantMap competitor() const { return m_competitor; }
    void setCompetitor(const QVariantMap &v);
    QString currentProduct() const { return m_product; }
    void setCurrentProduct(const QString &v);
    QString competitorNameLabel() const { return m_texts.name; }
    QString addressLabel() const { return m_texts.address; }
    QString priceLabel() const { return m_texts.price; }
    QString dateLabel() const { return m_texts.date; }
    QString timeLabel() const { return m_texts.time; }

    /** Builds the texts from the competitor and the grade. */
    Q_INVOKABLE void populate();

    /**
     * A competitor's texts for a grade: the price of its first entry of that grade above 0, with
     * that entry's date and time; with none above 0, the first entry's date and time and no price.
     */
    static Texts texts(const QVariantMap &competitor, const QString &product);
    static QString dateFormatter() { return QStringLiteral("MM/dd/yyyy"); }
    static QString timeFormatter() { return QStringLiteral("h:mm a"); }

signals:
    void competitorChanged();
    void currentProductChanged();
    void textsChanged();

protected:
    void componentComplete() override;

private:
    QVariantMap m_competitor;
    QString m_product;
    Texts m_texts;
};

} // namespace ledgerwick

#pragma once

#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One product row of a fuel order: the fuel option's caption and an entry field whose prompt is
 * the ordered quantity ("0" when the order has none of it). What is typed is kept only on screen.
 */
class FuelOrderProduct : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** A row of `FuelOrderView::products`. */
    Q_PROPERTY(QVariantMap line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY lineChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY lineChanged)
public:
    explicit FuelOrderProduct(QQuickItem *parent = nullptr);
    QVariantMap line() const { return m_line; }
    void setLine(const QVariantMap &line);
    QString caption() const { return m_line.value(QStringLiteral("caption")).toString(); }
    QString prompt() const { return m_line.value(QStringLiteral("prompt")).toString(); }

signals:
    void lineChanged();

private:
    QVariantMap m_line;
};

} // namespace ledgerwick

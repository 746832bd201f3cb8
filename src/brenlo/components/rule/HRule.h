/*
 * Declares the line item, with its colour property and the link to its parent's width.
 */
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/** A full-width horizontal line, 2 authored pixels high, of one solid colour (default 0xD5D5D5). */
class HRule : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    // Has no alpha byte; QColor::fromRgb() ignores alpha and gives an opaque colour.
    static constexpr quint32 DEFAULT_COLOR = 0xD5D5D5;

    explicit HRule(QQuickItem *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

signals:
    void colorChanged();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followParent();
    QColor m_color = QColor::fromRgb(DEFAULT_COLOR);
    // Kept so that followParent() can cut the link to the previous parent.
    QMetaObject::Connection m_parentWidth;
};

} // namespace brenlo

/*
 * Flows the visible children into rows. layoutChildren() gives each child its implicit size,
 * measures them for the implicit and content size, then arranges them. measure() and arrange() are
 * static and work on sizes alone, without touching items. The setters ignore an unchanged value,
 * else notify and ask for a new pass.
 */
#include "FlowLayout.h"

#include <algorithm>

namespace brenlo {

FlowLayout::FlowLayout(QQuickItem *parent) : ChildrenLayout(parent)
{ }

void FlowLayout::setHorizontalGap(qreal gap)
{
    if (gap == m_params.horizontalGap)
        return;
    m_params.horizontalGap = gap;
    emit layoutChanged();
    polish();
}

void FlowLayout::setVerticalGap(qreal gap)
{
    if (gap == m_params.verticalGap)
        return;
    m_params.verticalGap = gap;
    emit layoutChanged();
    polish();
}

void FlowLayout::setPadding(qreal padding)
{
    if (padding == m_params.padding)
        return;
    m_params.padding = padding;
    emit layoutChanged();
    polish();
}

QSizeF FlowLayout::measure(const QList<QSizeF> &sizes, qreal width, const Params &params)
{
    // Two 50x20 elements in a width of 100, with gaps of 6 and no padding: the second would end at
    // 106, so it goes to (0, 26), and the result is 50x46.
    qreal x = params.padding, y = params.padding, right = 0, bottom = 0;
    for (const QSizeF &s : sizes) {
        // Measuring wraps without the right inset, and also before the first element.
        if (x + s.width() > width) {
            x = params.padding;
            y += s.height() + params.verticalGap;
        }
        right = std::max(right, x + s.width());
        bottom = std::max(bottom, y + s.height());
        x += s.width() + params.horizontalGap;
    }
    return {right + 2 * params.padding, bottom + 2 * params.padding};
}

QList<QPointF> FlowLayout::arrange(const QList<QSizeF> &sizes, qreal width, const Params &params)
{
    QList<QPointF> out;
    out.reserve(sizes.size());
    qreal x = params.padding, y = params.padding;
    for (const QSizeF &s : sizes) {
        // The right padding counts here. With padding 10, gap 6 and width 100, a second element 40
        // wide starts at 56 and needs 106, so it wraps.
        if (x + s.width() + params.padding > width) {
            x = params.padding;
            y += s.height() + params.verticalGap;
        }
        out.append({x, y});
        x += s.width() + params.horizontalGap;
    }
    return out;
}

QList<QQuickItem *> FlowLayout::elements() const
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : childItems())
        if (child->isVisible())
            out.append(child);
    return out;
}

void FlowLayout::layoutChildren()
{
    const QList<QQuickItem *> items = elements();
    QList<QSizeF> sizes;
    for (QQuickItem *item : items) {
        // Sizes are set before measuring, since both passes below work from them.
        item->setSize({item->implicitWidth(), item->implicitHeight()});
        sizes.append(item->size());
    }
    const QSizeF measured = measure(sizes, width(), m_params);
    if (measured != m_contentSize) {
        m_contentSize = measured;
        emit contentSizeChanged();
    }
    setImplicitSize(measured.width(), measured.height());
    // The width is read again because setting the implicit size can change it when no explicit
    // width is set.
    const QList<QPointF> places = arrange(sizes, width(), m_params);
    // arrange() returns one point per size in the same order, so the indexes match.
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setPosition(places[i]);
}

} // namespace brenlo

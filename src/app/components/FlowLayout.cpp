/*
 * Places visible children in wrapping rows. arrange() works on sizes alone and needs no items;
 * layoutChildren() feeds it the children's sizes, moves the items to the places it returns and
 * publishes the row count and content size. The border and gap setters ask for a new pass through
 * polish().
 */
#include "FlowLayout.h"

#include <algorithm>

namespace ledgerwick {

FlowLayout::FlowLayout(QQuickItem *parent) : brenlo::ChildrenLayout(parent)
{ }

void FlowLayout::setBorder(qreal border)
{
    m_border = border;
    emit layoutChanged();
    polish();
}

void FlowLayout::setGap(qreal gap)
{
    m_gap = gap;
    emit layoutChanged();
    polish();
}

FlowLayout::Result FlowLayout::arrange(const QList<QSizeF> &sizes, qreal width, qreal border, qreal gap)
{
    Result r;
    qreal x = border, y = border, right = 0, bottom = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QSizeF &s = sizes.at(i);
        // An element that ends exactly at the width stays: at width 100, border 10 and gap 10, two
        // elements 40 wide take 10 to 50 and 60 to 100, and a third wraps.
        if (x + s.width() > width) {
            x = border;
            // The new row is as far down as the element that starts it is tall.
            if (i > 0) {
                y += s.height() + gap;
                ++r.rowCount;
            }
        }
        r.places.append({x, y});
        right = std::max(right, x + s.width());
        bottom = std::max(bottom, y + s.height());
        x += s.width() + gap;
    }
    // With no elements this is border by border, and rowCount stays 1.
    r.contentSize = {right + border, bottom + border};
    return r;
}

void FlowLayout::layoutChildren()
{
    QList<QQuickItem *> items;
    QList<QSizeF> sizes;
    for (QQuickItem *child : childItems()) {
        if (!child->isVisible())
            continue;
        child->setSize({child->implicitWidth(), child->implicitHeight()});
        items.append(child);
        sizes.append(child->size());
    }
    const Result r = arrange(sizes, width(), m_border, m_gap);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setPosition(r.places[i]);
    if (r.rowCount != m_rowCount) {
        m_rowCount = r.rowCount;
        emit rowCountChanged();
    }
    if (r.contentSize != m_contentSize) {
        m_contentSize = r.contentSize;
        emit contentSizeChanged();
    }
}

} // namespace ledgerwick

#pragma once

#include "brenlo/components/layout/ChildrenLayout.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/**
 * Lays its visible children out left to right at their implicit sizes, wrapping into rows; it
 * measures its implicit size from them. Virtual layout is not offered.
 */
class FlowLayout : public ChildrenLayout
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal horizontalGap READ horizontalGap WRITE setHorizontalGap NOTIFY layoutChanged)
    Q_PROPERTY(qreal verticalGap READ verticalGap WRITE setVerticalGap NOTIFY layoutChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentSizeChanged)
public:
    struct Params
    {
        qreal horizontalGap = 6;
        qreal verticalGap = 6;
        qreal padding = 0;
    };

    explicit FlowLayout(QQuickItem *parent = nullptr);

    qreal horizontalGap() const { return m_params.horizontalGap; }
    void setHorizontalGap(qreal gap);
    qreal verticalGap() const { return m_params.verticalGap; }
    void setVerticalGap(qreal gap);
    qreal padding() const { return m_params.padding; }
    void setPadding(qreal padding);
    qreal contentWidth() const { return m_contentSize.width(); }
    qreal contentHeight() const { return m_contentSize.height(); }

    /** The preferred size of elements of these sizes in a target `width` wide. */
    static QSizeF measure(const QList<QSizeF> &sizes, qreal width, const Params &params);
    /** Where each element goes in a target `width` wide. */
    static QList<QPointF> arrange(const QList<QSizeF> &sizes, qreal width, const Params &params);

    /** Measures and places the children now. */
    void layoutChildren() override;

signals:
    void layoutChanged();
    void contentSizeChanged();

private:
    QList<QQuickItem *> elements() const;

    Params m_params;
    QSizeF m_contentSize;
};

} // namespace brenlo

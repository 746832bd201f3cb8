#pragma once

#include "brenlo/components/layout/ChildrenLayout.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * Lays its visible children out left to right at their implicit sizes with an inset and a gap of
 * 10, wrapping into rows, and counts the rows. It sets its content size and measures nothing.
 */
class FlowLayout : public brenlo::ChildrenLayout
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal border READ border WRITE setBorder NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY layoutChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentSizeChanged)
public:
    struct Result
    {
        QList<QPointF> places;
        int rowCount = 1;
        QSizeF contentSize;
    };

    explicit FlowLayout(QQuickItem *parent = nullptr);

    qreal border() const { return m_border; }
    void setBorder(qreal border);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    int rowCount() const { return m_rowCount; }
    qreal contentWidth() const { return m_contentSize.width(); }
    qreal contentHeight() const { return m_contentSize.height(); }

    /** Places elements of these sizes in a target `width` wide. */
    static Result arrange(const QList<QSizeF> &sizes, qreal width, qreal border, qreal gap);
    void layoutChildren() override;

signals:
    void layoutChanged();
    void rowCountChanged();
    void contentSizeChanged();

private:
    qreal m_border = 10;
    qreal m_gap = 10;
    int m_rowCount = 1;
    QSizeF m_contentSize;
};

} // namespace ledgerwick

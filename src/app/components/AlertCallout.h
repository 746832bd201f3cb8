#pragma once

#include "PopUpContainer.h"

#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace ledgerwick {

/** A title, a message and an OK button, centred above its owner; OK or a press outside closes it. */
class AlertCallout : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
public:
    explicit AlertCallout(QQuickItem *parent = nullptr) : PopUpContainer(parent) { }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    Q_INVOKABLE void ok() { close(); }
    void pressOutside() override;
    /** Top-left corner of a callout of `size`: centred across the owner's rectangle, standing above it. */
    Q_INVOKABLE static QPointF placement(const QRectF &ownerRect, const QSizeF &size);
    /** As placement(), kept below the overlay's top edge so the title always shows. */
    QPointF placeIn(QQuickItem *overlay, const QSizeF &size) const override
    {
        QPointF p = placement(ownerRectIn(overlay), size);
        p.setY(std::max<qreal>(0, p.y()));
        return p;
    }

signals:
    void titleChanged();
    void messageChanged();

private:
    QString m_title;
    QString m_message;
};

} // namespace ledgerwick

#pragma once

#include "PopUpContainer.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace ledgerwick {

/**
 * A title, a message and an OK button, centred above its owner; OK or a press outside closes it.
 * Given `buttons`, it shows those in place of OK: a press closes it with commit and the button's
 * index as data (a question whose first button is the positive answer).
 */
class AlertCallout : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QStringList buttons READ buttons WRITE setButtons NOTIFY buttonsChanged)
public:
    explicit AlertCallout(QQuickItem *parent = nullptr) : PopUpContainer(parent) { }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    QStringList buttons() const { return m_buttons; }
    void setButtons(const QStringList &buttons);

    Q_INVOKABLE void ok() { close(); }
    Q_INVOKABLE void choose(int index) { close(true, index); }
    void pressOutside() override;
    /** Top-left corner of a callout of `size`: centred across the owner's rectangle, standing above it. */
    Q_INVOKABLE static QPointF placement(const QRectF &ownerRect, const QSizeF &size);
    /**
     * As placement(), kept inside the overlay: below its top edge so the title always shows, and
     * within its sides for an owner near an edge (a footer button).
     */
    QPointF placeIn(QQuickItem *overlay, const QSizeF &size) const override
    {
        const QPointF p = placement(ownerRectIn(overlay), size);
        if (!overlay)
            return QPointF(p.x(), std::max<qreal>(0, p.y()));
        return keepInOverlay(p, size, overlay->size());
    }

signals:
    void titleChanged();
    void messageChanged();
    void buttonsChanged();

private:
    QString m_title;
    QString m_message;
    QStringList m_buttons;
};

} // namespace ledgerwick

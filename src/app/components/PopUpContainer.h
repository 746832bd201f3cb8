#pragma once

#include "brenlo/components/core/SkinnableContainer.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A pop-up opened over an owner: open(owner, modal) shows it and raises "opened"; close(commit,
 * data) hides it and raises "closed" with the commit flag and the data. While a skin fades it
 * out, `shown` stays true until the skin reports the end of its state change. Its content goes
 * into the skin's `contentGroup`; the skin draws it over the window, where placeIn() says.
 */
class PopUpContainer : public brenlo::SkinnableContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/CalloutSkin.qml")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QQuickItem *owner READ owner NOTIFY isOpenChanged)
    Q_PROPERTY(bool modal READ modal NOTIFY isOpenChanged)
    /** "normal" while open ("disabled" when not enabled), "closed" otherwise; the skin follows it. */
    /** Set by a skin that fades out and reports the end through skinStateChangeComplete(). */
    Q_PROPERTY(bool skinFadesOut READ skinFadesOut WRITE setSkinFadesOut NOTIFY skinFadesOutChanged)
    /**
     * Room kept between the pop-up and the overlay's left and right edges (item pixels) wherever
     * its owner stands; where the overlay is too narrow for both, the pop-up stands centred on it.
     */
    Q_PROPERTY(qreal edgeMargin READ edgeMargin WRITE setEdgeMargin NOTIFY edgeMarginChanged)
public:
    explicit PopUpContainer(QQuickItem *parent = nullptr);

    bool isOpen() const { return m_open; }
    bool shown() const { return m_shown; }
    QQuickItem *owner() const { return m_owner; }
    bool modal() const { return m_modal; }
    bool skinFadesOut() const { return m_skinFadesOut; }
    void setSkinFadesOut(bool fades);
    qreal edgeMargin() const { return m_edgeMargin; }
    void setEdgeMargin(qreal margin);

    Q_INVOKABLE void open(QQuickItem *owner, bool modal = false);
    Q_INVOKABLE void close(bool commit = false, const QVariant &data = QVariant());
    /** The user pressed outside the pop-up. */
    Q_INVOKABLE virtual void pressOutside();
    /** The skin finished its change into the current state. */
    Q_INVOKABLE void skinStateChangeComplete();

    /** The owner's rectangle in the coordinates of `item` (the overlay the pop-up is drawn in). */
    Q_INVOKABLE QRectF ownerRectIn(QQuickItem *item) const;
    /**
     * Where a pop-up of `size` stands in `overlay`: below its owner, kept inside the overlay and
     * `edgeMargin` off its sides.
     */
    Q_INVOKABLE virtual QPointF placeIn(QQuickItem *overlay, const QSizeF &size) const;
    /**
     * Keeps a pop-up of `size` at `p` inside an area of `bounds`, `sideMargin` off its left and
     * right sides; centred across an area too narrow for both margins.
     */
    static QPointF keepInside(QPointF p, const QSizeF &size, const QSizeF &bounds, qreal sideMargin = 0);

protected:
    /** keepInside() with this pop-up's `edgeMargin`: what every placeIn() ends with. */
    QPointF keepInOverlay(QPointF p, const QSizeF &size, const QSizeF &bounds) const
    {
        return keepInside(p, size, bounds, m_edgeMargin);
    }

signals:
    void isOpenChanged();
    void shownChanged();
    void skinFadesOutChanged();
    void edgeMarginChanged();
    /** The "open" event. */
    void opened();
    /** The "close" event. */
    void closed(bool commit, const QVariant &data);
    void mouseDownOutside();

protected:
    /** "normal" while open ("disabled" when not enabled), "closed" otherwise. */
    QString getCurrentSkinState() const override;
    virtual void aboutToOpen() { }

private:
    void setShown(bool shown);

    bool m_open = false;
    bool m_shown = false;
    bool m_modal = false;
    bool m_skinFadesOut = false;
    qreal m_edgeMargin = 0;
    QPointer<QQuickItem> m_owner;
};

} // namespace ledgerwick

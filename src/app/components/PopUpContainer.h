#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A pop-up opened over an owner: open(owner, modal) shows it and raises "opened"; close(commit,
 * data) hides it and raises "closed" with the commit flag and the data. While a skin fades it
 * out, `shown` stays true until the skin reports the end of its state change.
 */
class PopUpContainer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QQuickItem *owner READ owner NOTIFY isOpenChanged)
    Q_PROPERTY(bool modal READ modal NOTIFY isOpenChanged)
    /** "normal" while open ("disabled" when not enabled), "closed" otherwise; the skin follows it. */
    Q_PROPERTY(QString skinState READ skinState NOTIFY isOpenChanged)
    /** Set by a skin that fades out and reports the end through skinStateChangeComplete(). */
    Q_PROPERTY(bool skinFadesOut READ skinFadesOut WRITE setSkinFadesOut NOTIFY skinFadesOutChanged)
public:
    explicit PopUpContainer(QQuickItem *parent = nullptr);

    bool isOpen() const { return m_open; }
    bool shown() const { return m_shown; }
    QQuickItem *owner() const { return m_owner; }
    bool modal() const { return m_modal; }
    QString skinState() const;
    bool skinFadesOut() const { return m_skinFadesOut; }
    void setSkinFadesOut(bool fades);

    Q_INVOKABLE void open(QQuickItem *owner, bool modal = false);
    Q_INVOKABLE void close(bool commit = false, const QVariant &data = QVariant());
    /** The user pressed outside the pop-up. */
    Q_INVOKABLE virtual void pressOutside();
    /** The skin finished its change into the current state. */
    Q_INVOKABLE void skinStateChangeComplete();

    /** The owner's rectangle in the coordinates of `item` (the overlay the pop-up is drawn in). */
    Q_INVOKABLE QRectF ownerRectIn(QQuickItem *item) const;

signals:
    void isOpenChanged();
    void shownChanged();
    void skinFadesOutChanged();
    /** The "open" event. */
    void opened();
    /** The "close" event. */
    void closed(bool commit, const QVariant &data);
    void mouseDownOutside();

protected:
    virtual void aboutToOpen() {}

private:
    void setShown(bool shown);

    bool m_open = false;
    bool m_shown = false;
    bool m_modal = false;
    bool m_skinFadesOut = false;
    QPointer<QQuickItem> m_owner;
};

} // namespace ledgerwick

#pragma once

#include "brenlo/components/core/SkinnableContainer.h"
#include "platform/ticker/FrameTicker.h"

#include <QPointer>

namespace ledgerwick {

/**
 * The busy overlay: as large as the whole application, a spinner (`busyIndicator`) above the
 * status text (`statusDisplay`). One instance is opened and closed again and again; an overlay
 * left open closes itself 120 s after its latest open(). Its skin (and so its parts) is built at the
 * first open().
 */
class BusyLabelPopUp : public brenlo::SkinnableContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/BusyLabelPopUpSkin.qml")
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    static constexpr double SELF_CLOSE_SECONDS = 120.0;

    explicit BusyLabelPopUp(QQuickItem *parent = nullptr);
    ~BusyLabelPopUp() override;

    QString status() const { return m_status; }
    void setStatus(const QString &v);
    bool isOpen() const { return m_open; }

    /** Opens over the owner's application window, placed over all of it. */
    Q_INVOKABLE void open(QQuickItem *owner, bool modal = false);
    Q_INVOKABLE void close();
    /** x, y at 0; width and height the application's. */
    Q_INVOKABLE void updatePopUpPosition();

signals:
    void statusChanged();
    void isOpenChanged();

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;

private:
    void commitStatus();
    QQuickItem *application() const;

    QString m_status;
    bool m_open = false;
    bool m_statusPending = false;
    QPointer<QObject> m_statusDisplay;
    QPointer<QQuickItem> m_owner;
    QList<QMetaObject::Connection> m_follow;
    platform::FrameTicker::Handle m_selfClose = 0;
};

} // namespace ledgerwick

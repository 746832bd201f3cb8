#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"

#include <QDateTime>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The selected location's home screen, where the shell lands after sign-in. */
class LocationMenuView : public QQuickItem, public IExtendedView, public INavigatorView
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
public:
    explicit LocationMenuView(QQuickItem *parent = nullptr);

    QString backButtonTitle() const override { return {}; }
    bool hideListButton() const override { return m_tablet; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);

signals:
    void tabletChanged();

private:
    bool m_tablet = false;
    QDateTime m_refreshed;
};

} // namespace ledgerwick

#pragma once

#include "app/model/UserProfile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/** The account context: the signed-in user and the account's enabled products. */
class UserProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ledgerwick::UserProfile *currentUser READ currentUser CONSTANT)
    /** Ids of `AccountProducts` as the user context lists them; null before the first that has them. */
    Q_PROPERTY(QVariant enabledProducts READ enabledProducts WRITE setEnabledProducts NOTIFY enabledProductsChanged)
public:
    explicit UserProfileController(QObject *parent = nullptr);
    static UserProfileController *create(QQmlEngine *, QJSEngine *);

    UserProfile *currentUser() const { return m_currentUser; }
    QVariant enabledProducts() const { return m_enabledProducts; }
    void setEnabledProducts(const QVariant &v);

signals:
    void enabledProductsChanged();

private:
    UserProfile *m_currentUser;
    QVariant m_enabledProducts;
};

} // namespace ledgerwick

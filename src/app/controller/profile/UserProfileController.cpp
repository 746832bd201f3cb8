#include "UserProfileController.h"

#include "app/model/UserProfile.h"
#include "platform/context/Context.h"

#include <QQmlEngine>

namespace ledgerwick {

UserProfileController::UserProfileController(QObject *parent)
    : QObject(parent), m_currentUser(new UserProfile(this))
{
}

UserProfileController *UserProfileController::create(QQmlEngine *, QJSEngine *)
{
    auto *ctx = platform::Context::instance();
    UserProfileController *c = ctx ? ctx->get<UserProfileController>() : nullptr;
    if (c)
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void UserProfileController::setEnabledProducts(const QVariant &v)
{
    if (v == m_enabledProducts && v.isNull() == m_enabledProducts.isNull())
        return;
    m_enabledProducts = v;
    emit enabledProductsChanged();
}

} // namespace ledgerwick

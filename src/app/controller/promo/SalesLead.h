#pragma once

#include <QCborMap>
#include <QString>
#include <QVariant>

#include <functional>

namespace brenlo {
class IService;
}

namespace ledgerwick {

class Model;
class UserProfileController;

/**
 * The sales lead a promotion files (the panel's and the bottom bar's): a small form posted to the
 * lead webhook, and the "ADS" analytics around each press. Nothing of it ever reaches the user.
 */
class SalesLead
{
public:
    static inline const QString BACK_OFFICE_PRODUCT = QStringLiteral("VESK");

    /** An analytics event (category, action, label); the default is GAAppTracker's. */
    using Analytics = std::function<void(const QString &, const QString &, const QVariant &)>;

    /** account_ID, BU_ID, user_email, product; empty when the location, the user or a field is missing. */
    static QCborMap form(const Model *model, const UserProfileController *profile, const QString &product);
    /**
     * Posts the form to `webhook` through `service`: unmanaged (out on the next frame whatever the
     * service's state, never held or repeated), no header but the body's type, the reply ignored.
     * The webhook's query is its signature, so the request log leaves it out. False when nothing went.
     */
    static bool report(brenlo::IService *service, const QString &webhook, const Model *model,
        const UserProfileController *profile, const QString &product);
    /** Sends one "ADS" event; a failure of analytics never reaches the caller. */
    static void count(const Analytics &analytics, const QString &action, const QString &product = {});
    static Analytics defaultAnalytics();
};

} // namespace ledgerwick

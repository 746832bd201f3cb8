/*
 * Builds the context label from "key:value" parts joined by commas: the location, the account and
 * user, then the extra fields in key order. A null model or profile controller skips only its own
 * parts, while a missing location or user ends the gathering.
 */
#include "GAContextBuilder.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/StringHelper.h"

#include <QStringList>

#include <exception>

namespace ledgerwick {

QPointer<Model> GAContextBuilder::m;
QPointer<UserProfileController> GAContextBuilder::profile;

QString GAContextBuilder::getEventLabelWithContext(const QVariantMap &extra)
{
    QStringList parts;
    try {
        // Inside the lambda a return ends the gathering but not the method, so the parts so far
        // are still joined: location "12" without a user gives "lid:12".
        [&] {
            if (m) {
                LocationModel *location = m->selectedLocation();
                if (!location)
                    return;
                parts.append(QStringLiteral("lid:") + location->id());
            }
            if (profile) {
                UserProfile *user = profile->currentUser();
                if (!user)
                    return;
                parts.append(QStringLiteral("aid:") + user->account_id());
                parts.append(QStringLiteral("uname:") + user->name() + QLatin1Char(' ') + user->last_name());
                parts.append(QStringLiteral("uemail:") + user->email());
            }
            for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
                // With keys a, b and c, a value of b that has no text form keeps a but drops c
                // too.
                if (!it.value().canConvert<QString>())
                    return;
                parts.append(it.key() + QLatin1Char(':') + it.value().toString());
            }
        }();
    } catch (...) {
        // Whatever was gathered before the fault is the label.
    }
    return StringHelper::noAccent(parts.join(QLatin1Char(',')));
}

} // namespace ledgerwick

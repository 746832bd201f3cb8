#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace ledgerwick {

class Model;
class UserProfileController;

/** The label of an analytics event: the selected location, the account and the user, then the sender's field. */
class GAContextBuilder
{
public:
    /** Set by the shell each time a sign-in completes. */
    static QPointer<Model> m;
    static QPointer<UserProfileController> profile;

    /**
     * "lid:…,aid:…,uname:… …,uemail:…" and the extra fields, reduced to plain ASCII; parts stop at
     * the first that cannot be formed (no selected location gives the empty text).
     */
    static QString getEventLabelWithContext(const QVariantMap &extra = {});
};

} // namespace ledgerwick

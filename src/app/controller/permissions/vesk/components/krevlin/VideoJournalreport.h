/*
 * Supplies the permission object for the video journal report, keyed by a url route.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Video Journal report" (Krevlin). */
class VideoJournalreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit VideoJournalreport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The breadcrumb table holds this same path key; the two must stay identical for
        // describe() to find it.
        static const PermissionData data {u"12661", u"116", u"Krevlin", u"Video Journal report", u"",
            u"url%3A%2Fpjrarchive%2Freports%2Fjournal", u"component"};
        return data;
    }
};

} // namespace ledgerwick

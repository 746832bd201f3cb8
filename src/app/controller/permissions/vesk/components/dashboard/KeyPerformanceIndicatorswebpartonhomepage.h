#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Key Performance Indicators web part on home page" (Dashboard). */
class KeyPerformanceIndicatorswebpartonhomepage : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit KeyPerformanceIndicatorswebpartonhomepage(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        static const PermissionData data {u"10199", u"79", u"Dashboard",
            u"Key Performance Indicators web part on home page", u"",
            u"part%3Akpi%40%2Fhtdocs%2Fextended%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick

#pragma once

// A report view's surroundings against the simulated back office: the context with the model and
// the legacy service, a signed-in token, a selected location and a record of the busy messages.
#include "TestSupport.h"

#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/views/reports/ReportView.h"
#include "app/views/reports/ReportViewTraits.h"
#include "platform/context/Context.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QStringList>

namespace lwtest {

struct ReportRig
{
    SimFixture sim;
    RecordingDialogs dialogs;
    platform::Context ctx;
    ledgerwick::Model *model;
    ledgerwick::Ledgerwickservice *service;
    QStringList messages;
    QList<QPointer<QQuickItem>> busyOwners;

    ReportRig()
    {
        model = ctx.add(new ledgerwick::Model(&ctx));
        service = ctx.add(new ledgerwick::Ledgerwickservice(model, &ctx.bus(), &dialogs, &ctx));
        model->setAccountUrl(sim.baseUrl());
        using ledgerwick::EncryptedLocalStorageHelper;
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(ledgerwick::Ledgerwickservice::AccessTokenKey), sim->issueToken(sim->demoEmail()));
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(ledgerwick::Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
        platform::DeviceServices::instance().setReachabilityOverride(true);
        clearEntries();
        auto &bus = ctx.bus();
        bus.subscribe<ledgerwick::ShowBusyIndicatorMessage>(
            &ctx, [this](const ledgerwick::ShowBusyIndicatorMessage &m) {
                messages.append(m.fog || !m.status.isEmpty() ? QStringLiteral("show+fog") : QStringLiteral("show"));
                busyOwners.append(m.owner);
            });
        bus.subscribe<ledgerwick::HideBusyIndicatorMessage>(
            &ctx, [this](const ledgerwick::HideBusyIndicatorMessage &) { messages.append(QStringLiteral("hide")); });
        bus.subscribe<ledgerwick::SetStatusBarBusy>(&ctx, [this](const ledgerwick::SetStatusBarBusy &m) {
            messages.append(m.value ? QStringLiteral("busy:1") : QStringLiteral("busy:0"));
        });
        select(QStringLiteral("101"));
    }

    ~ReportRig()
    {
        clearEntries();
        platform::DeviceServices::instance().resetOverrides();
    }

    static void clearEntries()
    {
        for (const ledgerwick::ReportViewTraits &s : ledgerwick::ReportViewTraits::all())
            for (const char *id : {"101", "102", "103", "201"})
                platform::EncryptedStore::app().removeItem(
                    ledgerwick::EncryptedLocalStorageHelper::entryKey(s.cacheName, QString::fromLatin1(id)));
    }

    /** Selects a location as the locations list does, without the message. */
    void select(const QString &id)
    {
        auto *loc = new ledgerwick::LocationModel(&ctx);
        loc->setId(id);
        model->setSelectedLocation(loc);
    }

    /** Selects a location and tells the bus, as choosing one in the list does. */
    void choose(const QString &id)
    {
        select(id);
        ctx.bus().dispatch(ledgerwick::LocationSelectedMessage(model->selectedLocation()));
    }

    /** The view as the navigator shows it: wired, then activated. */
    void show(ledgerwick::ReportView *view)
    {
        ctx.wire(view);
        view->activated();
    }

    /** Steps frames until the view has no load left (or 10 s pass). */
    static bool settle(ledgerwick::ReportView *view)
    {
        return QTest::qWaitFor(
            [view] {
                platform::FrameTicker::instance().step(1);
                return view->pendingLoads() == 0;
            },
            10000);
    }

    QVariantMap entry(const QString &cache, const QString &id = QStringLiteral("101")) const
    {
        return ledgerwick::EncryptedLocalStorageHelper::getValueByNameId(cache, id);
    }

    /** Gateway calls received, as "method/locationId". */
    QStringList calls()
    {
        QStringList out;
        for (const sim::SimRequest &r : sim->requestsTo(QStringLiteral("/rest/i49.php")))
            out.append(r.query.queryItemValue(QStringLiteral("method")) + '/'
                + r.query.queryItemValue(QStringLiteral("locationId")));
        return out;
    }
};

} // namespace lwtest

/*
 * Gathers the selected location and the signed-in user into a form, posts it to a webhook and
 * counts presses as analytics events. report() takes its fields from form() and reads an empty map
 * as nothing to send, so the check for completeness sits in one place. A missing input, an
 * unsuitable address or an exception while sending ends in a log line and false, and count() stops
 * exceptions from analytics. No state is kept between calls.
 */
#include "SalesLead.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "app/valueObjects/LocationVO.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestMethod.h"

#include <QLoggingCategory>
#include <QUrl>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcSalesLead, "lw.salesLead")

QCborMap SalesLead::form(const Model *model, const UserProfileController *profile, const QString &product)
{
    // Each step allows for null, so a missing model, selection or location record leads to the
    // empty map below.
    const LocationModel *location = model ? model->selectedLocation() : nullptr;
    const LocationVO *vo = location ? location->locationVO() : nullptr;
    const UserProfile *user = profile ? profile->currentUser() : nullptr;
    if (!vo || !user)
        return {};
    const QString account = user->account_id();
    const QString email = user->email();
    const QString station = vo->id();
    // All four fields or none: report() tests only for an empty map, so a partly filled form must
    // not leave here.
    if (account.isEmpty() || email.isEmpty() || station.isEmpty() || product.isEmpty())
        return {};
    QCborMap m;
    m.insert(QStringLiteral("account_ID"), account);
    m.insert(QStringLiteral("BU_ID"), station);
    m.insert(QStringLiteral("user_email"), email);
    m.insert(QStringLiteral("product"), product);
    return m;
}

bool SalesLead::report(brenlo::IService *service, const QString &webhook, const Model *model,
    const UserProfileController *profile, const QString &product)
{
    const QCborMap fields = form(model, profile, product);
    const QUrl url(webhook);
    // QUrl lowercases the scheme, so this one comparison covers any spelling of https; plain http
    // is refused before a request is created.
    if (!service || fields.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https")) {
        qCInfo(lcSalesLead, "no sales lead sent");
        return false;
    }
    try {
        brenlo::IServiceRequest *r = service->createRequest();
        r->managed(false)
            ->overrideHeaders({})
            ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
            ->absoluteUrl(webhook)
            ->method(brenlo::RequestMethod::POST)
            ->data(fields)
            ->privateQuery(true)
            ->dontParseResult(true)
            ->send();
    } catch (...) {
        qCInfo(lcSalesLead, "the sales lead could not be sent");
        return false;
    }
    // True means only that send() returned without throwing; it says nothing about the reply.
    return true;
}

void SalesLead::count(const Analytics &analytics, const QString &action, const QString &product)
{
    if (!analytics)
        return;
    // The label is built inside the try as well, so an exception from the context builder ends
    // here just like one from the callback.
    try {
        const QString label = product.isEmpty()
            ? GAContextBuilder::getEventLabelWithContext()
            : GAContextBuilder::getEventLabelWithContext({{QStringLiteral("product"), product}});
        analytics(ads::ADS, action, label);
    } catch (...) {
        qCInfo(lcSalesLead, "analytics failed; going on");
    }
}

SalesLead::Analytics SalesLead::defaultAnalytics()
{
    return [](const QString &category, const QString &action, const QVariant &label) {
        GAAppTracker::eventInteraction(category, action, label);
    };
}

} // namespace ledgerwick

/*
 * Loads the selected station's pending invoices and their details, and sends saves, acceptances
 * and rejections to the back office. A login or a change of location schedules a reload, which
 * clears the vendor offers and replaces the list. Details arrive in a chain: lines first, then the
 * vendor's offers, then other charges. Invoices read from the service are children of the
 * controller and are freed once neither the list nor a holder refers to them. Requests may outlast
 * the objects they serve, so their handlers keep guarded pointers and test them before use.
 */
#include "InvoicesController.h"

#include "InvoiceItemModel.h"
#include "InvoiceModel.h"
#include "InvoiceXml.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/controller/pictures/UploadPostHelper.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/DateUtils.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceItemVinVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <memory>

namespace ledgerwick {

namespace {

QString day(const QDateTime &date)
{
    return DateUtils::formatDate(date, QStringLiteral("yyyy-MM-dd"));
}

// Slashes are encoded too, so an invoice id such as "A/7" becomes "A%2F7" and stays one part of
// the path.
QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A JSON member as text or number; false when it is of another kind.
bool jsonText(const QCborValue &v, QString *out)
{
    if (v.isUndefined() || v.isNull())
        *out = QString();
    else if (v.isString())
        *out = v.toString();
    else if (v.isDouble() || v.isInteger())
        *out = brenlo::numberToText(v.toDouble());
    else
        return false;
    return true;
}

// Missing values and text that is no number both give NaN and still count as read. Only another
// kind, such as a map, an array or a boolean, returns false.
bool jsonNumber(const QCborValue &v, double *out)
{
    if (v.isUndefined() || v.isNull()) {
        *out = qQNaN();
    } else if (v.isDouble() || v.isInteger()) {
        *out = v.toDouble();
    } else if (v.isString()) {
        bool ok = false;
        const double n = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        *out = ok ? n : qQNaN();
    } else {
        return false;
    }
    return true;
}

InvoiceItemVinVO *vinOf(const QCborMap &row, QObject *parent)
{
    QString vendorName, id, vendorId, vin;
    double unitInCase, unitSize, cost;
    // All fields are read before the record is created, so a row of the wrong shape returns null
    // with nothing to free.
    if (!jsonText(row.value(QStringLiteral("vendor_name")), &vendorName)
        || !jsonText(row.value(QStringLiteral("id")), &id)
        || !jsonText(row.value(QStringLiteral("vendor_id")), &vendorId)
        || !jsonText(row.value(QStringLiteral("vin")), &vin)
        || !jsonNumber(row.value(QStringLiteral("unitInCase")), &unitInCase)
        || !jsonNumber(row.value(QStringLiteral("unit_size")), &unitSize)
        || !jsonNumber(row.value(QStringLiteral("cost")), &cost))
        return nullptr;
    auto *vo = new InvoiceItemVinVO(parent);
    vo->setVendor_name(vendorName);
    vo->setId(id);
    vo->setVendor_id(vendorId);
    vo->setVin(vin);
    vo->setUnitInCase(unitInCase);
    vo->setUnit_size(unitSize);
    vo->setCost(cost);
    return vo;
}

bool finite(double v)
{
    return std::isfinite(v);
}

} // namespace

InvoicesController::InvoicesController(brenlo::IService *service, ServiceConfig *config, Model *model,
    AuthController *auth, VendorsController *vendors, QObject *parent)
    : QObject(parent),
      m_service(service),
      m_config(config),
      m_model(model),
      m_auth(auth),
      m_vendors(vendors),
      m_pending(new platform::ListCollection(this))
{
    if (m_auth)
        connect(m_auth, &AuthController::authStatusChange, this, [this] {
            // Other status changes are ignored; nothing is loaded before the login stands.
            if (m_auth->authStatus() == AuthStatus::OK)
                scheduleReload();
        });
    if (m_model)
        connect(m_model, &Model::selectedLocationChanged, this, &InvoicesController::scheduleReload);
}

QList<InvoiceModel *> InvoicesController::pendingList() const
{
    return m_pending->objects<InvoiceModel>();
}

QString InvoicesController::stationId() const
{
    // Null without a model or a selected location; loadPendingInvoices takes that as nothing to
    // load.
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

QString InvoicesController::ediUrl() const
{
    QString url = m_config ? m_config->edi_api_url() : QString();
    // Cuts every trailing slash, so the configured address gives the same endpoint with or without
    // them.
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

brenlo::IServiceRequest *InvoicesController::soapRequest(
    const QString &body, const QString &group, const QString &operation)
{
    // With parsing off, the reply arrives as plain text, which the callers take with toString()
    // and read as XML themselves. The group is the handle by which a running request can be
    // cancelled.
    return m_service->createRequest()
        ->endpoint(ediUrl())
        ->url(SoapPath)
        ->method(QStringLiteral("POST"))
        ->contentType(brenlo::RequestContentType::TEXT_XML)
        ->data(body)
        ->dontParseResult(true)
        ->group(group)
        ->label(operation);
}

void InvoicesController::scheduleReload()
{
    // Several asks within one frame give one reload.
    if (m_reloadAsked)
        return;
    m_reloadAsked = true;
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            // Cleared before the work starts, so an ask made during the reload schedules another
            // one instead of being lost.
            m_reloadAsked = false;
            m_vins.clear();
            // Goes together with clearing the index: replies to offer requests still under way
            // carry the old number and are kept out of the new index.
            ++m_vinsEpoch;
            loadPendingInvoices();
        },
        this);
}

void InvoicesController::setRefreshTime(const QString &group, const QDateTime &at)
{
    m_refreshTimes.insert(group, at);
    emit refreshTimesChange();
}

QDateTime InvoicesController::getOperationLastRefresh(const QString &group) const
{
    // A group never refreshed, or being loaded again, gives an invalid date.
    return m_refreshTimes.value(group);
}

void InvoicesController::setPending(const QList<InvoiceModel *> &list, double count)
{
    // The old invoices are noted before the source changes and freed after it, because
    // freeIfUnused spares whatever is still in the list. An invoice present in both lists
    // therefore survives.
    const QList<InvoiceModel *> replaced = pendingList();
    QVariantList items;
    for (InvoiceModel *m : list)
        items.append(QVariant::fromValue(static_cast<QObject *>(m)));
    m_pending->setSource(items);
    for (InvoiceModel *m : replaced)
        freeIfUnused(m);
    // NaN stands for an unknown number after a failed load. Two NaN values count as equal here, so
    // repeated failures do not raise the signal again.
    if (count != m_numPending && !(std::isnan(count) && std::isnan(m_numPending))) {
        m_numPending = count;
        emit numPendingInvoicesChanged();
    }
}

// Records which invoice a holder is using, one per holder, so that a reload does not delete it
// underneath. Passing another invoice, or null, releases the earlier one.
void InvoicesController::hold(QObject *holder, InvoiceModel *invoice)
{
    if (!holder)
        return;
    if (invoice && invoice->parent() != this)
        invoice = nullptr; // not one of the lists (a card's own new invoice)
    // The destroyed signal is connected only at a holder's first call. Releasing with null keeps
    // the entry, so a later hold does not connect a second time.
    if (!m_holds.contains(holder))
        connect(holder, &QObject::destroyed, this, [this, holder] {
            // The entry is taken out before the check, since freeIfUnused would otherwise still
            // find this hold and keep the invoice. The holder serves only as a key here, as it is
            // already being destroyed.
            const QPointer<InvoiceModel> held = m_holds.take(holder);
            if (held)
                freeIfUnused(held);
        });
    const QPointer<InvoiceModel> previous = m_holds.value(holder);
    // The new value replaces the old before the check for the same reason: the old entry would
    // count as a hold on the previous invoice.
    m_holds.insert(holder, invoice);
    if (previous && previous != invoice)
        freeIfUnused(previous);
}

void InvoicesController::freeIfUnused(InvoiceModel *invoice)
{
    // Invoices with another parent belong to someone else and are never deleted here.
    if (!invoice || invoice->parent() != this)
        return;
    if (m_pending->getItemIndex(QVariant::fromValue(static_cast<QObject *>(invoice))) >= 0)
        return;
    for (const QPointer<InvoiceModel> &held : std::as_const(m_holds))
        if (held == invoice)
            return;
    // Rows and bindings of the replaced list may still look at it until the event loop is back.
    invoice->deleteLater();
}

void InvoicesController::loadPendingInvoices()
{
    const QString station = stationId();
    if (station.isEmpty() || !m_service)
        return;
    // The cancelled load completes at once, before this one starts.
    m_service->cancel(LOAD_PENDING_INVOICES);
    // Empties the list but leaves the number as it stands, so it does not drop to 0 while the load
    // runs.
    setPending({}, m_numPending);
    // Has to follow the cancel, because the cancelled load's completion stamps a time of its own.
    setRefreshTime(LOAD_PENDING_INVOICES, QDateTime());

    const QString body = SoapDocTemplates::fill(
        SoapDocTemplates::getPendingInvoicesByStationIdTemplateTxt(), {{QStringLiteral("StationId"), station}});
    // Shared by both handlers: completion also follows a failed, cancelled or unreadable load, and
    // this flag tells it apart from a good one.
    auto answered = std::make_shared<bool>(false);
    QPointer<InvoicesController> self(this);
    soapRequest(body, LOAD_PENDING_INVOICES, QStringLiteral("getPendingInvoicesByStationId"))
        ->onResult([self, answered](const QCborValue &reply) {
            if (!self)
                return;
            QList<InvoiceModel *> list;
            // The controller is passed as parent, which is what hold and freeIfUnused later
            // recognise a listed invoice by.
            if (!reply.toString().isEmpty() && invoicexml::readPendingInvoices(reply.toString(), &list, self)) {
                *answered = true;
                self->setPending(list, double(list.size()));
            }
        })
        ->onComplete([self, answered](brenlo::IServiceRequest *) {
            if (!self)
                return;
            // A station without invoices gives an answered load and the number 0; a failure gives
            // an empty list and NaN.
            if (!*answered)
                self->setPending({}, qQNaN());
            self->setRefreshTime(LOAD_PENDING_INVOICES, QDateTime::currentDateTime());
        });
}

void InvoicesController::loadInvoiceDetails(InvoiceModel *invoice)
{
    if (!invoice || !m_service)
        return;
    // The offers request shares this group, so switching invoices stops it too. Its completion
    // then removes the vendor's entry, and the offers can be asked for again.
    m_service->cancel(LOAD_PENDING_INVOICE_DETAILS);
    // Lines of an earlier load go at once, so they are not shown as current if this one fails.
    invoice->setLines({});
    const InvoiceVO *vo = invoice->invoiceVO();
    const QString body = SoapDocTemplates::fill(SoapDocTemplates::getInvoiceTemplateTxt(),
        {{QStringLiteral("StationId"), stationId()}, {QStringLiteral("InvoiceId"), vo->id()},
            {QStringLiteral("InvoiceDate"), day(vo->date())}, {QStringLiteral("VendorId"), vo->vendor_id()}});
    QPointer<InvoicesController> self(this);
    QPointer<InvoiceModel> target(invoice);
    soapRequest(body, LOAD_PENDING_INVOICE_DETAILS, QStringLiteral("getInvoice"))
        ->onResult([self, target](const QCborValue &reply) {
            // An empty or unreadable reply ends the chain here: the lines stay empty, and neither
            // offers nor other charges are asked for.
            if (!self || !target || reply.toString().isEmpty())
                return;
            QList<InvoiceItemModel *> lines;
            if (!invoicexml::readInvoiceLines(reply.toString(), &lines, target))
                return;
            target->setLines(lines);
            // Kept for the whole chain, so the offers are looked up under the vendor they were
            // loaded for, even if the header is edited meanwhile.
            const QString vendor = target->invoiceVO()->vendor_id();
            self->loadVinCosts(vendor)
                ->onResult([self, target, vendor] {
                    if (!self || !target)
                        return;
                    // The lines are taken again when the offers arrive, so one added in the
                    // meantime gets its offers and a removed one is left out.
                    for (InvoiceItemModel *line : target->lines())
                        self->setInvoiceItemVins(line, vendor);
                    self->loadOtherCharges(target);
                })
                .onFault([self, target] {
                    // Other charges do not depend on the offers and are loaded after a failure as
                    // well.
                    if (self && target)
                        self->loadOtherCharges(target);
                });
        });
}

void InvoicesController::loadOtherCharges(InvoiceModel *invoice)
{
    // Anything but NaN has been loaded or entered already and is not overwritten. A failed request
    // leaves NaN, so opening the details again repeats it.
    if (!std::isnan(invoice->otherCharges()))
        return;
    const InvoiceVO *vo = invoice->invoiceVO();
    // The order of the parts is fixed: station, vendor, day, invoice id.
    const QString path = OtherChargesPath
        + QStringList {segment(stationId()), segment(vo->vendor_id()), segment(day(vo->date())), segment(vo->id())}
              .join(u'/');
    QPointer<InvoiceModel> target(invoice);
    m_service->createRequest()
        ->endpoint(ediUrl())
        ->url(path)
        ->method(QStringLiteral("GET"))
        ->label(QStringLiteral("store_invoice"))
        ->onResult([target](const QCborValue &data) {
            if (!target)
                return;
            // A reply that is a single object is treated as a list of one row.
            const QCborArray rows = data.isArray() ? data.toArray() : QCborArray {data};
            double sum = 0;
            for (const QCborValue &row : rows) {
                const QCborValue amount = row.toMap().value(QStringLiteral("amount"));
                if (!row.isMap() || amount.isUndefined())
                    continue;
                // An amount that cannot be read counts as 0: rows of 12.5, "3" and "x" give 15.5.
                // No usable rows give 0, which then counts as loaded.
                double n = 0;
                if (!jsonNumber(amount, &n) || std::isnan(n))
                    n = 0;
                sum += n;
            }
            target->setOtherCharges(sum);
        });
}

// Fills the offer index for one vendor, grouped by UPC, and reports through the token. A vendor
// already in the index gets a finished token without a request; setInvoiceItemVins afterwards
// reads the index.
brenlo::OperationToken *InvoicesController::loadVinCosts(const QString &vendorId)
{
    auto *token = new brenlo::OperationToken({}, {}, this);
    if (vendorId.isEmpty() || !m_service) {
        token->setFault();
        return token;
    }
    if (m_vins.contains(vendorId)) {
        token->setResult();
        return token;
    }
    // Entered before the request goes out, so a further ask for this vendor sends no second one.
    m_vins.insert(vendorId, {});
    const QByteArray body = UploadPostHelper::getPostDataFields(
        {{QStringLiteral("action"), QStringLiteral("setvendor")}, {QStringLiteral("stationid"), stationId()},
            {QStringLiteral("vendorid"), vendorId}, {QStringLiteral("sDate"), day(QDateTime::currentDateTime())}});
    auto answered = std::make_shared<bool>(false);
    // The handlers compare this copy with the current number to see whether the index has been
    // cleared since.
    const int epoch = m_vinsEpoch;
    QPointer<InvoicesController> self(this);
    QPointer<brenlo::OperationToken> t(token);
    m_service->createRequest()
        ->endpoint(ediUrl())
        ->url(VinsPath)
        ->method(QStringLiteral("POST"))
        ->contentType(UploadPostHelper::contentType())
        ->data(body)
        ->group(LOAD_PENDING_INVOICE_DETAILS)
        ->label(QStringLiteral("setvendor"))
        ->onResult([self, t, vendorId, answered, epoch](const QCborValue &reply) {
            *answered = true;
            if (!self)
                return;
            // The rows come either as a bare array or under a data member; anything else yields no
            // rows.
            const QCborValue data = reply.isArray() ? reply : reply.toMap().value(QStringLiteral("data"));
            int added = 0;
            // Offers asked before the index was cleared are another location's: they fill nothing.
            auto entry = self->m_vinsEpoch == epoch ? self->m_vins.find(vendorId) : self->m_vins.end();
            if (entry != self->m_vins.end()) {
                for (const QCborValue &row : data.toArray()) {
                    InvoiceItemVinVO *vo = row.isMap() ? vinOf(row.toMap(), self) : nullptr;
                    // A row that cannot be read is left out without spoiling the others.
                    if (!vo)
                        continue;
                    QString upc;
                    jsonText(row.toMap().value(QStringLiteral("upc")), &upc);
                    (*entry)[upc].append(QVariant::fromValue(static_cast<QObject *>(vo)));
                    ++added;
                }
            }
            if (t) {
                // Without a single usable offer the token faults, also when the reply belongs to a
                // cleared index. The vendor's entry stays in place in the first case, so the
                // service is not asked again until the next reload.
                if (added > 0)
                    t->setResult();
                else
                    t->setFault();
            }
        })
        ->onComplete([self, t, vendorId, answered, epoch](brenlo::IServiceRequest *) {
            if (*answered)
                return;
            // A load that failed or was cancelled leaves no entry, so the next ask loads again; an
            // entry made since the index was cleared is another load's.
            if (self && self->m_vinsEpoch == epoch)
                self->m_vins.remove(vendorId);
            if (t)
                t->setFault();
        });
    return token;
}

QVariantList InvoicesController::vinsFor(const QString &vendorId, const QString &upc) const
{
    // Both lookups fall back to an empty value, so an unknown vendor or UPC gives an empty list
    // and adds nothing to the index.
    return m_vins.value(vendorId).value(upc);
}

void InvoicesController::setInvoiceItemVins(InvoiceItemModel *line, const QString &vendorId)
{
    if (!line || vendorId.isEmpty())
        return;
    // Reads only what is in the index and starts no load. A line without a match gets an empty
    // list in place of its earlier offers.
    line->setVins(vinsFor(vendorId, line->itemVO() ? line->itemVO()->upc() : QString()));
}

void InvoicesController::removeItemFromInvoice(InvoiceItemModel *line, InvoiceModel *invoice)
{
    if (!line || !invoice)
        return;
    const int index = invoice->items()->getItemIndex(QVariant::fromValue(static_cast<QObject *>(line)));
    // Changes only the invoice held here; nothing is sent to the service. A line that is not in
    // this invoice is ignored.
    if (index >= 0)
        invoice->items()->removeItemAt(index);
}

// Asks the service whether an invoice with this number, day and vendor is already pending. The
// token's result is true or false as answered; it faults when there was no clear answer.
brenlo::OperationToken *InvoicesController::checkInvoiceForExisting(InvoiceModel *invoice)
{
    auto *token = new brenlo::OperationToken({}, {}, this);
    if (!invoice || !m_service) {
        token->setFault();
        return token;
    }
    const InvoiceVO *vo = invoice->invoiceVO();
    const QString body = SoapDocTemplates::fill(SoapDocTemplates::existsPendingInvoiceTemplateTxt(),
        {{QStringLiteral("StationId"), stationId()}, {QStringLiteral("InvoiceDate"), day(vo->date())},
            {QStringLiteral("InvoiceNumber"), vo->id()}, {QStringLiteral("VendorId"), vo->vendor_id()}});
    QPointer<brenlo::OperationToken> t(token);
    // The group is the same as for the upload of this invoice, so cancelling it reaches both
    // requests.
    soapRequest(body, SAVE_INVOICE + invoice->toString(), QStringLiteral("ExistsPendingInvoice"))
        ->onResult([t](const QCborValue &reply) {
            const QString result = invoicexml::serviceElementText(reply.toString(), QStringLiteral("Result")).trimmed();
            if (!t)
                return;
            // Only a clear answer counts; anything else is no answer at all.
            if (result == QLatin1String("true"))
                t->setResult(true);
            else if (result == QLatin1String("false"))
                t->setResult(false);
        })
        ->onComplete([t](brenlo::IServiceRequest *) {
            // Completion follows an answered request too; the test keeps it from turning a result
            // already given into a fault.
            if (t && !t->completed())
                t->setFault();
        });
    return token;
}

brenlo::OperationToken *InvoicesController::saveInvoice(InvoiceModel *invoice)
{
    auto *token = new brenlo::OperationToken({}, {}, this);
    if (!invoice || !m_service) {
        token->setFault(UnknownError);
        return token;
    }
    const InvoiceVO *vo = invoice->invoiceVO();
    const QList<InvoiceItemModel *> lines = invoice->lines();
    // Vendor, number, a valid date and at least one line are required. Amount, method of payment
    // and check number are not checked.
    bool complete = vo && !vo->vendor_id().isEmpty() && !vo->id().isEmpty() && vo->date().isValid() && !lines.isEmpty();
    for (const InvoiceItemModel *line : lines) {
        const InvoiceItemVO *item = line->itemVO();
        // NaN and infinity are refused, since they cannot be written as plain decimals, but zero
        // and negative quantities pass: a credit line has a negative one.
        complete
            = complete && item && finite(item->cost()) && finite(item->caseQuantity()) && finite(item->unitInCase());
    }
    if (!complete) {
        // Tells the caller that the input is unfinished, as opposed to UnknownError above, which
        // means there was no invoice or no service.
        token->setFault(Uncompleted);
        return token;
    }
    const QString body = SoapDocTemplates::fill(SoapDocTemplates::uploadInvoiceExtTemplateTxt(),
        {{QStringLiteral("InvoiceData"), invoicexml::invoicePayload(invoice, stationId())}});
    auto answered = std::make_shared<bool>(false);
    QPointer<InvoicesController> self(this);
    QPointer<brenlo::OperationToken> t(token);
    soapRequest(body, SAVE_INVOICE + invoice->toString(), QStringLiteral("UploadInvoiceExt"))
        ->onResult([self, t, answered](const QCborValue &reply) {
            const QString text = reply.toString();
            // An empty reply is no answer: the flag stays false and completion faults the token.
            if (text.isEmpty())
                return;
            *answered = true;
            // The name must stand on one line, as in "UploadInvoiceExtResponse". Any other
            // non-empty reply, such as an error page, gives the result false rather than a fault.
            static const QRegularExpression uploadResponse(QStringLiteral("Upload[^\\n\\r]*Response"));
            if (t)
                t->setResult(uploadResponse.match(text).hasMatch());
            // The list is reloaded after any answer, also when the result was false.
            if (self)
                self->loadPendingInvoices();
        })
        ->onComplete([t, answered](brenlo::IServiceRequest *) {
            if (!*answered && t)
                t->setFault();
        });
    return token;
}

brenlo::OperationToken *InvoicesController::acceptInvoice(InvoiceModel *invoice)
{
    return acceptOrReject(invoice, QStringLiteral("Save"));
}

brenlo::OperationToken *InvoicesController::rejectInvoice(InvoiceModel *invoice)
{
    return acceptOrReject(invoice, QStringLiteral("Delete"));
}

// Sends the back office's report form for one invoice; accepting and rejecting differ only in the
// Action value and the label. The query names the station and the invoice, the form carries the
// action, the method of payment and the date.
brenlo::OperationToken *InvoicesController::acceptOrReject(InvoiceModel *invoice, const QString &action)
{
    auto *token = new brenlo::OperationToken({}, {}, this);
    if (!invoice || !m_service) {
        token->setFault();
        return token;
    }
    const InvoiceVO *vo = invoice->invoiceVO();
    const QString date = DateUtils::formatDate(vo->date(), QStringLiteral("MM/dd/yyyy"));
    // Without a vendors controller, or without a name for the vendor, the name is sent as empty
    // text.
    const QString vendorName = m_vendors ? m_vendors->getMerchandiseVendorName(vo->vendor_id()) : QString();
    QCborMap query;
    query.insert(QStringLiteral("Station"), stationId());
    query.insert(QStringLiteral("date_form"), date);
    query.insert(QStringLiteral("InvoiceId"), vo->id());
    query.insert(QStringLiteral("VendorName"), vendorName.isNull() ? QStringLiteral("") : vendorName);
    query.insert(QStringLiteral("vendorid"), vo->vendor_id());
    const QString none = QStringLiteral("");
    QCborMap form;
    form.insert(QStringLiteral("Action"), action);
    form.insert(QStringLiteral("printAsIsHtml"), none);
    form.insert(QStringLiteral("RequirePage"), none);
    form.insert(QStringLiteral("MethodOfPayment"), invoice->mop().isNull() ? none : invoice->mop());
    form.insert(QStringLiteral("Credit"), none);
    form.insert(QStringLiteral("Shift"), 1);
    form.insert(QStringLiteral("SuitablePaidoutId"), none);
    form.insert(QStringLiteral("oShift"), 1);
    form.insert(QStringLiteral("qualityratingvalue"), none);
    form.insert(QStringLiteral("invoices"), QStringLiteral("on"));
    form.insert(QStringLiteral("oRDetailsCategory"), 100);
    form.insert(QStringLiteral("oNewInvoiceDate"), date);
    // The date and the time of day go as separate fields, both taken from the header's date.
    form.insert(QStringLiteral("oNewInvoiceTime"), DateUtils::formatDate(vo->date(), QStringLiteral("HH:mm:ss")));
    form.insert(QStringLiteral("oInputQuery"), none);
    form.insert(QStringLiteral("oInputTab"), QStringLiteral("SubtotalByTags"));
    form.insert(QStringLiteral("oSelectedTabSubtotalByTags"), 0);
    form.insert(QStringLiteral("oSelectSortOrder"), 1);

    auto answered = std::make_shared<bool>(false);
    QPointer<InvoicesController> self(this);
    QPointer<brenlo::OperationToken> t(token);
    m_service->createRequest()
        ->endpoint(ediUrl())
        ->url(ReportPath)
        ->method(QStringLiteral("POST"))
        ->urlParams(query)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(form)
        ->dontParseResult(true)
        ->group(ACCEPT_REJECT_INVOICE + invoice->toString())
        ->label(QStringLiteral("InvoiceEDIReport ") + action)
        ->onResult([answered](const QCborValue &) { *answered = true; })
        ->onComplete([self, t, answered](brenlo::IServiceRequest *) {
            // Only an answer of the back office counts as done; the list reloads either way.
            if (t) {
                // Any reply sets the flag and its content is not examined, so a result means that
                // the back office answered. The token is settled before the reload begins.
                if (*answered)
                    t->setResult();
                else
                    t->setFault();
            }
            if (self)
                self->loadPendingInvoices();
        });
    return token;
}

} // namespace ledgerwick

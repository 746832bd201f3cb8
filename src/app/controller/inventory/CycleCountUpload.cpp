/*
 * Sends a location's counted entries to the inventory service as one SOAP request and clears them
 * from the model once the service has taken them. The entries are gathered into one row per UPC,
 * wrapped in an envelope and posted, while the model holds them locked and a busy flag turns away
 * a second upload. The reply is judged from its XML, since the answer to the request alone does
 * not show that the ticket was taken. Entries added while the request runs are not in the carried
 * list and stay in the model.
 */
#include "CycleCountUpload.h"

#include "LocationInventoryModel.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/F.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/tools/CoreTools.h"
#include "brenlo/tools/DateTimeFormatter.h"

#include <QHash>
#include <QXmlStreamReader>

namespace ledgerwick {

namespace {
const QString SoapEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

CycleCountUpload::CycleCountUpload(brenlo::IService *service, ServiceConfig *config, QObject *parent)
    : QObject(parent), m_service(service), m_config(config)
{ }

QString CycleCountUpload::payload(const QList<CycleCountItem *> &entries)
{
    // Sums of the carried entries themselves: totals on screen may still wait for their frame.
    QHash<QString, double> sums;
    // Entries come newest first, so the first one met for a UPC is its newest and gives the row
    // its time and place.
    QList<const CycleCountItem *> newest;
    for (const CycleCountItem *e : entries) {
        const QString upc = e->pricebookItem() ? e->pricebookItem()->upc() : QString();
        if (!sums.contains(upc))
            newest.append(e);
        // Counts 2 and 3 of one UPC and 4 of another make two rows, with quantities 5 and 4 and
        // row ids 0 and 1.
        sums[upc] += e->count();
    }
    QString items;
    int row = 0;
    for (const CycleCountItem *e : newest) {
        const QString upc = e->pricebookItem() ? e->pricebookItem()->upc() : QString();
        const double sum = sums.value(upc);
        items += SoapDocTemplates::fill(SoapDocTemplates::MobileInventoryItemTemplateTxt(),
            {{QStringLiteral("RowID"), QString::number(row++)}, {QStringLiteral("UPC"), upc},
                {QStringLiteral("QTY"), brenlo::numberToText(sum != 0 ? sum : e->count())},
                {QStringLiteral("Time"), F::getInstance()->isoDateTime()->format(e->datetimeCounted())}});
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
        + SoapDocTemplates::fill(
            SoapDocTemplates::MobileInventoryTemplateTxt(), {{QStringLiteral("MobileInventory"), items}});
}

QString CycleCountUpload::envelope(const QString &locationId, const QString &payload)
{
    return SoapDocTemplates::fill(SoapDocTemplates::UploadInvResultExtTemplateTxt(),
        {{QStringLiteral("StationId"), locationId}, {QStringLiteral("File"), payload}});
}

bool CycleCountUpload::accepted(const QByteArray &reply)
{
    const QString ns = SoapDocTemplates::serviceNamespace();
    QXmlStreamReader r(reply);
    bool taken = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // Checked on every start element, also after a Result was found, so a Fault further on
        // still refuses the ticket.
        if (r.name() == QLatin1String("Fault") && r.namespaceUri() == SoapEnvelopeNs)
            return false;
        if (!taken && r.name() == QLatin1String("Result") && r.namespaceUri() == ns) {
            // Child elements are included because the reader would otherwise raise an error on a
            // Result that holds markup, and the whole reply would be refused.
            const QString result = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (result.isEmpty() || result.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return false;
            taken = true;
        }
    }
    // A page that is no whole XML document (HTML, empty, cut off) says nothing of the ticket.
    return taken && !r.hasError();
}

void CycleCountUpload::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

bool CycleCountUpload::upload(LocationInventoryModel *model)
{
    if (m_busy || !model || model->locationId().isEmpty() || !m_config)
        return false;
    // This list is fixed here and used again for the removal; asking the model again on success
    // could remove entries that were never sent.
    const QList<CycleCountItem *> carried = model->cycleCountItems();
    const QString body = envelope(model->locationId(), payload(carried));
    setBusy(true);
    model->setLocked(carried);
    // Either object may be gone when the reply comes. The two are guarded apart, so a living model
    // is still cleared after this uploader was destroyed.
    QPointer<CycleCountUpload> self(this);
    QPointer<LocationInventoryModel> target(model);
    m_service->createRequest()
        ->endpoint(m_config->edi_api_url())
        ->url(QString::fromLatin1(Path))
        ->method(QStringLiteral("POST"))
        ->contentType(QStringLiteral("application/xml"))
        ->data(body)
        ->dontParseResult(true)
        ->label(QStringLiteral("UploadInvResultExt"))
        ->onResult([self, target, carried](const QCborValue &reply) {
            // The body may come as bytes or as text; the XML reader gets bytes in both cases.
            const bool ok = accepted(reply.isByteArray() ? reply.toByteArray() : reply.toString().toUtf8());
            if (target) {
                target->setLocked({});
                if (ok)
                    for (CycleCountItem *e : carried)
                        target->removeDataItem(e);
            }
            if (self)
                emit self->finished(ok);
        })
        ->onError([self](const QCborValue &) {
            if (self)
                emit self->finished(false);
        })
        ->onComplete([self, target](brenlo::IServiceRequest *) {
            // A failed request is unlocked only here, and busy is cleared only here, so both
            // depend on this handler running after success and failure alike. After a success the
            // second unlock changes nothing.
            if (target)
                target->setLocked({});
            if (self)
                self->setBusy(false);
        });
    return true;
}

} // namespace ledgerwick

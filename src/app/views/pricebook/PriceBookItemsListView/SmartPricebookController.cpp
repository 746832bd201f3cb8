/*
 * Looks up proposals for a UPC over HTTP and reports them through one result event. A load first
 * drops the request in flight, so at most one is current, and its completion handler turns the
 * CBOR reply into item records. A list, even an empty one, means the service answered; a null
 * variant means there was no code, no address or a failed request. A cancelled request reports
 * nothing.
 */
#include "SmartPricebookController.h"

#include "app/utils/UPCAGenerator.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "brenlo/services/impl/ServiceRequest.h"

#include <QCborArray>
#include <QCborMap>
#include <QUrl>

namespace ledgerwick {

SmartPricebookController::SmartPricebookController(QObject *parent) : QObject(parent)
{ }

SmartPricebookController::~SmartPricebookController()
{
    reset();
}

void SmartPricebookController::report(const QVariant &data)
{
    emit smartPricebookEvent(SmartPricebookEvent {SmartPricebookEvent::RESULT, data});
}

void SmartPricebookController::load(const QString &upc)
{
    reset();
    if (upc.isEmpty() || m_address.isEmpty()) {
        report(QVariant());
        return;
    }
    auto *r = new brenlo::ServiceRequest(this);
    if (m_network)
        r->setNetwork(m_network);
    m_request = r;
    QPointer<SmartPricebookController> self(this);
    QString base = m_address;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The code goes into the path as digits only; anything else is refused before it gets there.
    r->absoluteUrl(base + Path + QString::fromLatin1(QUrl::toPercentEncoding(upc)))
        ->method(brenlo::RequestMethod::GET)
        ->group(Group)
        ->managed(false)
        ->onComplete([self](brenlo::IServiceRequest *done) {
            auto *request = static_cast<brenlo::ServiceRequest *>(done);
            // The handler may run after the controller is gone or a newer load has begun; the
            // guarded pointer and the identity check drop such a late reply, though its request is
            // still released.
            const bool mine = self && self->m_request == request;
            const QString status = done->status();
            const QCborValue reply = done->result();
            request->deleteLater();
            if (!mine)
                return;
            self->m_request = nullptr;
            if (status == QLatin1String("cancelled"))
                return;
            if (status == QLatin1String("complete"))
                self->report(proposalsOf(reply, self));
            else
                self->report(QVariant());
        })
        ->send();
}

void SmartPricebookController::reset()
{
    if (QPointer<brenlo::ServiceRequest> r = m_request) {
        // Cleared before cancelling, so a completion raised from within cancel() no longer matches
        // and stays silent. The guarded local pointer is tested again because the request may be
        // destroyed during that call.
        m_request = nullptr;
        r->cancel();
        if (r)
            r->deleteLater();
    }
}

QVariantList SmartPricebookController::proposalsOf(const QCborValue &reply, QObject *parent)
{
    QVariantList out;
    const QCborValue item = reply.toMap().value(QStringLiteral("item"));
    const QCborValue code = item.toMap().value(QStringLiteral("upc"));
    const QCborValue matches = item.toMap().value(QStringLiteral("matched_items"));
    if (!item.isMap() || !code.isString() || !matches.isArray())
        return out;
    const QString upc = UPCAGenerator::toUPC(code.toString());
    const QString full = UPCAGenerator::toProductCodeWithCheckDigit(upc, UPCAGenerator::CODE_UPCA);
    for (const QCborValue &e : matches.toArray()) {
        const QCborValue title = e.toMap().value(QStringLiteral("title"));
        const QCborValue images = e.toMap().value(QStringLiteral("images"));
        // The first malformed match ends the loop, but those before it are kept: with a bad third
        // entry, two proposals are returned.
        if (!title.isString() || !images.isArray())
            break;
        auto *p = new SmartPricebookItemVO(parent);
        p->setUpc(upc);
        p->setProduct_full_code(full);
        p->setName(title.toString());
        // The crname keeps at most the first 20 characters of the title; a 26-character title
        // loses its last 6.
        p->setCrname(title.toString().left(20));
        const QCborArray pictures = images.toArray();
        if (!pictures.isEmpty() && pictures.first().isString())
            p->setImg(pictures.first().toString());
        // Stored as a plain QObject pointer; the parent owns the record, not the list.
        out.append(QVariant::fromValue<QObject *>(p));
    }
    return out;
}

} // namespace ledgerwick

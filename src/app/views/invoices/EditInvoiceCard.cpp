#include "EditInvoiceCard.h"

#include "app/controller/UMController.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/permissions/vesk/permissions/dataentry/DeleteInvoicesItems.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/model/async/impl/AsyncCollection.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/IService.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>

LW_REGISTER_CARD(editInvoiceCard, EditInvoiceCard)

namespace ledgerwick {

const QStringList EditInvoiceCard::PaymentMethods {
    QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Check"), QStringLiteral("Money order")};

namespace {

const QColor Red(0xFF0000);

QVariant asObject(QObject *o)
{
    return QVariant::fromValue(o);
}

} // namespace

EditInvoiceCard::EditInvoiceCard(QQuickItem *parent) : Card(parent), m_deleteRight(new DeleteInvoicesItems(this))
{
    setEnableFog(true);
    setSwipeable(true);
    setVisible(false);
    // However the card goes (its close button, a swipe, the back key, a decision), late answers stop here.
    connect(this, &Card::hide, this, [this] {
        release();
        // A header field typed in keeps the focus after a swipe or the back key: left now, the
        // look drops its text, which would otherwise show on (and go into) the next invoice.
        dropFocusWithin();
    });
}

EditInvoiceCard::~EditInvoiceCard()
{
    disconnect(m_itemActions);
}

void EditInvoiceCard::componentComplete()
{
    Card::componentComplete();
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void EditInvoiceCard::setServices(const Services &services)
{
    if (m_services.vendors)
        disconnect(m_services.vendors, nullptr, this, nullptr);
    if (m_services.invoices && m_services.invoices != services.invoices)
        m_services.invoices->hold(this, nullptr);
    m_services = services;
    m_pickerGuard = dynamic_cast<QObject *>(services.picker);
    if (m_services.vendors)
        connect(m_services.vendors, &VendorsController::change, this, [this] {
            emit vendorsChanged();
            emit formChanged();
        });
    emit servicesChanged();
    emit vendorsChanged();
}

void EditInvoiceCard::wired(platform::Context &context)
{
    Services s;
    s.service = context.get<brenlo::IService>();
    s.invoices = context.get<InvoicesController>();
    s.vendors = context.get<VendorsController>();
    s.picker = context.get<IItemPicker>();
    s.bus = &context.bus();
    s.dialogs = context.get<platform::IDialogs>();
    setServices(s);
    // The row actions bubble up from the lines list while the card is wired.
    disconnect(m_itemActions);
    m_itemActions = connect(this, &EditInvoiceCard::itemAction, this, &EditInvoiceCard::onItemAction);
    if (auto *um = context.get<UMController>())
        connect(um, &UMController::permissionsChange, this, &EditInvoiceCard::rightsChanged);
}

void EditInvoiceCard::unwired(platform::Context &context)
{
    disconnect(m_itemActions);
    if (auto *um = context.get<UMController>())
        disconnect(um, nullptr, this, nullptr);
    setServices({});
}

// Show and release --------------------------------------------------------------------------------

void EditInvoiceCard::release()
{
    ++m_show;
    if (m_services.service)
        m_services.service->cancel(InvoicesController::LOAD_PENDING_INVOICE_DETAILS);
    if (m_operation) {
        m_operation->onResult(brenlo::OperationToken::ValueHandler());
        m_operation->onFault(brenlo::OperationToken::ValueHandler());
    }
    m_operation = nullptr;
    m_pendingConfirmations.clear();
    setBusy(false);
}

void EditInvoiceCard::showInvoice(QObject *invoiceObject)
{
    release();
    auto *invoice = qobject_cast<InvoiceModel *>(invoiceObject);
    InvoiceModel *previousOwn = m_ownInvoice;
    m_ownInvoice = nullptr;
    if (invoice) {
        m_invoice = invoice;
    } else {
        m_ownInvoice = new InvoiceModel(this);
        m_ownInvoice->setMop(PaymentMethods.first());
        m_ownInvoice->invoiceVO()->setDate(now());
        m_invoice = m_ownInvoice;
    }
    // The line editor may still point at an earlier new invoice; it goes once the event loop is back.
    if (previousOwn)
        previousOwn->deleteLater();
    // A listed invoice stays alive for this card through the list's reloads.
    if (m_services.invoices)
        m_services.invoices->hold(this, invoice);
    m_isNew = !invoice;
    m_searchText.clear();
    watchInvoice();
    setVisible(true);
    if (invoice && m_services.invoices)
        m_services.invoices->loadInvoiceDetails(invoice); // every opening shows the lines the service holds
    if (m_services.vendors)
        m_services.vendors->loadVendors(true);
    emit invoiceChanged();
    emit formChanged();
    emit totalsChanged();
    emit searchTextChanged();
    emit rightsChanged();
}

void EditInvoiceCard::watchInvoice()
{
    for (const auto &c : std::as_const(m_invoiceConnections))
        disconnect(c);
    m_invoiceConnections.clear();
    if (!m_invoice)
        return;
    m_invoiceConnections << connect(m_invoice, &InvoiceModel::totalCostChange, this, &EditInvoiceCard::totalsChanged)
                         << connect(m_invoice, &InvoiceModel::totalQtyChange, this, &EditInvoiceCard::totalsChanged)
                         << connect(
                                m_invoice, &InvoiceModel::otherChargesChanged, this, &EditInvoiceCard::totalsChanged)
                         << connect(m_invoice, &InvoiceModel::mopChanged, this, &EditInvoiceCard::formChanged)
                         << connect(m_invoice, &InvoiceModel::checkNumberChanged, this, &EditInvoiceCard::formChanged);
    if (InvoiceVO *vo = m_invoice->invoiceVO())
        m_invoiceConnections << connect(vo, &InvoiceVO::propertyChange, this, &EditInvoiceCard::formChanged);
}

void EditInvoiceCard::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    setIsLoading(busy);
    emit busyChanged();
}

void EditInvoiceCard::setIsNew(bool isNew)
{
    if (isNew == m_isNew)
        return;
    m_isNew = isNew;
    emit formChanged();
}

brenlo::OperationToken *EditInvoiceCard::store(brenlo::OperationToken *token)
{
    m_operation = token;
    return token;
}

// Texts ---------------------------------------------------------------------------------------------

bool EditInvoiceCard::allowDeleteItems() const
{
    return UMController::getAction(static_cast<const IPermissionModel *>(m_deleteRight));
}

bool EditInvoiceCard::requiredFormFieldsFilled() const
{
    const InvoiceVO *vo = m_invoice ? m_invoice->invoiceVO() : nullptr;
    return vo && !vo->vendor_id().isEmpty() && !vo->id().isEmpty() && vo->date().isValid();
}

QString EditInvoiceCard::vendorText() const
{
    const InvoiceVO *vo = m_invoice ? m_invoice->invoiceVO() : nullptr;
    if (!vo || vo->vendor_id().isEmpty())
        return {};
    const QString name = m_services.vendors ? m_services.vendors->getMerchandiseVendorName(vo->vendor_id()) : QString();
    return name.isNull() ? vo->vendor_id() : name;
}

QString EditInvoiceCard::idText() const
{
    return m_invoice && m_invoice->invoiceVO() ? m_invoice->invoiceVO()->id() : QString();
}

QString EditInvoiceCard::dateText() const
{
    const InvoiceVO *vo = m_invoice ? m_invoice->invoiceVO() : nullptr;
    const F *f = F::getInstance();
    return vo && vo->date().isValid() && f ? f->date()->format(vo->date()) : QString();
}

QString EditInvoiceCard::mopText() const
{
    return m_invoice ? m_invoice->mop() : QString();
}

QString EditInvoiceCard::checkNumberText() const
{
    return m_invoice ? m_invoice->checkNumber() : QString();
}

void EditInvoiceCard::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

QString EditInvoiceCard::totalCostText() const
{
    return m_invoice ? F::getInstance()->currency2()->format(m_invoice->getTotalCost()) : QString();
}

QString EditInvoiceCard::totalQtyText() const
{
    return m_invoice && std::isfinite(m_invoice->getTotalQty()) ? brenlo::numberToText(m_invoice->getTotalQty())
                                                                : QString();
}

QString EditInvoiceCard::otherChargesText() const
{
    return m_invoice ? F::getInstance()->currency2()->format(m_invoice->otherCharges()) : QString();
}

QVariantList EditInvoiceCard::vendorChoices() const
{
    brenlo::AsyncCollection *list
        = m_services.vendors ? m_services.vendors->getCurrentLocationVendors(QStringLiteral("1")) : nullptr;
    QVariantList out;
    for (int i = 0; list && list->items() && i < list->items()->length(); ++i) {
        const QVariant v = list->items()->getItemAt(i);
        out.append(
            v.typeId() == qMetaTypeId<QCborMap>() ? QVariant(v.value<QCborMap>().toVariantMap()) : QVariant(v.toMap()));
    }
    return out;
}

// Header ----------------------------------------------------------------------------------------------

void EditInvoiceCard::chooseVendor(const QVariant &vendor)
{
    if (!mayPickVendor())
        return;
    const QVariant id = vendor.toMap().value(QStringLiteral("id"));
    if (!id.isValid() || id.isNull())
        return;
    const QString text = id.typeId() == QMetaType::Double ? brenlo::numberToText(id.toDouble()) : id.toString();
    m_invoice->invoiceVO()->setVendor_id(text);
    // Lines of another vendor carry that vendor's item numbers and costs.
    m_invoice->setLines({});
    emit formChanged();
}

void EditInvoiceCard::pressDate()
{
    if (!m_isNew || !m_invoice)
        return;
    const QDateTime date = m_invoice->invoiceVO()->date().isValid() ? m_invoice->invoiceVO()->date() : now();
    if (!m_services.dialogs) {
        emit datePopUpRequested(date);
        return;
    }
    platform::IDialogs::DateDialog texts;
    texts.title = QStringLiteral("Select Date");
    texts.accept = QStringLiteral("Accept");
    texts.cancel = QStringLiteral("Cancel");
    texts.today = QStringLiteral("Today");
    QPointer<EditInvoiceCard> self(this);
    const int show = m_show;
    m_services.dialogs->pickDate(
        date,
        [self, show](const QDateTime &picked) {
            if (self && self->m_show == show && picked.isValid())
                self->setChosenDate(picked);
        },
        texts);
}

void EditInvoiceCard::setChosenDate(const QDateTime &date)
{
    if (!m_isNew || !m_invoice || !date.isValid())
        return;
    m_invoice->invoiceVO()->setDate(date);
    emit formChanged();
}

void EditInvoiceCard::pressMop()
{
    if (!m_isNew || !m_invoice || !m_services.dialogs)
        return;
    QPointer<EditInvoiceCard> self(this);
    const int show = m_show;
    m_services.dialogs->options(Localization::text("select_MOP"), PaymentMethods,
        [self, show](int index) {
            if (self && self->m_show == show && self->m_invoice && index >= 0 && index < PaymentMethods.size())
                self->m_invoice->setMop(PaymentMethods.at(index));
        },
        {Localization::text("cancel"), QString()});
}

void EditInvoiceCard::commitNumber(const QString &text)
{
    if (!m_invoice || !numberEditable())
        return;
    m_invoice->invoiceVO()->setId(text);
    emit formChanged();
}

void EditInvoiceCard::commitCheckNumber(const QString &text)
{
    if (!m_invoice)
        return;
    m_invoice->setCheckNumber(text);
}

// Lines -----------------------------------------------------------------------------------------------

void EditInvoiceCard::redToast(const QString &text)
{
    if (m_services.dialogs)
        m_services.dialogs->toast(text, platform::IDialogs::Duration::Long, Red);
}

void EditInvoiceCard::handleBarcodeScanned(const QString &code)
{
    if (!m_invoice)
        return;
    if (!m_services.picker || !m_pickerGuard) {
        redToast(Localization::text("price_book_unavailable"));
        return;
    }
    QPointer<EditInvoiceCard> self(this);
    QPointer<InvoiceModel> invoice = m_invoice;
    const int show = m_show;
    const QString vendor = m_invoice->invoiceVO()->vendor_id();
    QVariantMap context {{QStringLiteral("property"), QStringLiteral("vendor_id")}, {QStringLiteral("value"), vendor}};
    m_services.picker->provideSelection(code, context)->onReady([self, invoice, show](brenlo::IPromise &p) {
        auto *result = dynamic_cast<brenlo::IAsyncValue *>(&p);
        QObject *item = result ? result->value().value<QObject *>() : nullptr;
        if (!self || self->m_show != show || !invoice || !item || !self->m_services.invoices)
            return;
        // The picked item lives as long as the picker keeps it; the line editor copies it at once.
        QPointer<QObject> picked(item);
        self->m_services.invoices->loadVinCosts(invoice->invoiceVO()->vendor_id())
            ->onResult([self, invoice, show, picked] {
                if (self && self->m_show == show && invoice && picked)
                    self->openLine(picked);
            });
    });
}

void EditInvoiceCard::openLine(QObject *item)
{
    if (!item || !m_invoice || !m_services.bus)
        return;
    m_services.bus->dispatch(CardNavigationEvent(CardNavigationEvent::NAVIGATE_INVOICE_ITEM_EDIT,
        QVariantMap {{QStringLiteral("item"), asObject(item)}, {QStringLiteral("invoice"), asObject(m_invoice)}}));
}

void EditInvoiceCard::pressScan()
{
    if (!requiredFormFieldsFilled()) {
        redToast(Localization::text("fill_all_fields_before_adding_items"));
        return;
    }
    if (!m_services.picker || !m_pickerGuard) {
        redToast(Localization::text("price_book_unavailable"));
        return;
    }
    if (m_services.bus)
        m_services.bus->dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
}

void EditInvoiceCard::pressSearch()
{
    if (!requiredFormFieldsFilled()) {
        redToast(Localization::text("fill_all_fields_before_adding_items"));
        return;
    }
    const QString text = m_searchText.isNull() ? QStringLiteral("") : m_searchText;
    handleBarcodeScanned(text);
    setSearchText(QString());
}

void EditInvoiceCard::clearSearch()
{
    setSearchText(QString());
}

void EditInvoiceCard::pressLine(int index)
{
    if (!m_invoice)
        return;
    const QList<InvoiceItemModel *> lines = m_invoice->lines();
    if (index >= 0 && index < lines.size())
        openLine(lines.at(index));
}

void EditInvoiceCard::onItemAction(const brenlo::ItemActionEvent &event)
{
    auto *line = qobject_cast<InvoiceItemModel *>(event.item.value<QObject *>());
    if (!line)
        return;
    if (event.action == EDIT_ITEM)
        openLine(line);
    else if (event.action == REMOVE_ITEM)
        removeLine(line);
}

void EditInvoiceCard::removeLine(InvoiceItemModel *line)
{
    // The row offers no removal without the right; an action that still arrives does nothing.
    if (!allowDeleteItems() || !m_invoice || !m_services.invoices)
        return;
    m_services.invoices->removeItemFromInvoice(line, m_invoice);
}

// Confirmations -----------------------------------------------------------------------------------------

void EditInvoiceCard::ask(Confirmation kind, std::function<void()> positive)
{
    QString title, message;
    QStringList buttons;
    switch (kind) {
    case SimilarInvoice:
        title = Localization::text("similar_invoice_found");
        message = Localization::text("similar_invoice_found_message");
        buttons = {Localization::text("close")};
        break;
    case Accept:
        title = Localization::text("accept_invoice");
        message = Localization::text("accept_invoice_message");
        buttons = {Localization::text("accept"), Localization::text("cancel")};
        break;
    case Reject:
        title = Localization::text("reject_invoice");
        message = Localization::text("reject_invoice_message");
        buttons = {Localization::text("reject"), Localization::text("cancel")};
        break;
    }
    // Only the first button of a question is its positive answer; the note has none.
    std::function<void()> onPositive = kind == SimilarInvoice ? std::function<void()>() : std::move(positive);
    if (m_services.dialogs) {
        QPointer<EditInvoiceCard> self(this);
        const int show = m_show;
        m_services.dialogs->alert(title, message, buttons, [self, show, onPositive](int index) {
            if (self && self->m_show == show && index == 0 && onPositive)
                onPositive();
        });
        return;
    }
    m_pendingConfirmations.insert(kind, onPositive);
    emit confirmationRequested(kind, title, message, buttons);
}

void EditInvoiceCard::answerConfirmation(int kind, int index)
{
    const std::function<void()> positive = m_pendingConfirmations.take(kind);
    if (index == 0 && positive)
        positive();
}

// Save, accept, reject ------------------------------------------------------------------------------------

void EditInvoiceCard::pressSave()
{
    if (m_busy || !m_invoice || !m_services.invoices)
        return;
    setBusy(true);
    if (!m_isNew) {
        runSave();
        return;
    }
    QPointer<EditInvoiceCard> self(this);
    store(m_services.invoices->checkInvoiceForExisting(m_invoice))
        ->onResult([self](const QVariant &exists) {
            if (!self)
                return;
            if (exists.toBool()) {
                self->setBusy(false);
                self->ask(SimilarInvoice, {});
                return;
            }
            self->runSave();
        })
        .onFault([self] {
            if (!self)
                return;
            self->setBusy(false);
            self->redToast(Localization::text("check_failed"));
        });
}

void EditInvoiceCard::runSave()
{
    QPointer<EditInvoiceCard> self(this);
    store(m_services.invoices->saveInvoice(m_invoice))
        ->onResult([self](const QVariant &uploaded) {
            if (!self)
                return;
            self->setBusy(false);
            if (uploaded.toBool())
                self->setIsNew(false); // the header is fixed from now on; later saves skip the check
            else
                self->redToast(Localization::text("invoice_not_saved"));
        })
        .onFault([self](const QVariant &fault) {
            if (!self)
                return;
            self->setBusy(false);
            const QString text = fault.toString();
            self->redToast(text.isEmpty() ? Localization::text("save_error_occurred") : text);
        });
}

void EditInvoiceCard::pressAccept()
{
    if (!m_busy && canDecide())
        ask(Accept, [this] { decide(true); });
}

void EditInvoiceCard::pressReject()
{
    if (!m_busy && canDecide())
        ask(Reject, [this] { decide(false); });
}

void EditInvoiceCard::decide(bool accept)
{
    if (m_busy || !canDecide() || !m_services.invoices)
        return;
    setBusy(true);
    QPointer<EditInvoiceCard> self(this);
    brenlo::OperationToken *token
        = accept ? m_services.invoices->acceptInvoice(m_invoice) : m_services.invoices->rejectInvoice(m_invoice);
    store(token)
        ->onResult([self] {
            if (!self)
                return;
            self->setBusy(false);
            self->close(true);
        })
        .onFault([self] {
            if (!self)
                return;
            self->setBusy(false);
            self->redToast(Localization::text("invoice_action_failed"));
        });
}

void EditInvoiceCard::pressClose()
{
    close(true);
}

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenlo {
class IService;
class OperationToken;
} // namespace brenlo
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class DeleteInvoicesItems;
class IItemPicker;
class InvoiceItemModel;
class InvoiceModel;
class InvoicesController;
class VendorsController;

/**
 * The overlay card of one purchase invoice: a pending one from the list, or a new one whose
 * header (vendor, number, date, method of payment) is entered here. Lines come from the price
 * book (a scanned or searched code) and open in the line editor; the card saves (after the
 * duplicate check for a new invoice), accepts and rejects. Each show and hide drops the handlers
 * of the card's last operation, so a late answer no longer acts on it.
 */
class EditInvoiceCard : public Card, public IInvoiceCard, public IBarcodeCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::InvoiceModel *invoiceModel READ invoiceModel NOTIFY invoiceChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(bool allowDeleteItems READ allowDeleteItems NOTIFY rightsChanged)
    Q_PROPERTY(bool requiredFormFieldsFilled READ requiredFormFieldsFilled NOTIFY formChanged)
    /** The number can be typed: a new invoice until its first accepted upload. */
    Q_PROPERTY(bool numberEditable READ numberEditable NOTIFY formChanged)
    /** Accept and reject are offered: an invoice the back office holds. */
    Q_PROPERTY(bool canDecide READ canDecide NOTIFY formChanged)
    /** A save, accept or reject is under way. */
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString vendorText READ vendorText NOTIFY formChanged)
    Q_PROPERTY(QString idText READ idText NOTIFY formChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY formChanged)
    Q_PROPERTY(QString mopText READ mopText NOTIFY formChanged)
    Q_PROPERTY(QString checkNumberText READ checkNumberText NOTIFY formChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString totalCostText READ totalCostText NOTIFY totalsChanged)
    Q_PROPERTY(QString totalQtyText READ totalQtyText NOTIFY totalsChanged)
    Q_PROPERTY(QString otherChargesText READ otherChargesText NOTIFY totalsChanged)
    /** The merchandise vendors of the selected location ({id, name} maps). */
    Q_PROPERTY(QVariantList vendorChoices READ vendorChoices NOTIFY vendorsChanged)
    Q_PROPERTY(bool nativeDialogs READ nativeDialogs NOTIFY servicesChanged)
public:
    static inline const QString EDIT_ITEM = QStringLiteral("editItem");
    static inline const QString REMOVE_ITEM = QStringLiteral("removeItem");
    /** The methods of payment, in the order the choice lists them. */
    static const QStringList PaymentMethods;
    static constexpr auto DisplayDateFormat = "MM/dd/yyyy";
    enum Confirmation { SimilarInvoice, Accept, Reject };
    Q_ENUM(Confirmation)

    explicit EditInvoiceCard(QQuickItem *parent = nullptr);
    ~EditInvoiceCard() override;

    struct Services
    {
        brenlo::IService *service = nullptr;
        InvoicesController *invoices = nullptr;
        VendorsController *vendors = nullptr;
        IItemPicker *picker = nullptr;
        platform::MessageBus *bus = nullptr;
        platform::IDialogs *dialogs = nullptr;
    };
    void setServices(const Services &services);
    Services services() const { return m_services; }
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    /** "Now" of a new invoice (tests pin it). */
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    InvoiceModel *invoiceModel() const { return m_invoice; }
    bool isNew() const { return m_isNew; }
    bool allowDeleteItems() const;
    bool requiredFormFieldsFilled() const;
    bool numberEditable() const { return m_isNew; }
    bool canDecide() const { return m_invoice && !m_isNew; }
    bool busy() const { return m_busy; }
    QString vendorText() const;
    QString idText() const;
    QString dateText() const;
    QString mopText() const;
    QString checkNumberText() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString totalCostText() const;
    QString totalQtyText() const;
    QString otherChargesText() const;
    QVariantList vendorChoices() const;
    bool nativeDialogs() const { return m_services.dialogs; }

    /** Shows the invoice, or a new one for null. */
    Q_INVOKABLE void showInvoice(QObject *invoice) override;
    /** Asks the price book for the item the code leads to, and opens a new line for it. */
    Q_INVOKABLE void handleBarcodeScanned(const QString &code) override;

    /** Whether the vendor picker may open (a new invoice). */
    Q_INVOKABLE bool mayPickVendor() const { return m_isNew && m_invoice; }
    /** The vendor picker closed with a vendor: a new vendor drops every line. */
    Q_INVOKABLE void chooseVendor(const QVariant &vendor);
    Q_INVOKABLE void pressDate();
    /** The in-app date pop-up closed: its date (its preset after a cancel) becomes the invoice's. */
    Q_INVOKABLE void setChosenDate(const QDateTime &date);
    Q_INVOKABLE void pressMop();
    /** The number field lost the focus after an edit. */
    Q_INVOKABLE void commitNumber(const QString &text);
    Q_INVOKABLE void commitCheckNumber(const QString &text);
    Q_INVOKABLE void pressScan();
    Q_INVOKABLE void pressSearch();
    Q_INVOKABLE void clearSearch();
    /** A tap on a line (the list's selection is not changed). */
    Q_INVOKABLE void pressLine(int index);
    Q_INVOKABLE void pressSave();
    Q_INVOKABLE void pressAccept();
    Q_INVOKABLE void pressReject();
    Q_INVOKABLE void pressClose();
    /** The in-app alert's answer: the index of the button pressed, -1 when it closed without one. */
    Q_INVOKABLE void answerConfirmation(int kind, int index);

signals:
    void invoiceChanged();
    void formChanged();
    void rightsChanged();
    void busyChanged();
    void searchTextChanged();
    void totalsChanged();
    void vendorsChanged();
    void servicesChanged();
    /** A row's button: "editItem" or "removeItem" with the line, bubbling from the lines list. */
    void itemAction(brenlo::ItemActionEvent event);
    /** The look opens its date pop-up preset to `date`. */
    void datePopUpRequested(const QDateTime &date);
    /** Without native dialogs the look shows its alert callout; it answers answerConfirmation(kind, index). */
    void confirmationRequested(int kind, const QString &title, const QString &message, const QStringList &buttons);

protected:
    void componentComplete() override;

private:
    void release();
    void setBusy(bool busy);
    void setIsNew(bool isNew);
    void watchInvoice();
    void openLine(QObject *item);
    void onItemAction(const brenlo::ItemActionEvent &event);
    void removeLine(InvoiceItemModel *line);
    void ask(Confirmation kind, std::function<void()> positive);
    void runSave();
    void decide(bool accept);
    void redToast(const QString &text);
    brenlo::OperationToken *store(brenlo::OperationToken *token);
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    Services m_services;
    QPointer<QObject> m_pickerGuard;
    QPointer<InvoiceModel> m_invoice;
    InvoiceModel *m_ownInvoice = nullptr;
    bool m_isNew = false;
    bool m_busy = false;
    QString m_searchText;
    QPointer<brenlo::OperationToken> m_operation;
    DeleteInvoicesItems *m_deleteRight;
    QList<QMetaObject::Connection> m_invoiceConnections;
    QMetaObject::Connection m_itemActions;
    QHash<int, std::function<void()>> m_pendingConfirmations;
    int m_show = 0;
    std::function<QDateTime()> m_clock;
};

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "app/controller/invoice/InvoiceItemEditor.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class InvoicesController;

/**
 * The overlay card of one invoice line: the item's texts, VIN, cases, units in case, the costs,
 * the discount and the credit switch, on the editor model `editor`. Save and the close button
 * hide it; a swipe or the back key only hide it (the line keeps what was committed into it).
 */
class EditInvoiceItemCard : public Card, public IInvoiceItemCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::InvoiceItemEditor *editor READ editor CONSTANT)
public:
    explicit EditInvoiceItemCard(QQuickItem *parent = nullptr);

    InvoiceItemEditor *editor() const { return m_editor; }
    void setController(InvoicesController *controller);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** Opens the editor for a price-book item (a new line) or a line of `invoice`, and shows the card. */
    Q_INVOKABLE void editItem(QObject *item, QObject *invoice) override;
    /** Save: only when the validators pass; then the card hides. */
    Q_INVOKABLE bool pressSave();
    Q_INVOKABLE void pressUndo();
    /** The close button: the line gets its opening values back and the card hides. */
    Q_INVOKABLE void pressClose();

protected:
    void componentComplete() override;

private:
    InvoiceItemEditor *m_editor;
};

} // namespace ledgerwick

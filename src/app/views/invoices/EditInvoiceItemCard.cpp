#include "EditInvoiceItemCard.h"

#include "app/controller/invoice/InvoicesController.h"
#include "app/navigation/CardRegistry.h"

#include <QQmlEngine>
#include <QQuickWindow>

LW_REGISTER_CARD(editInvoiceItemCard, EditInvoiceItemCard)

namespace ledgerwick {

EditInvoiceItemCard::EditInvoiceItemCard(QQuickItem *parent) : Card(parent), m_editor(new InvoiceItemEditor(this))
{
    setEnableFog(true);
    setSwipeable(true);
    setVisible(false);
    // However the card goes (save, close, swipe, back key), a new line not saved goes with it.
    connect(this, &Card::hide, this, [this] {
        m_editor->release();
        // A swipe or the back key leaves a field the focus; left later, it would commit into
        // whatever line the editor shows by then. Hidden, the look drops what it was typed.
        dropFocusWithin();
    });
}

void EditInvoiceItemCard::setController(InvoicesController *controller)
{
    m_editor->setController(controller);
}

void EditInvoiceItemCard::componentComplete()
{
    Card::componentComplete();
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void EditInvoiceItemCard::wired(platform::Context &context)
{
    setController(context.get<InvoicesController>());
}

void EditInvoiceItemCard::unwired(platform::Context &)
{
    setController(nullptr);
}

void EditInvoiceItemCard::editItem(QObject *item, QObject *invoice)
{
    if (m_editor->open(item, invoice))
        setVisible(true);
}

bool EditInvoiceItemCard::pressSave()
{
    if (!m_editor->save())
        return false;
    close(true);
    return true;
}

void EditInvoiceItemCard::pressUndo()
{
    m_editor->undo();
}

void EditInvoiceItemCard::pressClose()
{
    m_editor->undo();
    close(true);
}

} // namespace ledgerwick

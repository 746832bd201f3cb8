/*
 * Gives the invoice row renderer a settable link to its screen, which QML can bind to and follow
 * through the change signal.
 */
#pragma once

#include "DocflowInvoiceListItemRenderer.h"
#include "DocflowListView.h"

namespace ledgerwick {

/** The day list row of DocflowListView: the row with a reference to its screen. */
class DocflowListViewInnerClass1 : public DocflowInvoiceListItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DocflowListView *outerDocument READ outerDocument WRITE setOuterDocument NOTIFY
            outerDocumentChanged)
public:
    explicit DocflowListViewInnerClass1(QQuickItem *parent = nullptr) : DocflowInvoiceListItemRenderer(parent) { }
    DocflowListView *outerDocument() const { return m_outer; }
    void setOuterDocument(DocflowListView *view)
    {
        // Only a real change of view gets past here and notifies.
        if (m_outer == view)
            return;
        m_outer = view;
        emit outerDocumentChanged();
    }

signals:
    void outerDocumentChanged();

private:
    // Does not own the screen; reads as null after the screen is gone, so check it before use.
    QPointer<DocflowListView> m_outer;
};

} // namespace ledgerwick

/*
 * Extends the calendar row renderer with one notifying property, through which the row's QML can
 * reach the screen that shows it.
 */
#pragma once

#include "DocflowCalendarListItemRenderer.h"
#include "DocflowListView.h"

#include <QPointer>

namespace ledgerwick {

/** The calendar row of DocflowListView: the row with a reference to its screen. */
class DocflowListViewInnerClass0 : public DocflowCalendarListItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DocflowListView *outerDocument READ outerDocument WRITE setOuterDocument NOTIFY
            outerDocumentChanged)
public:
    explicit DocflowListViewInnerClass0(QQuickItem *parent = nullptr) : DocflowCalendarListItemRenderer(parent) { }
    DocflowListView *outerDocument() const { return m_outer; }
    void setOuterDocument(DocflowListView *view)
    {
        // Setting the same view again emits nothing, so bindings on the property are not evaluated
        // anew.
        if (m_outer == view)
            return;
        m_outer = view;
        emit outerDocumentChanged();
    }

signals:
    void outerDocumentChanged();

private:
    // Turns null by itself once the screen is destroyed, and no outerDocumentChanged is emitted
    // then.
    QPointer<DocflowListView> m_outer;
};

} // namespace ledgerwick

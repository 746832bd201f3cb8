/*
 * Declares a pop-up that owns a list and offers its main settings as its own properties, so QML
 * can set them without reaching into the list. The owner sets data and selection, opens the pop-up
 * and gets the chosen row with the close.
 */
#pragma once

#include "PopUpContainer.h"
#include "SelectableList.h"

#include <QJSValue>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A pick-one list anchored to its owner: choosing a row closes it with commit and that row. */
class ListCallout : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::SelectableList *list READ list CONSTANT)
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY labelFunctionChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QVariant context READ context WRITE setContext NOTIFY contextChanged)
public:
    explicit ListCallout(QQuickItem *parent = nullptr);

    SelectableList *list() const { return m_list; }
    QVariant dataProvider() const;
    void setDataProvider(const QVariant &provider);
    QJSValue labelFunction() const;
    void setLabelFunction(const QJSValue &fn);
    QVariant selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const QVariant &item);
    QVariant context() const { return m_context; }
    void setContext(const QVariant &context);

signals:
    void dataProviderChanged();
    void labelFunctionChanged();
    void selectedItemChanged();
    void contextChanged();

protected:
    void aboutToOpen() override;

private:
    // A child of this item, created in the constructor and kept for life, so it is not null.
    SelectableList *m_list;
    // The row to preselect at opening; a choice by the user is reported through close() and does
    // not change it.
    QVariant m_selectedItem;
    QVariant m_context;
};

} // namespace ledgerwick

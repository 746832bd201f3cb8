#pragma once

#include "CalloutFilterModel.h"
#include "PopUpContainer.h"
#include "SelectableList.h"

#include <QJSValue>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A pick-one list with a search field over its own copy of the rows. Opening empties the search
 * field (and asks for its focus unless preventAutoFocus); every change of it filters the copy.
 */
class SearchableListCallout : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::SelectableList *list READ list CONSTANT)
    Q_PROPERTY(ledgerwick::CalloutFilterModel *rows READ rows CONSTANT)
    /** Write a collection to offer its rows; reading gives the callout's own copy. */
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelChanged)
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY labelChanged)
    Q_PROPERTY(bool preventAutoFocus READ preventAutoFocus WRITE setPreventAutoFocus NOTIFY preventAutoFocusChanged)
    /** The search field's text; the look keeps its field and this in step. */
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    explicit SearchableListCallout(QQuickItem *parent = nullptr);

    SelectableList *list() const { return m_list; }
    CalloutFilterModel *rows() const { return m_rows; }
    QVariant dataProvider() const { return QVariant::fromValue<QObject *>(m_rows); }
    void setDataProvider(const QVariant &provider);
    QString labelField() const;
    void setLabelField(const QString &field);
    QJSValue labelFunction() const;
    void setLabelFunction(const QJSValue &fn);
    bool preventAutoFocus() const { return m_preventAutoFocus; }
    void setPreventAutoFocus(bool prevent);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

signals:
    void labelChanged();
    void preventAutoFocusChanged();
    void searchTextChanged();
    /** The search field should take the keyboard focus. */
    void searchFocusRequested();

protected:
    void aboutToOpen() override;

private:
    SelectableList *m_list;
    CalloutFilterModel *m_rows;
    bool m_preventAutoFocus = false;
    QString m_searchText;
};

} // namespace ledgerwick

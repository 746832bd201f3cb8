/*
 * Presents a filtered list without moving any row: m_rows keeps the rows in order and m_visible
 * holds the indexes of those shown. Reads by position go through m_visible, so a position in the
 * list is not an index into m_rows once a filter hid something. Filtering compares lower-cased
 * labels while display keeps their case; both ask the label function if one is set, and otherwise
 * read the label field.
 */
#include "CalloutFilterModel.h"

#include "InfiniteListProvider.h"
#include "ScriptEngine.h"
#include "brenlo/tools/CoreTools.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace ledgerwick {

CalloutFilterModel::CalloutFilterModel(QObject *parent) : QAbstractListModel(parent)
{ }

void CalloutFilterModel::setRows(const QVariantList &rows)
{
    beginResetModel();
    m_rows = rows;
    // New rows drop an earlier filter; the old indexes could point past the end of a shorter list.
    m_visible.clear();
    for (int i = 0; i < m_rows.size(); ++i)
        m_visible.append(i);
    endResetModel();
    emit lengthChanged();
}

void CalloutFilterModel::setLabelField(const QString &field)
{
    if (field == m_labelField)
        return;
    m_labelField = field;
    emit labelChanged();
}

void CalloutFilterModel::setLabelFunction(const QJSValue &fn)
{
    m_jsLabelFunction = fn;
    if (!fn.isCallable()) {
        m_labelFunction = {};
    } else {
        m_labelFunction = [this, fn](const QVariant &row) mutable -> QVariant {
            // The engine is looked up at each call, not when the function is set; without one the
            // row yields no label.
            QJSEngine *engine = scriptEngineOf(this);
            if (!engine)
                return {};
            const QJSValue r = fn.call({engine->toScriptValue(row)});
            // A script error becomes an invalid value, so the row displays as blank text instead
            // of an error message.
            return r.isError() ? QVariant() : r.toVariant();
        };
    }
    emit labelChanged();
}

void CalloutFilterModel::setLabelFunction(LabelFunction fn)
{
    m_jsLabelFunction = QJSValue();
    m_labelFunction = std::move(fn);
    emit labelChanged();
}

QString CalloutFilterModel::labelOf(const QVariant &row) const
{
    QVariant value;
    if (m_labelFunction)
        value = m_labelFunction(row);
    else if (!m_labelField.isEmpty())
        value = InfiniteListProvider::fieldOf(row, m_labelField);
    if (!brenlo::notEmpty(value))
        return QString();
    return value.toString().toLower();
}

QString CalloutFilterModel::shownLabel(const QVariant &row) const
{
    const QVariant value = m_labelFunction ? m_labelFunction(row) : InfiniteListProvider::fieldOf(row, m_labelField);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

void CalloutFilterModel::filter(const QString &text)
{
    const QString needle = text.toLower();
    QList<int> visible;
    // With the labels Cash, Bank and Cashier, the text CASH gives the indexes 0 and 2, and
    // getItemAt(1) then returns the Cashier row.
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString label = labelOf(m_rows.at(i));
        // The null test is needed on its own: an empty search text is contained in every string,
        // so contains() alone would let rows without a label through.
        if (!label.isNull() && label.contains(needle))
            visible.append(i);
    }
    // An unchanged result skips the reset, which would make attached views rebuild their rows.
    if (visible == m_visible)
        return;
    beginResetModel();
    m_visible = visible;
    endResetModel();
    emit lengthChanged();
}

QVariant CalloutFilterModel::getItemAt(int index) const
{
    return index >= 0 && index < m_visible.size() ? m_rows.at(m_visible.at(index)) : QVariant();
}

int CalloutFilterModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant CalloutFilterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_visible.size())
        return {};
    const QVariant row = m_rows.at(m_visible.at(index.row()));
    switch (role) {
    case ItemRole:
        return row;
    case LabelRole:
    case Qt::DisplayRole:
        return shownLabel(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> CalloutFilterModel::roleNames() const
{
    return {{ItemRole, "item"}, {LabelRole, "label"}, {Qt::DisplayRole, "display"}};
}

} // namespace ledgerwick

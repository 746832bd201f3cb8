#pragma once

#include "brenlo/components/core/SkinnableComponent.h"

#include "brenlo/components/list/ProviderModel.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
class QQmlComponent;

namespace platform {
class ListCollection;
}

namespace ledgerwick {

/**
 * A list of rows with one selected row, the base of the app's lists. Its skin draws the rows in the
 * part "dataGroup" (a ListView) and reports presses through pressRow().
 */
class SelectableList : public brenlo::SkinnableComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/SelectableListSkin.qml")
    /** A list model (a ListCollection, any QAbstractItemModel) or a plain array of rows. */
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    /** The rows as a model, for the skin. */
    Q_PROPERTY(QAbstractItemModel *model READ model NOTIFY dataProviderChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY labelFieldChanged)
    Q_PROPERTY(QQmlComponent *itemRenderer READ itemRenderer WRITE setItemRenderer NOTIFY itemRendererChanged)
    /** row -> component; when set it picks the renderer of each row. */
    Q_PROPERTY(QJSValue itemRendererFunction READ itemRendererFunction WRITE setItemRendererFunction NOTIFY
            itemRendererChanged)
    /** The skin part that shows the rows. */
    Q_PROPERTY(QQuickItem *dataGroup READ dataGroup NOTIFY dataGroupChanged)
public:
    explicit SelectableList(QQuickItem *parent = nullptr);

    QVariant dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant &provider);
    QAbstractItemModel *model() const { return m_model; }
    int length() const;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const;
    void setSelectedItem(const QVariant &item);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    QJSValue labelFunction() const { return m_labelFunction; }
    void setLabelFunction(const QJSValue &fn);

    QQmlComponent *itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(QQmlComponent *renderer);
    QJSValue itemRendererFunction() const { return m_itemRendererFunction; }
    void setItemRendererFunction(const QJSValue &fn);

    QQuickItem *dataGroup() const { return m_dataGroup; }
    /** Drawers that are not its skin (a callout's list) attach their rows here. */
    Q_INVOKABLE void setDataGroup(QQuickItem *group);

    Q_INVOKABLE QVariant getItemAt(int index) const;
    Q_INVOKABLE int getItemIndex(const QVariant &item) const;
    /** The text a row shows: labelFunction's result, else its labelField value. */
    Q_INVOKABLE QString itemToLabel(const QVariant &item) const;
    /** The component that draws `item`. */
    Q_INVOKABLE QQmlComponent *rendererFor(const QVariant &item) const;
    /** The user pressed row `index`: selects it unless the press is refused; "change" on a new selection. */
    Q_INVOKABLE void pressRow(int index);
    /** Scrolls the rows at once so that row `index` is in view. */
    Q_INVOKABLE void ensureIndexIsVisible(int index);

signals:
    void dataProviderChanged();
    void lengthChanged();
    void selectedIndexChanged();
    void labelFieldChanged();
    void itemRendererChanged();
    void dataGroupChanged();
    /** The user changed the selection. */
    void change(int index, const QVariant &item);

protected:
    QList<SkinPart> skinParts() const override { return {{QStringLiteral("dataGroup"), false}}; }
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    /** False refuses the press of that row (no selection, nothing starts from it). */
    virtual bool acceptsPress(int index) const;
    /** The skin part changed; subclasses attach their watches here. */
    virtual void dataGroupAttached(QQuickItem *group) { Q_UNUSED(group) }
    virtual void dataGroupDetached(QQuickItem *group) { Q_UNUSED(group) }

private:
    QVariant m_dataProvider;
    QPointer<QAbstractItemModel> m_model;
    brenlo::ProviderBinding m_rows;
    int m_selectedIndex = -1;
    QString m_labelField = QStringLiteral("label");
    QJSValue m_labelFunction;
    QPointer<QQmlComponent> m_itemRenderer;
    QJSValue m_itemRendererFunction;
    QPointer<QQuickItem> m_dataGroup;
};

} // namespace ledgerwick

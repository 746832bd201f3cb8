#pragma once

#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ledgerwick {

class ViewNavigator;

/**
 * The location summary's panel of fuel documents: one entry per list the user may view (fuel
 * invoices, bills of lading, credit-card statements, in that order); a tap pushes that list's
 * screen and leaves no entry marked.
 */
class DocumentsGroup : public QQuickItem, public ISummaryGroup, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** Maps with `name` (the entry's text) and `view` (the screen it pushes). */
    Q_PROPERTY(QVariantList documentsListCollection READ documentsListCollection NOTIFY documentsListCollectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    using ViewRight = std::function<bool(const QString &path)>;

    explicit DocumentsGroup(QQuickItem *parent = nullptr);

    QVariantList documentsListCollection() const { return m_entries; }
    int selectedIndex() const { return m_selectedIndex; }

    /** The entries the rights allow; no rights source gives none. */
    void initDataProvider(const ViewRight &viewRight);
    void setNavigator(ViewNavigator *navigator);

    void wired(platform::Context &context) override;
    void viewActivateHandler(bool force = false) override { Q_UNUSED(force) }

    /** A tap on an entry: matched by its name; the matching screen is pushed without data. */
    Q_INVOKABLE void documentsList_changeHandler(int index);
    /** The column texts of the rows: none. */
    Q_INVOKABLE static QString custom1LabelFunc(const QVariant &) { return QString(); }
    Q_INVOKABLE static QString custom2LabelFunc(const QVariant &) { return QString(); }

signals:
    void documentsListCollectionChanged();
    void selectedIndexChanged();
    /** A screen was asked for (also without a navigator, for the look and tests). */
    void viewRequested(const QString &view);

private:
    QVariantList m_entries;
    QPointer<ViewNavigator> m_navigator;
    int m_selectedIndex = -1;
};

} // namespace ledgerwick

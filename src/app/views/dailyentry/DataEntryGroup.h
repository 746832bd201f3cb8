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
 * The location summary's daily entry panel: fuel sales and store sales. A tap matches the row's
 * name with the current texts and pushes that screen without data, leaving no row marked. The
 * panel shows only where the "location.dataentry" view right allows.
 */
class DataEntryGroup : public QQuickItem, public ISummaryGroup, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** Maps with `name`. */
    Q_PROPERTY(QVariantList documentsList READ documentsList NOTIFY documentsListChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool allowed READ allowed NOTIFY documentsListChanged)
public:
    using ViewRight = std::function<bool(const QString &path)>;

    explicit DataEntryGroup(QQuickItem *parent = nullptr);

    QVariantList documentsList() const { return m_entries; }
    int selectedIndex() const { return m_selectedIndex; }
    bool allowed() const { return m_allowed; }

    void initDataProvider(const ViewRight &viewRight);
    void setNavigator(ViewNavigator *navigator);
    void wired(platform::Context &context) override;
    void viewActivateHandler(bool force = false) override { Q_UNUSED(force) }

    Q_INVOKABLE void documentsList_changeHandler(int index);

signals:
    void documentsListChanged();
    void selectedIndexChanged();
    void viewRequested(const QString &view);

private:
    QVariantList m_entries;
    QPointer<ViewNavigator> m_navigator;
    int m_selectedIndex = -1;
    bool m_allowed = false;
};

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "app/controller/inventory/ILocationCounts.h"
#include "app/model/LocationsListModel.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class LocationsController;
class Model;
class TagModel;
class TagsController;

/**
 * The list to pick a location from: an overlay on phones, the sidebar on tablets. Rows come from
 * the locations controller through the card's list model (search, tag grouping); each row shows
 * a metric the user's view rights allow and a comparison beside it, and a totals row sums the
 * rows shown. A failed list load shows the back office's message as a red toast.
 */
class LocationsListCard : public Card, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tablet READ tablet NOTIFY tabletChanged)
    Q_PROPERTY(ledgerwick::LocationsListModel *locationsListModel READ locationsListModel CONSTANT)
    Q_PROPERTY(QStringList custom1Labels READ custom1Labels NOTIFY custom1LabelsChanged)
    Q_PROPERTY(QStringList custom2Labels READ custom2Labels CONSTANT)
    Q_PROPERTY(QString custom1Label READ custom1Label NOTIFY custom1LabelChanged)
    Q_PROPERTY(QString custom2Label READ custom2Label NOTIFY custom2LabelChanged)
    /** False when no metric is allowed: both column buttons are hidden. */
    Q_PROPERTY(bool columnButtonsVisible READ columnButtonsVisible NOTIFY custom1LabelsChanged)
    Q_PROPERTY(QString totals1Label READ totals1Label NOTIFY totalsChanged)
    Q_PROPERTY(QString totals2Label READ totals2Label NOTIFY totalsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /** The tag list of the tag chooser. */
    Q_PROPERTY(platform::ListCollection *tags READ tags NOTIFY servicesChanged)
    Q_PROPERTY(ledgerwick::TagModel *selectedTag READ selectedTag NOTIFY selectedTagChanged)
    Q_PROPERTY(QString tagLabel READ tagLabel NOTIFY selectedTagChanged)
    /** The list's highlighted row; -1 for none. */
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    /** Raised whenever every row is to redraw its columns. */
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr auto MAIN_CONTEXT = "main";
    static constexpr auto NoLocationsMessage = "No Locations available";
    static constexpr auto NoLocationsHint = "No Locations available at the moment. Please, ensure Locations are set up "
                                            "in VESK and proper workspaces assigned to you";

    explicit LocationsListCard(QQuickItem *parent = nullptr);
    ~LocationsListCard() override;

    bool tablet() const;
    LocationsListModel *locationsListModel() const { return m_listModel; }
    QStringList custom1Labels() const { return m_custom1Labels; }
    QStringList custom2Labels() const { return m_custom2Labels; }
    QString custom1Label() const { return m_custom1Label; }
    QString custom2Label() const { return m_custom2Label; }
    bool columnButtonsVisible() const { return !m_custom1Labels.isEmpty(); }
    QString totals1Label() const { return m_totals1; }
    QString totals2Label() const { return m_totals2; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    platform::ListCollection *tags() const;
    TagModel *selectedTag() const;
    QString tagLabel() const { return tagLabelFunc(selectedTag()); }
    int selectedIndex() const { return m_selectedIndex; }
    int revision() const { return m_revision; }
    bool busy() const { return m_busy; }

    using ViewRight = std::function<bool(const QString &path)>;
    using Clock = std::function<QDateTime()>;
    /** Who decides the metric rights (the built-in switch table by default); set before wiring. */
    void setViewRights(ViewRight rights) { m_viewRight = std::move(rights); }
    /** Today's date under "date" (the wall clock by default). */
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setServices(Model *model, LocationsController *locations, TagsController *tags, brenlo::IService *service,
        platform::MessageBus *bus, platform::IDialogs *dialogs);
    /** Who answers the cycle-count mark (the context's counts once wired); null shows no mark. */
    void setLocationCounts(ILocationCounts *counts);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** Builds the metric list (once) and activates. */
    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void viewActivateHandler();
    /** Empties the search; the chosen tag stays. */
    Q_INVOKABLE void loadData();

    Q_INVOKABLE QString custom1LabelFunc(QObject *item) const;
    Q_INVOKABLE QString custom2LabelFunc(QObject *item) const;
    Q_INVOKABLE bool showDecorator(QObject *item) const;
    Q_INVOKABLE QString tagLabelFunc(QObject *tag) const;

    /** The metric or comparison chooser closed with a text (nothing changes for one not offered). */
    Q_INVOKABLE void chooseMetric(const QString &label);
    Q_INVOKABLE void chooseComparison(const QString &label);
    Q_INVOKABLE void chooseTag(QObject *tag);
    /** A row of the list was chosen. */
    Q_INVOKABLE void locationsList_changeHandler(int index);
    /** The refresh control: ignored while the request service is busy. */
    Q_INVOKABLE void refresh();
    void onErrorMessage(const QString &message);
    Q_INVOKABLE void updateTotals();

signals:
    void tabletChanged();
    void custom1LabelsChanged();
    void custom1LabelChanged();
    void custom2LabelChanged();
    void totalsChanged();
    void searchTextChanged();
    void servicesChanged();
    void selectedTagChanged();
    void selectedIndexChanged();
    void revisionChanged();
    void busyChanged();
    /** A location's cycle-count entries changed; an empty id: any location's may have. */
    void locationCountsChanged(const QString &locationId);

protected:
    void componentComplete() override;

private:
    void initListSelection();
    void setSelectedIndex(int index);
    void markRowsUpdated();
    void setBusy(bool busy);
    QString metricKey() const;
    QString comparisonKey() const;

    LocationsListModel *m_listModel;
    QPointer<Model> m_model;
    QPointer<LocationsController> m_locations;
    QPointer<TagsController> m_tags;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    ILocationCounts *m_counts = nullptr;
    QMetaObject::Connection m_countsConnection;
    ViewRight m_viewRight;
    Clock m_clock;
    QStringList m_custom1Labels;
    QStringList m_custom2Labels;
    QString m_custom1Label;
    QString m_custom2Label;
    QString m_totals1, m_totals2;
    QString m_searchText;
    int m_selectedIndex = -1;
    int m_revision = 0;
    bool m_busy = false;
    bool m_created = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace ledgerwick

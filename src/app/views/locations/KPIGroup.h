#pragma once

#include "app/components/Card.h"
#include "app/model/Model.h"
#include "app/navigation/CardOperations.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace ledgerwick {

class TableIntervalChangeMessage;
struct ResultEvent;

/**
 * The key-figure cards of the location summary (store, fuel, profit projection). A show takes the
 * selected location's cached figures at once and asks the back office when none are cached or the
 * caller forces it. Each call remembers its location: a reply for a location that is no longer
 * selected is cached there and not shown. The phone cards share one interval through
 * TableIntervalChangeMessage. Subclasses give the record, the reply tests, the rows and the cells.
 */
class KPIGroup : public Card, public ISummaryGroup, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the key-figure cards")
    Q_PROPERTY(bool tablet READ tablet NOTIFY tabletChanged)
    /** The current interval's name (the header button). */
    Q_PROPERTY(QString custom1Label READ custom1Label NOTIFY custom1LabelChanged)
    Q_PROPERTY(QStringList custom1Labels READ custom1Labels CONSTANT)
    /** The header label over the last-year column (phone). */
    Q_PROPERTY(QString label2 READ label2 CONSTANT)
    /** The tablet's column headings, in column order. */
    Q_PROPERTY(QStringList columnHeadings READ columnHeadings CONSTANT)
    /** The rows: maps {name, key}. */
    Q_PROPERTY(QVariantList listDataProvider READ listDataProvider NOTIFY listDataProviderChanged)
    /** Raised at every redraw, so the cells are asked again. */
    Q_PROPERTY(int revision READ revision NOTIFY redrawn)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY redrawn)
    /** The tablet cards' busy indicator. */
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /** The time of the figures shown (store cards); null until the first figures. */
    Q_PROPERTY(QDateTime refreshDate READ refreshDate NOTIFY refreshDateChanged)
    Q_PROPERTY(QDateTime refreshed READ refreshDate NOTIFY refreshDateChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool calloutOpen READ calloutOpen NOTIFY calloutOpenChanged)
    Q_PROPERTY(QString fontString READ fontString CONSTANT)
    Q_PROPERTY(ledgerwick::ViewNavigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
public:
    enum class Busy { None, StatusBar, Indicator };

    struct Setup
    {
        QString cacheName;
        QString operation;
        QString method;
        /** The card's name in the report entries ("store", "fuel", "projection"). */
        QString where;
        Busy busy = Busy::None;
        /** The card reports the time of its figures (refreshDate and change). */
        bool dataTime = false;
        /** Phone cards: the interval chooser and its message. */
        bool chooser = false;
    };

    struct RowDef
    {
        QString key;
        QString name;
        QString right;
        /** The row shows the chevron of a row that opens a report. */
        bool decorator = true;
    };

    ~KPIGroup() override;

    bool tablet() const { return m_tablet; }
    QString custom1Label() const { return m_interval; }
    QStringList custom1Labels() const { return m_intervalNames; }
    QString label2() const;
    QStringList columnHeadings() const;
    QVariantList listDataProvider() const { return m_rows; }
    int revision() const { return m_revision; }
    virtual bool hasRecord() const = 0;
    bool busy() const { return m_busy; }
    QDateTime refreshDate() const { return m_refreshDate; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool calloutOpen() const { return m_calloutOpen; }
    static QString fontString();
    ViewNavigator *navigator() const { return m_navigator; }
    void setNavigator(ViewNavigator *navigator);
    const Setup &setup() const { return m_setup; }
    /** The interval key ("projections", "on_date", "mtd", "ytd") of the button's name; empty for none. */
    QString intervalKey() const;
    /** The interval keys of the tablet columns, in order. */
    static const QStringList &tabletColumns();

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    using Rights = std::function<bool(const QString &right)>;
    /** Who decides the rights of rows and taps (the signed-in user's by default; tests give their own). */
    void setRights(Rights rights);

    /** Uses these instead of the context's (tests, screenshots). */
    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus);

    Q_INVOKABLE void viewActivateHandler(bool force = false) override;
    /** Builds the rows (the container has wired the card). */
    Q_INVOKABLE void init();
    Q_INVOKABLE void custom1Label_clickHandler();
    /** The chooser closed: with a chosen name, or none when tapped outside. */
    Q_INVOKABLE void custom1LabelCallout_closeHandler(bool commit, const QString &name = QString());
    void onTableIntervalChange(const TableIntervalChangeMessage &message);
    void onBusyIndicatorHide();
    /** A tap on a row. */
    Q_INVOKABLE void dataList_changeHandler(int index);

    Q_INVOKABLE QString labelLabelFunc(const QVariant &row) const;
    Q_INVOKABLE QString custom1LabelFunc(const QVariant &row) const;
    Q_INVOKABLE QString custom2LabelFunc(const QVariant &row) const;
    Q_INVOKABLE QString todayLabelFunction(const QVariant &row) const
    {
        return tabletCell(row, QStringLiteral("on_date"));
    }
    Q_INVOKABLE QString mtdLabelFunction(const QVariant &row) const { return tabletCell(row, QStringLiteral("mtd")); }
    Q_INVOKABLE QString ytdLabelFunction(const QVariant &row) const { return tabletCell(row, QStringLiteral("ytd")); }
    Q_INVOKABLE QString projectionLabelFunction(const QVariant &row) const
    {
        return tabletCell(row, QStringLiteral("projections"));
    }
    /** The tablet cell of a row for an interval key. */
    Q_INVOKABLE QString tabletCell(const QVariant &row, const QString &interval) const;
    Q_INVOKABLE virtual QString lastYearMessage(const QVariant &row) const;
    Q_INVOKABLE virtual bool showDecorator(const QVariant &row) const;

    /** Loads not yet answered (tests, the benchmark). */
    int pendingLoads() const { return m_pendingLoads; }

signals:
    void tabletChanged();
    void custom1LabelChanged();
    void listDataProviderChanged();
    void redrawn();
    void busyChanged();
    void refreshDateChanged();
    void selectedIndexChanged();
    void calloutOpenChanged();
    void navigatorChanged();
    /** New figures are shown (the summary takes the card's data time). */
    void change();
    /** A row opened a report view. */
    void pushRequested(const QString &viewName, const QUrl &look);
    void loadEnded();

protected:
    KPIGroup(Setup setup, bool tablet, QQuickItem *parent);

    void setTablet(bool tablet);
    Model *model() const { return m_model; }
    QString selectedLocationId() const;
    /** The selected location has its record (locationVO). */
    bool selectedLocationHasRecord() const;

    /** The rows for an interval key, each with its right, in table order. */
    virtual QList<RowDef> rowDefs(const QString &interval) const = 0;
    /** The phone store card builds its rows per interval. */
    virtual bool rowsFollowInterval() const { return false; }
    /** Whether a show calls; `cached` says whether the cache gave a record. */
    virtual bool shouldCall(bool cached, bool force) const { return !cached || force; }
    /** The data of a reply to cache and show, or none when the reply is not taken. */
    virtual std::optional<QVariant> readReply(const ResultEvent &event) const = 0;
    /** Whether the selection allows taking a reply at all. */
    virtual bool selectionTakes() const { return !selectedLocationId().isEmpty(); }
    /** Takes cached or replied data as the record; false when it is not the card's record. */
    virtual bool takeData(const QVariant &data) = 0;
    virtual void dropRecord() = 0;
    /** The profit projection redraws after every reply, taken or not. */
    virtual bool redrawsAfterEveryReply() const { return false; }
    virtual QString phoneCell(const QString &row, const QString &interval, bool lastYear) const = 0;
    virtual QString tabletCellOf(const QString &row, const QString &interval) const = 0;
    /** The record may be shown: a location is selected (phone store: and it has its record). */
    virtual bool cellsShown() const { return !selectedLocationId().isEmpty(); }
    /** A tap on the row `key` may open its report. */
    virtual bool tapOpens(const QString &key) const;

    void redraw();

private:
    friend class KPILoad;
    void call(const QString &locationId);
    void replied(const QString &locationId, const std::optional<QVariant> &data);
    void faulted();
    void setBusy(bool busy);
    void clearBusy();
    void setRefreshDate(const QDateTime &time);
    void setInterval(const QString &name);
    void buildRows(const QString &interval);
    static QString rowKey(const QVariant &row);
    bool allowed(const QString &right) const;

    Setup m_setup;
    bool m_tablet;
    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    platform::MessageBus *m_bus = nullptr;
    QPointer<ViewNavigator> m_navigator;
    QStringList m_intervalNames;
    QString m_interval;
    QVariantList m_rows;
    int m_revision = 0;
    bool m_busy = false;
    QDateTime m_refreshDate;
    int m_selectedIndex = -1;
    bool m_calloutOpen = false;
    bool m_initialized = false;
    int m_pendingLoads = 0;
    Rights m_rights;
};

} // namespace ledgerwick

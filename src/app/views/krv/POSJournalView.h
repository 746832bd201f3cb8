#pragma once

#include "app/components/IInfiniteListService.h"
#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}
namespace platform {
class MessageBus;
}

namespace ledgerwick {

class InfiniteListProvider;
class KRVJournalFilterModel;
class Model;
class UserProfileController;
class VideoJournalreport;

/**
 * The POS journal of the selected location: fifty events a page under the view's own filter.
 * A filter change reloads page 1 on the next frame (the changes of one frame fold into one
 * request). Rows stay the reply's maps with the display flag `bWarning`; a row whose `id` the
 * list already holds is dropped, and a page that brings nothing new ends the paging.
 */
class POSJournalView : public QQuickItem,
                       public IExtendedView,
                       public IInfiniteListService,
                       public INavigatorView,
                       public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView ledgerwick::IInfiniteListService)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(int itemsPerPage READ itemsPerPage CONSTANT)
    Q_PROPERTY(ledgerwick::KRVJournalFilterModel *filterModel READ filterModel CONSTANT)
    Q_PROPERTY(ledgerwick::InfiniteListProvider *infiniteListProvider READ infiniteListProvider CONSTANT)
    Q_PROPERTY(ledgerwick::VideoJournalreport *videoJournalPermission READ videoJournalPermission CONSTANT)
    /** The journal list (a MobileList), set by the look. */
    Q_PROPERTY(QQuickItem *dataList READ dataList WRITE setDataList NOTIFY dataListChanged)
    /** A page request is under way. */
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    /** The product's promotion panel shows instead of the journal. */
    Q_PROPERTY(bool promoVisible READ promoVisible NOTIFY stateChanged)
    /** The two-line empty message: page 1 was answered with no row. */
    Q_PROPERTY(bool emptyMessageVisible READ emptyMessageVisible NOTIFY stateChanged)
    /** The last page request failed. */
    Q_PROPERTY(bool notLoaded READ notLoaded NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString emptyDetailText READ emptyDetailText CONSTANT)
    Q_PROPERTY(QString notLoadedText READ notLoadedText CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY formFactorChanged)
public:
    static inline const QString Group = QStringLiteral("pos_journal");
    static inline const QString CamerasGroup = QStringLiteral("krvCameras");
    static inline const QString Path = QStringLiteral("/app.php/pjrarchive/reports/journal");
    static constexpr int PageSize = 50;
    /** The loss-prevention product's id in the account's enabled products. */
    static constexpr int KrvProduct = 11;

    explicit POSJournalView(QQuickItem *parent = nullptr);
    ~POSJournalView() override;

    QString title() const { return QStringLiteral("POS Journal"); }
    QString backButtonTitle() const override;
    bool hideListButton() const override { return true; }
    QString statusText() const override { return QStringLiteral("POS Journal"); }
    QDateTime refreshed() const override { return m_refreshed; }
    int itemsPerPage() const override { return PageSize; }
    void loadPage(int page) override { loadNextPage(page); }

    KRVJournalFilterModel *filterModel() const { return m_filterModel; }
    InfiniteListProvider *infiniteListProvider() const { return m_provider; }
    VideoJournalreport *videoJournalPermission() const { return m_permission; }
    QQuickItem *dataList() const { return m_dataList; }
    void setDataList(QQuickItem *list);
    bool refreshing() const { return m_refreshing; }
    bool promoVisible() const { return m_promoVisible; }
    bool emptyMessageVisible() const;
    bool notLoaded() const { return m_notLoaded; }
    QString emptyText() const;
    QString emptyDetailText() const;
    QString notLoadedText() const;
    bool isTablet() const;

    /** Takes the managed objects by hand (tests); wiring does the same from the context. */
    void setServices(
        Model *model, brenlo::IService *service, UserProfileController *profile, platform::MessageBus *bus);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** Each wiring: follows the filter and loads when the list is empty. */
    Q_INVOKABLE void init();
    /** Unwired: stops following the filter. */
    Q_INVOKABLE void destroyView();
    /** From page 1, after the product and right checks. */
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void loadNextPage(int page = 1);
    /** The navigator covered or popped the view. */
    Q_INVOKABLE void deactivated();
    /** The navigator's moments: covered, the rows go; shown again, the list loads anew. */
    void viewDeactivated() override;
    void viewActivated() override;
    /** The summary or the filter button: asks the shell for the filter card on the view's filter. */
    Q_INVOKABLE void openFilter();
    /** The list's selection changed to `index`: opens the event card for a journal row. */
    Q_INVOKABLE void rowSelected(int index);
    /** A row of the reply as the list holds it: the map with `bWarning`, or null without an `id`. */
    static QVariant takeRow(const QCborValue &element);
    /** The rows of one reply, in order. */
    static QVariantList readPage(const QCborValue &reply);
    /** A row as a map, whatever form QML handed it in. */
    static QCborMap rowMap(const QVariant &row);
    Q_INVOKABLE static bool isLoadingRow(const QVariant &row);
    /** A journal row's field as text (for the look). */
    Q_INVOKABLE static QString field(const QVariant &row, const QString &name);

    /** The bus requests the view sends, for the shell's card routing and for tests. */
    struct CardRequest
    {
        QString type;
        QVariant data;
    };

signals:
    void refreshedChanged();
    void dataListChanged();
    void stateChanged();
    void formFactorChanged();
    /** A page was taken into the list. */
    void change();
    /** Asks the shell for an overlay card: "krv_pos_journal_event", "krv_pos_journal_filters_request",
     *  "permission_request". */
    void cardNavigation(const QString &type, const QVariant &data);

protected:
    void componentComplete() override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void clear(bool resetEnd);
    void filterChanged();
    void applyRows(QVariantList rows, const QString &lastParam);
    void fault();
    bool allowed() const;
    bool productAvailable() const;
    void requestPermission();
    void sendCard(const QString &type, const QVariant &data);
    void setRefreshing(bool on);
    void setRefreshed(const QDateTime &time);
    /** The selected location's id when it is a whole number. */
    bool locationNumber(qint64 *id) const;

    KRVJournalFilterModel *m_filterModel;
    InfiniteListProvider *m_provider;
    VideoJournalreport *m_permission;
    QPointer<QQuickItem> m_dataList;
    QPointer<Model> m_model;
    brenlo::IService *m_service = nullptr;
    QPointer<QObject> m_serviceGuard;
    QPointer<UserProfileController> m_profile;
    QPointer<platform::MessageBus> m_bus;
    QMetaObject::Connection m_filterConnection;
    platform::FrameTicker::Handle m_reload = 0;
    QDateTime m_refreshed;
    bool m_refreshing = false;
    bool m_promoVisible = false;
    bool m_notLoaded = false;
    bool m_firstAnswered = false;
    bool m_wired = false;
    bool m_covered = false;
};

} // namespace ledgerwick

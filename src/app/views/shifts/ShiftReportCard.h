#pragma once

#include "ShiftReportRow.h"
#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "app/valueObjects/ShiftReportVO.h"
#include "app/valueObjects/ShiftVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QPointer>

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class ShiftConfirmationPopUp;
class ShiftConfirmationPopUpEvent;

/**
 * The overlay card of one cash-register shift: its report in blocks, and accept, reject and undo,
 * each confirmed in the shift confirmation pop-up and posted for the location of the shift (the
 * one its list was loaded for), never a later selection. An answer acts only while the card still
 * shows the shift it was asked for.
 */
class ShiftReportCard : public Card, public platform::IWireable, public IDataCard
{
    Q_OBJECT
    QML_ELEMENT
    /** The shift shown: the list row's own record. */
    Q_PROPERTY(ledgerwick::ShiftVO *shift READ shift WRITE setShift NOTIFY shiftChanged)
    Q_PROPERTY(QString shiftNumber READ shiftNumber NOTIFY headerChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY headerChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY headerChanged)
    Q_PROPERTY(bool showFuelInfo READ showFuelInfo NOTIFY showFuelInfoChanged)
    Q_PROPERTY(platform::ListCollection *fuelProducts READ fuelProducts CONSTANT)
    Q_PROPERTY(QString totalFuelVolume READ totalFuelVolume NOTIFY reportChanged)
    Q_PROPERTY(QString totalFuelSales READ totalFuelSales NOTIFY reportChanged)
    Q_PROPERTY(bool hasTotalFuel READ hasTotalFuel NOTIFY reportChanged)
    Q_PROPERTY(platform::ListCollection *summaryRows READ summaryRows CONSTANT)
    Q_PROPERTY(platform::ListCollection *creditSales READ creditSales CONSTANT)
    Q_PROPERTY(platform::ListCollection *otherSales READ otherSales CONSTANT)
    Q_PROPERTY(platform::ListCollection *miscellaneous READ miscellaneous CONSTANT)
    Q_PROPERTY(platform::ListCollection *departments READ departments CONSTANT)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY statusChanged)
    Q_PROPERTY(bool canReject READ canAccept NOTIFY statusChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY statusChanged)
    Q_PROPERTY(ledgerwick::ShiftConfirmationPopUp *popUp READ popUp WRITE setPopUp NOTIFY popUpChanged)
public:
    explicit ShiftReportCard(QQuickItem *parent = nullptr);
    ~ShiftReportCard() override;

    ShiftVO *shift() const { return m_shift; }
    void setShift(ShiftVO *shift);
    /** The shell hands the pressed list row's record here before it shows the card. */
    void setCardData(const QVariant &data) override { setShift(qobject_cast<ShiftVO *>(data.value<QObject *>())); }
    QString shiftNumber() const { return m_shiftNumber; }
    QString startText() const { return m_startText; }
    QString endText() const { return m_endText; }
    bool showFuelInfo() const;
    platform::ListCollection *fuelProducts() const { return m_fuelProducts; }
    QString totalFuelVolume() const { return m_totalFuelVolume; }
    QString totalFuelSales() const { return m_totalFuelSales; }
    bool hasTotalFuel() const { return m_hasTotalFuel; }
    platform::ListCollection *summaryRows() const { return m_summary; }
    platform::ListCollection *creditSales() const { return m_credit; }
    platform::ListCollection *otherSales() const { return m_other; }
    platform::ListCollection *miscellaneous() const { return m_misc; }
    platform::ListCollection *departments() const { return m_departments; }
    ShiftReportVO *report() const { return m_report; }
    /** Accept and Reject: a pending shift; Undo: an accepted or rejected one. */
    bool canAccept() const;
    bool canUndo() const;
    ShiftConfirmationPopUp *popUp() const { return m_popUp; }
    void setPopUp(ShiftConfirmationPopUp *popUp);

    void setServices(brenlo::IService *service, platform::MessageBus *bus, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;

    /** Asks for the shown shift's report (on showing, and on a location change once it has a shift). */
    Q_INVOKABLE void load();
    Q_INVOKABLE void pressAccept();
    Q_INVOKABLE void pressReject();
    Q_INVOKABLE void pressUndo();
    Q_INVOKABLE void pressClose();
    /** The report rows' value column width, for the headings over them. */
    Q_INVOKABLE static double valueColumnWidth(double width, int columns);
    /** Takes the pop-up's choice and makes the call. */
    void confirmed(const ShiftConfirmationPopUpEvent &event);
    /** Fills the header and the blocks from a report reply (an empty one leaves the header alone). */
    void fill(const QCborValue &result);
    /** Empties the header and every block. */
    void clear();

protected:
    void componentComplete() override;

signals:
    void shiftChanged();
    void headerChanged();
    void showFuelInfoChanged();
    void reportChanged();
    void statusChanged();
    void popUpChanged();
    /** The permission request card is to open with these breadcrumbs. */
    void permissionRequested(const QStringList &breadcrumbs);
    /** A report or decision call ended (whatever the outcome). */
    void callEnded();
    /** The body is to scroll to its top. */
    void scrollToTop();

private:
    void openPopUp(const QString &action, const QString &shift, const QString &date);
    void decisionFailed(const QString &action, const QCborValue &error);
    void setHeader(const QString &number, const QString &start, const QString &end);
    void track(brenlo::IServiceRequest *request);
    void followStatus();

    QPointer<ShiftVO> m_shift;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<ShiftConfirmationPopUp> m_popUp;
    QMetaObject::Connection m_popUpConfirm, m_statusConnection;
    QString m_shiftNumber, m_startText, m_endText;
    QString m_totalFuelVolume, m_totalFuelSales;
    bool m_hasTotalFuel = false;
    QPointer<ShiftReportVO> m_report;
    QPointer<QObject> m_rowsOwner;
    platform::ListCollection *m_fuelProducts, *m_summary, *m_credit, *m_other, *m_misc, *m_departments;
    QObject *m_fuelRight, *m_undoRight;
    int m_calls = 0;
};

} // namespace ledgerwick

#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "app/valueObjects/ShiftVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QPointer>

namespace brenlo {
class IService;
}
namespace platform {
class MessageBus;
}

namespace ledgerwick {

class Model;
class ViewNavigator;

/**
 * The shifts card of the location summary: at most four shifts of one status, newest first,
 * with a toggle between pending and accepted. It shows the stored list of the selected location
 * and asks the back office when none is stored, the stored one is empty, or a refresh is forced.
 * A reply is stored under the location it was asked for, and shown only while that location is
 * still selected.
 */
class ShiftsGroup : public Card, public platform::IWireable, public ISummaryGroup
{
    Q_OBJECT
    QML_ELEMENT
    /** The toggle's caption, which is also the filter: the "pending" or the "accepted" text. */
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY toggleLabelChanged)
    /** The rows shown. */
    Q_PROPERTY(platform::ListCollection *shifts READ shifts CONSTANT)
public:
    explicit ShiftsGroup(QQuickItem *parent = nullptr);

    QString toggleLabel() const { return m_toggleLabel; }
    platform::ListCollection *shifts() const { return m_rows; }
    /** Every shift the card holds, in its order (the stored or the sorted reply order). */
    QList<ShiftVO *> allShifts() const;

    void setServices(Model *model, brenlo::IService *service, platform::MessageBus *bus);
    void wired(platform::Context &context) override;

    /** Shows the selected location's shifts: stored, or from a list call (always with `force`). */
    Q_INVOKABLE void viewActivateHandler(bool force = false) override;
    Q_INVOKABLE void toggle();
    /** A press on the heading: the full list with the toggle's caption (`listRequested`). */
    Q_INVOKABLE void openList();
    /** A press on a row: `shiftRequested` with its record; no row stays selected. */
    Q_INVOKABLE void pressRow(int index);
    Q_INVOKABLE static QString startDateFunction(QObject *item);
    /** The rows' value column width, for the headings over them. */
    Q_INVOKABLE static double valueColumnWidth(double width, int columns);
    Q_INVOKABLE static QString endDateFunction(QObject *item);

protected:
    void componentComplete() override;

signals:
    void toggleLabelChanged();
    /** The shift report card is to show this record. */
    void shiftRequested(ledgerwick::ShiftVO *shift);
    /** The full list is to be pushed with this caption as its data. */
    void listRequested(const QString &caption);
    /** A list reply was handled (stored, and shown when its location is still selected). */
    void replied(const QString &locationId);

private:
    void show(const QList<ShiftVO *> &shifts, QObject *owner);
    void filter();
    void setToggleLabel(const QString &label);
    QString selectedLocationId() const;

    QPointer<Model> m_model;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    QPointer<ViewNavigator> m_navigator;
    QString m_toggleLabel;
    platform::ListCollection *m_rows;
    QList<QPointer<ShiftVO>> m_all;
    // The records of the list shown and of the one before it (a report card may hold one of them).
    QPointer<QObject> m_owner, m_previousOwner;
};

} // namespace ledgerwick

#pragma once

#include "LocationDataView.h"

#include <QDate>
#include <QString>

namespace platform {
class IDialogs;
} // namespace platform

namespace ledgerwick {

class DailyEntrySelection;

/**
 * A daily entry screen: the figures of one day and shift of the selected location, chosen in the
 * header (the date picker and the shift callout); every choice loads again.
 */
class DailyEntryView : public LocationDataView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ledgerwick::DailyEntrySelection *selection READ selection CONSTANT)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString shiftLabel READ shiftLabel NOTIFY labelsChanged)
public:
    /** `defaultShift`: the shift asked for while none is chosen. */
    explicit DailyEntryView(const QString &defaultShift, QQuickItem *parent = nullptr);
    ~DailyEntryView() override;

    DailyEntrySelection *selection() const { return m_selection; }
    QString dateLabel() const;
    QString shiftLabel() const;

    Q_INVOKABLE void viewActivateHandler() override;
    Q_INVOKABLE void pickDate();
    /** A press on the shift label: true when the callout may open (the shift list is not empty). */
    Q_INVOKABLE bool shiftCalloutMayOpen() const;
    Q_INVOKABLE void shiftChosen(const QString &shift);
    /** The shift callout closed by a press outside. */
    Q_INVOKABLE void shiftCalloutClosedOutside();

    static QString formatDate(const QDate &date);

signals:
    void labelsChanged();

protected:
    /** Takes the model, the bus and the dialogs in place of the earlier ones. */
    void attach(Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs);
    platform::IDialogs *dialogs() const { return m_dialogs; }
    /** A load came back: counted, and the busy indicator hides. */
    void busyEnded();

private:
    DailyEntrySelection *m_selection;
    platform::IDialogs *m_dialogs = nullptr;
};

} // namespace ledgerwick

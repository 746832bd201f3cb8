#pragma once

#include <QList>
#include <QString>

namespace ledgerwick {

/**
 * What each detail report view is: its texts, its back-office call, its stored copy, when it loads
 * and what leaving the screen does. One row per view; the views read their row by class name.
 */
struct ReportViewTraits
{
    /** When the load handler first runs. */
    enum class Load { OnActivation, WhenWired };
    /** When the call goes out after the busy message. */
    enum class Request { AtOnce, NextFrame };
    /** Which navigator moment counts as leaving. */
    enum class LeaveOn { Removal, Deactivation };
    /** How the phone's orientation comes back when a chart view leaves. */
    enum class Rotation { None, NextFrame, AtOnce };

    enum LeaveStep {
        DropSeries = 0x01,
        DropData = 0x02,
        StatusBarNotBusy = 0x04,
        HideBusy = 0x08,
        DataTipsOff = 0x10,
        DropMonthData = 0x20,
    };

    QString name;
    QString titleKey;
    QString backKey;
    QString operation;
    QString method;
    QString cacheName;
    Load load = Load::OnActivation;
    Request request = Request::AtOnce;
    LeaveOn leaveOn = LeaveOn::Removal;
    Rotation rotation = Rotation::None;
    int leaveSteps = 0;
    /** The busy states are cleared before the reply is read, not after. */
    bool clearsBusyBeforeReading = false;

    bool leaves(LeaveStep step) const { return leaveSteps & step; }

    /** The twelve views in the order of the reports. */
    static const QList<ReportViewTraits> &all();
    /** The row of a view class, or null. */
    static const ReportViewTraits *find(const QString &name);
};

} // namespace ledgerwick

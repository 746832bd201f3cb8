#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** What the user confirmed: the action, the shift number and date (or "Auto"), the comment (null when none). */
class ShiftConfirmationPopUpEvent
{
    Q_GADGET
    QML_VALUE_TYPE(shiftConfirmationPopUpEvent)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QString shift MEMBER shift CONSTANT)
    Q_PROPERTY(QString shiftDate MEMBER shiftDate CONSTANT)
    Q_PROPERTY(QVariant comment MEMBER comment CONSTANT)
public:
    static inline const QString CONFIRM = QStringLiteral("confirm");
    static inline const QString AUTO = QStringLiteral("Auto");

    ShiftConfirmationPopUpEvent() = default;
    ShiftConfirmationPopUpEvent(QString action, QString shift, QString shiftDate, QVariant comment)
        : action(std::move(action)),
          shift(std::move(shift)),
          shiftDate(std::move(shiftDate)),
          comment(std::move(comment))
    { }

    QString action;
    QString shift;
    QString shiftDate;
    /** A text, or null (an invalid QVariant) when the pop-up had no comment field. */
    QVariant comment;
};

} // namespace ledgerwick

Q_DECLARE_METATYPE(ledgerwick::ShiftConfirmationPopUpEvent)

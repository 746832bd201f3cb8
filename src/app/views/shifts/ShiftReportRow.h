#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One row of a shift report block as it is shown: its caption and up to three formatted values. */
class ShiftReportRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shift report card")
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString value1 MEMBER value1 CONSTANT)
    Q_PROPERTY(QString value2 MEMBER value2 CONSTANT)
    Q_PROPERTY(QString value3 MEMBER value3 CONSTANT)
    /** Caption and value in the ".blue-medium" colour (totals). */
    Q_PROPERTY(bool emphasis MEMBER emphasis CONSTANT)
public:
    ShiftReportRow(QString caption, QString value1, QString value2, QString value3, bool emphasis, QObject *parent)
        : QObject(parent),
          caption(std::move(caption)),
          value1(std::move(value1)),
          value2(std::move(value2)),
          value3(std::move(value3)),
          emphasis(emphasis)
    { }

    QString caption, value1, value2, value3;
    bool emphasis = false;
};

} // namespace ledgerwick

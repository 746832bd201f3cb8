#pragma once

#include "ReceiptLine.h"

#include <QObject>

namespace ledgerwick {

/** A receipt line with one text at the left and one at the right. */
class RecipeLeftRightLabelsGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString leftLabel MEMBER leftLabel CONSTANT)
    Q_PROPERTY(QString rightLabel MEMBER rightLabel CONSTANT)
public:
    explicit RecipeLeftRightLabelsGroup(QObject *parent = nullptr);
    RecipeLeftRightLabelsGroup(const QString &left, const QString &right, QObject *parent = nullptr);

    ReceiptLine line() const;

    QString leftLabel;
    QString rightLabel;
};

} // namespace ledgerwick

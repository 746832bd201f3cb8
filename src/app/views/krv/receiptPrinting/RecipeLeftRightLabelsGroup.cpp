/*
 * Carries a pair of texts and hands them out as a full-width left-right line. The texts are copied
 * when line() is called, so later changes don't reach a line already made.
 */
#include "RecipeLeftRightLabelsGroup.h"

namespace ledgerwick {

RecipeLeftRightLabelsGroup::RecipeLeftRightLabelsGroup(QObject *parent) : QObject(parent)
{ }

RecipeLeftRightLabelsGroup::RecipeLeftRightLabelsGroup(const QString &left, const QString &right, QObject *parent)
    : QObject(parent), leftLabel(left), rightLabel(right)
{ }

ReceiptLine RecipeLeftRightLabelsGroup::line() const
{
    ReceiptLine l;
    l.kind = ReceiptLine::Kind::LeftRight;
    l.left = leftLabel;
    l.right = rightLabel;
    l.fullWidth = true;
    return l;
}

} // namespace ledgerwick

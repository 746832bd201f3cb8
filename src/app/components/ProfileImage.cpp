/*
 * Keeps the badge at one density-scaled size and signals changes of its picture and mask items.
 */
#include "ProfileImage.h"

#include "brenlo/components/core/Density.h"

namespace ledgerwick {

ProfileImage::ProfileImage(QQuickItem *parent) : QQuickItem(parent)
{
    applySize();
    connect(brenlo::Density::instance(), &brenlo::Density::densityChanged, this, &ProfileImage::applySize);
}

void ProfileImage::applySize()
{
    // SIZE is scaled anew on each density change. setSize() makes the width and height explicit,
    // after which a new implicit size alone would no longer resize the item.
    const double s = brenlo::Density::instance()->px(SIZE);
    setImplicitSize(s, s);
    setSize(QSizeF(s, s)); // a fixed size
}

void ProfileImage::setImage(const QVariant &v)
{
    if (m_image == v)
        return;
    m_image = v;
    emit imageChanged();
}

void ProfileImage::setMask0(QQuickItem *v)
{
    if (m_mask0 == v)
        return;
    m_mask0 = v;
    emit mask0Changed();
}

void ProfileImage::setMask1(QQuickItem *v)
{
    if (m_mask1 == v)
        return;
    m_mask1 = v;
    emit mask1Changed();
}

} // namespace ledgerwick

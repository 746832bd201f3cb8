/*
 * Keeps a working copy of one tank in step with the held reply, the text fields and the gauge. The
 * order is setTank(), which only notes where the tank is, then populate(), which loads it. After
 * that an entry comes in as gallons or through the stick fields; either way the volume goes to the
 * copy and the reply, the gauge is redrawn and change() is raised last. The fields echo texts set
 * from here, so each text is stored before its signal, and the echo compares equal and stops.
 */
#include "TankGroupSimple.h"

#include "app/controller/fuel/FuelInventoryReply.h"
#include "brenlo/components/core/Density.h"

namespace ledgerwick {

TankGroupSimple::TankGroupSimple(QQuickItem *parent) : QQuickItem(parent)
{ }

void TankGroupSimple::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    emit editableChanged();
}

QStringList TankGroupSimple::committed() const
{
    return {m_tank.committedInches(), m_tank.committedNumerator(), m_tank.committedDenominator()};
}

void TankGroupSimple::setTank(QObject *reply, int product, const QString &key)
{
    m_reply = qobject_cast<FuelInventoryReply *>(reply);
    m_product = product;
    m_key = key;
}

void TankGroupSimple::populate()
{
    // Rows made again start from the tank as edited so far, with no committed stick values.
    m_tank = m_reply ? TankModel(m_reply->tank(m_product, m_key)) : TankModel();
    emit populated();
    // Goes through setGallons() and not gallonsInputChanged(), so loading a tank writes no volume
    // to the reply and raises no change().
    setGallons(m_tank.volume());
    drawGauge();
    lookupGallons();
}

void TankGroupSimple::setGallons(const QString &text)
{
    m_gallons = text;
    // Always told, so the field takes the text even when it differs only from what was typed.
    emit gallonsTextChanged();
}

void TankGroupSimple::writeVolume(const QString &volume)
{
    // The copy feeds the gauge, and the reply is what populate() reads again later, so both need
    // the new volume.
    m_tank.setVolume(volume);
    if (m_reply)
        m_reply->setVolume(m_product, m_key, volume);
}

void TankGroupSimple::lookupGallons()
{
    m_tank.gallonsLookup(m_gallons);
    emit committedChanged();
    drawGauge();
}

void TankGroupSimple::drawGauge()
{
    // The tank model measures in unscaled units. An item 300 pixels wide at scale 1.5 is passed as
    // 200, and a level of 50 comes back as 75 pixels.
    const double dp = brenlo::Density::instance()->scale();
    const double w = dp > 0 ? width() / dp : width();
    m_level = m_tank.levelLength(w) * dp;
    m_min = m_tank.minMarker(w) * dp;
    m_max = m_tank.maxMarker(w) * dp;
    emit gaugeChanged();
}

void TankGroupSimple::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        drawGauge();
}

void TankGroupSimple::gallonsInputChanged(const QString &text)
{
    if (!m_editable || text == m_gallons)
        return;
    // The limited text is what gets stored and written; the field is told only if it differs from
    // what was typed.
    const QString clamped = m_tank.clampEntry(text);
    m_gallons = clamped;
    if (clamped != text)
        emit gallonsTextChanged();
    writeVolume(clamped);
    lookupGallons();
    emit change();
}

void TankGroupSimple::stickInputChanged(int field, const QString &text)
{
    if (!m_editable || field < 0 || field > 2 || text == m_stick[field])
        return;
    m_stick[field] = text;
    emit stickTextsChanged();
    // The typed text takes part once its field is left; the lookup reads the committed values.
    const std::optional<QString> gallons = m_tank.stickLookup();
    // No result from the lookup leaves the gallons, the reply and the gauge as they were.
    if (!gallons)
        return;
    setGallons(*gallons);
    writeVolume(*gallons);
    drawGauge();
    emit change();
}

void TankGroupSimple::stickInputLeft(int field, const QString &text)
{
    // An empty text commits nothing, so leaving an untouched field keeps its earlier committed
    // value. The range test also lets the last branch below stand for the denominator alone.
    if (!m_editable || field < 0 || field > 2 || text.isEmpty())
        return;
    if (field == Inches)
        m_tank.commitInches(text);
    else if (field == Numerator)
        m_tank.commitNumerator(text);
    else
        m_tank.commitDenominator(text);
    // Emptied before the signal, so the field's own report of the empty text matches and is not
    // taken for an entry.
    m_stick[field].clear();
    emit stickTextsChanged();
    emit committedChanged();
}

} // namespace ledgerwick

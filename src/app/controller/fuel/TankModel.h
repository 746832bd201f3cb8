#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

#include <optional>

namespace ledgerwick {

/**
 * One tank of the daily fuel inventory: its reading in gallons and as a stick reading (whole
 * inches and a fraction), the calibration table that turns one into the other, and the gauge.
 * The tank object is the one of the held reply; `volume` is written back by the caller.
 */
class TankModel
{
public:
    /** Left and right room of the gauge, in the row's units. */
    static constexpr double Inset = 20;

    TankModel() = default;
    explicit TankModel(const QCborMap &tank) : m_tank(tank) { }

    const QCborMap &tank() const { return m_tank; }
    QString tankNumber() const;
    /** The tank's volume, `chart_data.volume`, as text. */
    QString volume() const;
    void setVolume(const QString &volume);

    QString committedInches() const { return m_inches; }
    QString committedNumerator() const { return m_numerator; }
    QString committedDenominator() const { return m_denominator; }
    /** A stick field left with a non-empty text: the text becomes its committed value. */
    void commitInches(const QString &text);
    void commitNumerator(const QString &text);
    void commitDenominator(const QString &text);

    /**
     * Gallons to stick reading: the first row whose gallons equals `gallons` sets the committed
     * values; every row passed before sets them to "0". An empty table leaves them.
     */
    void gallonsLookup(const QString &gallons);
    /** Stick reading to gallons: the matching row's gallons, or none (also while a value is empty). */
    std::optional<QString> stickLookup() const;
    /** An entered gallons text: over the capacity becomes the capacity, below 0 becomes "0". */
    QString clampEntry(const QString &text) const;

    /** The level bar's length in a row `width` wide; 0 without a capacity. Not clamped. */
    double levelLength(double width) const;
    /** Where the markers stand from the row's left edge; at the left inset without a capacity. */
    double minMarker(double width) const { return marker(width, QStringLiteral("minlevel")); }
    double maxMarker(double width) const { return marker(width, QStringLiteral("maxlevel")); }

    /**
     * The save body over every product of a reply, members in the order the back office reads:
     * `field_tank_sr`, `field_inches`, `field_water`.
     */
    static QCborMap saveBody(const QCborArray &products);
    /** A JSON value read as a number: a number, or a text of one ("" is 0); NaN otherwise. */
    static double number(const QCborValue &value);
    static QString text(const QCborValue &value);

private:
    double marker(double width, const QString &field) const;
    QCborArray rows() const { return m_tank.value(QStringLiteral("volumes")).toArray(); }

    QCborMap m_tank;
    QString m_inches;
    QString m_numerator;
    QString m_denominator;
};

} // namespace ledgerwick

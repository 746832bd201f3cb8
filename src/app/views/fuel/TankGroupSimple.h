#pragma once

#include "app/controller/fuel/FuelInventoryReply.h"
#include "app/controller/fuel/TankModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One tank of a product panel: its reading in gallons or as a stick reading, the calibration
 * lookups between the two, and the gauge. The tank object lives in the held reply; an entry writes
 * its volume there and raises change(). The look forwards every text change of its fields; a text
 * equal to the one the row set is no entry of the user.
 */
class TankGroupSimple : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(QString tankNumberLabel READ tankNumberLabel NOTIFY populated)
    Q_PROPERTY(QString gallonsText READ gallonsText NOTIFY gallonsTextChanged)
    /** The stick fields' texts (inches, numerator, denominator): what is being typed. */
    Q_PROPERTY(QStringList stickTexts READ stickTexts NOTIFY stickTextsChanged)
    /** The committed stick values, shown as the fields' hints while they are empty. */
    Q_PROPERTY(QStringList committed READ committed NOTIFY committedChanged)
    /** The gauge in item pixels: the level bar's length and where the markers stand. */
    Q_PROPERTY(double levelLength READ levelLength NOTIFY gaugeChanged)
    Q_PROPERTY(double minMarkerX READ minMarkerX NOTIFY gaugeChanged)
    Q_PROPERTY(double maxMarkerX READ maxMarkerX NOTIFY gaugeChanged)
public:
    enum StickField { Inches = 0, Numerator = 1, Denominator = 2 };
    Q_ENUM(StickField)
    /** The row's height, in authored pixels. */
    static constexpr double RowHeight = 100;

    explicit TankGroupSimple(QQuickItem *parent = nullptr);

    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    QString tankNumberLabel() const { return QStringLiteral("Tank# ") + m_tank.tankNumber(); }
    QString gallonsText() const { return m_gallons; }
    QStringList stickTexts() const { return {m_stick[0], m_stick[1], m_stick[2]}; }
    QStringList committed() const;
    double levelLength() const { return m_level; }
    double minMarkerX() const { return m_min; }
    double maxMarkerX() const { return m_max; }
    const TankModel &model() const { return m_tank; }

    /** The tank `key` of product `product` in the held reply (the reply is not owned). */
    Q_INVOKABLE void setTank(QObject *reply, int product, const QString &key);
    /** Shows the tank: label, the volume as the gallons text (no entry), the gauge, the gallons lookup. */
    Q_INVOKABLE void populate();

    /** The gallons field's text changed. */
    Q_INVOKABLE void gallonsInputChanged(const QString &text);
    /** A stick field's text changed. */
    Q_INVOKABLE void stickInputChanged(int field, const QString &text);
    /** A stick field lost the focus: a non-empty text is committed and the field emptied. */
    Q_INVOKABLE void stickInputLeft(int field, const QString &text);

signals:
    void editableChanged();
    void populated();
    void gallonsTextChanged();
    void stickTextsChanged();
    void committedChanged();
    void gaugeChanged();
    /** An entry of the user changed the tank's volume. */
    void change();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void writeVolume(const QString &volume);
    void drawGauge();
    void lookupGallons();
    void setGallons(const QString &text);

    QPointer<FuelInventoryReply> m_reply;
    int m_product = -1;
    QString m_key;
    TankModel m_tank;
    bool m_editable = false;
    QString m_gallons;
    QString m_stick[3];
    double m_level = 0, m_min = 0, m_max = 0;
};

} // namespace ledgerwick

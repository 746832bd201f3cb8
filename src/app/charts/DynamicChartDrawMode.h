/*
 * Holds the settings of one draw mode as a record that QML can create, bind to and change. Every
 * writable property goes through one shared setter, which stores the value and signals only a real
 * change. The texts for style, values and date part exist once as static members for C++ and are
 * repeated as constant properties for QML. No setter checks a text against those constants or one
 * index against the other, so a reader has to cope with unknown texts and with an end before the
 * start.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A preset window and draw style of the time-series chart, offered in a report's interval list. */
class DynamicChartDrawMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString LINE READ lineConstant CONSTANT)
    Q_PROPERTY(QString BARS READ barsConstant CONSTANT)
    Q_PROPERTY(QString SUM READ sumConstant CONSTANT)
    Q_PROPERTY(QString AVG READ avgConstant CONSTANT)
    Q_PROPERTY(QString DAY READ dayConstant CONSTANT)
    Q_PROPERTY(QString WEEK READ weekConstant CONSTANT)
    Q_PROPERTY(QString MONTH READ monthConstant CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY startIndexChanged)
    Q_PROPERTY(int endIndex READ endIndex WRITE setEndIndex NOTIFY endIndexChanged)
    Q_PROPERTY(bool drawStacked READ drawStacked WRITE setDrawStacked NOTIFY drawStackedChanged)
    Q_PROPERTY(QString zoomedModeName READ zoomedModeName WRITE setZoomedModeName NOTIFY zoomedModeNameChanged)
    /** LINE or BARS; the chart reads it while its autoDraw is off. */
    Q_PROPERTY(QString drawMode READ drawMode WRITE setDrawMode NOTIFY drawModeChanged)
    /** DAY, WEEK or MONTH: with MONTH the reports sum their points per calendar month. */
    Q_PROPERTY(QString datePart READ datePart WRITE setDatePart NOTIFY datePartChanged)
    Q_PROPERTY(QString valuesMode READ valuesMode WRITE setValuesMode NOTIFY valuesModeChanged)
public:
    // These texts are compared by content, so a copy spelled out by hand elsewhere stops matching
    // when one is changed here.
    static inline const QString LINE = QStringLiteral("drawLine");
    static inline const QString BARS = QStringLiteral("drawBars");
    static inline const QString SUM = QStringLiteral("drawSumValues");
    static inline const QString AVG = QStringLiteral("drawAvgValues");
    static inline const QString DAY = QStringLiteral("drawByDay");
    static inline const QString WEEK = QStringLiteral("drawByWeek");
    static inline const QString MONTH = QStringLiteral("drawByMonth");

    using QObject::QObject;

    // READ names a function, so each static text needs a getter on the instance; being CONSTANT,
    // these properties need no change signal.
    QString lineConstant() const { return LINE; }
    QString barsConstant() const { return BARS; }
    QString sumConstant() const { return SUM; }
    QString avgConstant() const { return AVG; }
    QString dayConstant() const { return DAY; }
    QString weekConstant() const { return WEEK; }
    QString monthConstant() const { return MONTH; }

    QString name() const { return m_name; }
    void setName(const QString &v) { set(m_name, v, &DynamicChartDrawMode::nameChanged); }
    int startIndex() const { return m_startIndex; }
    // The two ends change one at a time: going from 0..7 to 30..60 start first, listeners briefly
    // see 30..7.
    void setStartIndex(int v) { set(m_startIndex, v, &DynamicChartDrawMode::startIndexChanged); }
    int endIndex() const { return m_endIndex; }
    void setEndIndex(int v) { set(m_endIndex, v, &DynamicChartDrawMode::endIndexChanged); }
    bool drawStacked() const { return m_drawStacked; }
    void setDrawStacked(bool v) { set(m_drawStacked, v, &DynamicChartDrawMode::drawStackedChanged); }
    QString zoomedModeName() const { return m_zoomedModeName; }
    void setZoomedModeName(const QString &v) { set(m_zoomedModeName, v, &DynamicChartDrawMode::zoomedModeNameChanged); }
    QString drawMode() const { return m_drawMode; }
    void setDrawMode(const QString &v) { set(m_drawMode, v, &DynamicChartDrawMode::drawModeChanged); }
    QString datePart() const { return m_datePart; }
    void setDatePart(const QString &v) { set(m_datePart, v, &DynamicChartDrawMode::datePartChanged); }
    QString valuesMode() const { return m_valuesMode; }
    void setValuesMode(const QString &v) { set(m_valuesMode, v, &DynamicChartDrawMode::valuesModeChanged); }

signals:
    void nameChanged();
    void startIndexChanged();
    void endIndexChanged();
    void drawStackedChanged();
    void zoomedModeNameChanged();
    void drawModeChanged();
    void datePartChanged();
    void valuesModeChanged();

private:
    // Compares before writing, so setting an equal value emits nothing and a two-way binding comes
    // to rest. The member is written before the signal, so a slot that reads the property back
    // gets the new value. T is deduced from both arguments, which must therefore have the same
    // type.
    template<class T> void set(T &member, const T &v, void (DynamicChartDrawMode::*changed)())
    {
        if (member == v)
            return;
        member = v;
        emit(this->*changed)();
    }

    QString m_name;
    int m_startIndex = 0;
    int m_endIndex = 0;
    bool m_drawStacked = true;
    QString m_zoomedModeName;
    QString m_drawMode = BARS;
    QString m_datePart = DAY;
    QString m_valuesMode = SUM;
};

} // namespace ledgerwick

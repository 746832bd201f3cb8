#pragma once

// Keep the constants, `table` and the QML properties in step.
#include "app/utils/Glyph.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <utility>

/** Glyph texts of the embedded second icon face (family Fonts::AWESOME_ICONS). */
namespace ledgerwick::awesomeicon {

// clang-format off
inline const QString HISTORY = glyph(0xF1DA);
inline const QString CALENDAR = glyph(0xF073);
inline const QString LIST = glyph(0xF00B);
inline const QString CHART = glyph(0xF1FE);
inline const QString COMMENT = glyph(0xF27A);
inline const QString GLOBE = glyph(0xF0AC);
inline const QString PLUS = glyph(0xF067);
inline const QString TAG = glyph(0xF02B);
inline const QString ANGLE_LEFT = glyph(0xF104);
inline const QString SETTINGS = glyph(0xF0C9);
// clang-format on

/** Every glyph of the table: name and code point, in declaration order. */
inline constexpr std::array<std::pair<const char *, char16_t>, 10> table{{
    {"HISTORY", 0xF1DA},
    {"CALENDAR", 0xF073},
    {"LIST", 0xF00B},
    {"CHART", 0xF1FE},
    {"COMMENT", 0xF27A},
    {"GLOBE", 0xF0AC},
    {"PLUS", 0xF067},
    {"TAG", 0xF02B},
    {"ANGLE_LEFT", 0xF104},
    {"SETTINGS", 0xF0C9},
}};

} // namespace ledgerwick::awesomeicon

namespace ledgerwick {

/** The awesomeicon glyph texts for QML: `AwesomeIcon.NAME`. */
class AwesomeIconTable : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AwesomeIcon)
    QML_SINGLETON
    // clang-format off
    Q_PROPERTY(QString HISTORY READ get_HISTORY CONSTANT)
    Q_PROPERTY(QString CALENDAR READ get_CALENDAR CONSTANT)
    Q_PROPERTY(QString LIST READ get_LIST CONSTANT)
    Q_PROPERTY(QString CHART READ get_CHART CONSTANT)
    Q_PROPERTY(QString COMMENT READ get_COMMENT CONSTANT)
    Q_PROPERTY(QString GLOBE READ get_GLOBE CONSTANT)
    Q_PROPERTY(QString PLUS READ get_PLUS CONSTANT)
    Q_PROPERTY(QString TAG READ get_TAG CONSTANT)
    Q_PROPERTY(QString ANGLE_LEFT READ get_ANGLE_LEFT CONSTANT)
    Q_PROPERTY(QString SETTINGS READ get_SETTINGS CONSTANT)
    // clang-format on
public:
    using QObject::QObject;
    // clang-format off
    QString get_HISTORY() const { return awesomeicon::HISTORY; }
    QString get_CALENDAR() const { return awesomeicon::CALENDAR; }
    QString get_LIST() const { return awesomeicon::LIST; }
    QString get_CHART() const { return awesomeicon::CHART; }
    QString get_COMMENT() const { return awesomeicon::COMMENT; }
    QString get_GLOBE() const { return awesomeicon::GLOBE; }
    QString get_PLUS() const { return awesomeicon::PLUS; }
    QString get_TAG() const { return awesomeicon::TAG; }
    QString get_ANGLE_LEFT() const { return awesomeicon::ANGLE_LEFT; }
    QString get_SETTINGS() const { return awesomeicon::SETTINGS; }
    // clang-format on
};

} // namespace ledgerwick

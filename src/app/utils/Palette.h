/*
 * Holds the colours as compile-time numbers and hands them to C++ through color() and to QML
 * through a singleton. A colour stands in four places: a constant, a table row, a property and its
 * getter. The getters read the constants while rgb() reads the table, so a changed value has to be
 * edited in both to keep Palette.red and Palette.rgb.red equal. A new row also needs a larger
 * array size, since the size is written out.
 */
#pragma once

// The app's named colours, 0xRRGGBB without alpha.
#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <utility>

namespace ledgerwick::palette {

// clang-format off
inline constexpr quint32 white = 0xFFFFFF;
inline constexpr quint32 light = 0xF7F7F7;
// A dark grey rather than 0x000000: its channels are 87, 88 and 95.
inline constexpr quint32 black = 0x57585F;
inline constexpr quint32 gray = 0xBBBBBB;
inline constexpr quint32 black2 = 0x63646B;
// Darker than gray, whereas black2, red2, yellow2 and green2 are lighter than the colours they are
// numbered after.
inline constexpr quint32 gray2 = 0x757575;
inline constexpr quint32 red = 0xDE1D2E;
inline constexpr quint32 grayline = 0xD5D5D5;
inline constexpr quint32 red2 = 0xE32B3D;
inline constexpr quint32 yellow = 0xF5BB30;
inline constexpr quint32 green = 0x3BA839;
inline constexpr quint32 yellow2 = 0xFFCD53;
inline constexpr quint32 green2 = 0x42BA3F;
// clang-format on

/** Every colour: name and value, in declaration order. */
inline constexpr std::array<std::pair<const char *, quint32>, 13> table{{
    {"white", 0xFFFFFF},
    {"light", 0xF7F7F7},
    {"black", 0x57585F},
    {"gray", 0xBBBBBB},
    {"black2", 0x63646B},
    {"gray2", 0x757575},
    {"red", 0xDE1D2E},
    {"grayline", 0xD5D5D5},
    {"red2", 0xE32B3D},
    {"yellow", 0xF5BB30},
    {"green", 0x3BA839},
    {"yellow2", 0xFFCD53},
    {"green2", 0x42BA3F},
}};

/** A palette value as a colour (opaque unless `alpha` from 0 to 1 says otherwise). */
inline QColor color(quint32 rgb, double alpha = 1.0)
{
    // fromRgb ignores the top byte of the number and makes the colour opaque, so the missing alpha
    // in the constants does no harm.
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace ledgerwick::palette

namespace ledgerwick {

/** The palette for QML: `Palette.red` is a colour; `Palette.rgb.red` the number. */
class PaletteTable : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Palette)
    QML_SINGLETON
    // clang-format off
    Q_PROPERTY(QColor white READ get_white CONSTANT)
    Q_PROPERTY(QColor light READ get_light CONSTANT)
    Q_PROPERTY(QColor black READ get_black CONSTANT)
    Q_PROPERTY(QColor gray READ get_gray CONSTANT)
    Q_PROPERTY(QColor black2 READ get_black2 CONSTANT)
    Q_PROPERTY(QColor gray2 READ get_gray2 CONSTANT)
    Q_PROPERTY(QColor red READ get_red CONSTANT)
    Q_PROPERTY(QColor grayline READ get_grayline CONSTANT)
    Q_PROPERTY(QColor red2 READ get_red2 CONSTANT)
    Q_PROPERTY(QColor yellow READ get_yellow CONSTANT)
    Q_PROPERTY(QColor green READ get_green CONSTANT)
    Q_PROPERTY(QColor yellow2 READ get_yellow2 CONSTANT)
    Q_PROPERTY(QColor green2 READ get_green2 CONSTANT)
    Q_PROPERTY(QVariantMap rgb READ rgb CONSTANT)
    // clang-format on
public:
    using QObject::QObject;
    // clang-format off
    QColor get_white() const { return palette::color(palette::white); }
    QColor get_light() const { return palette::color(palette::light); }
    QColor get_black() const { return palette::color(palette::black); }
    QColor get_gray() const { return palette::color(palette::gray); }
    QColor get_black2() const { return palette::color(palette::black2); }
    QColor get_gray2() const { return palette::color(palette::gray2); }
    QColor get_red() const { return palette::color(palette::red); }
    QColor get_grayline() const { return palette::color(palette::grayline); }
    QColor get_red2() const { return palette::color(palette::red2); }
    QColor get_yellow() const { return palette::color(palette::yellow); }
    QColor get_green() const { return palette::color(palette::green); }
    QColor get_yellow2() const { return palette::color(palette::yellow2); }
    QColor get_green2() const { return palette::color(palette::green2); }
    // clang-format on
    QVariantMap rgb() const
    {
        // Built anew on each read. QVariantMap sorts by key, so QML sees the names in alphabetical
        // order, not in that of the table.
        QVariantMap m;
        // The values go in as plain unsigned numbers: red arrives as 14556462, which is 0xDE1D2E.
        for (const auto &[name, value] : palette::table)
            m.insert(QString::fromLatin1(name), value);
        return m;
    }
    /** A palette colour with an alpha from 0 to 1. */
    Q_INVOKABLE QColor alpha(const QColor &c, double a) const
    {
        QColor out = c;
        // Replaces the alpha instead of scaling it: 0.5 applied to a half-transparent colour
        // leaves 0.5, not 0.25.
        out.setAlphaF(float(a));
        return out;
    }
};

} // namespace ledgerwick

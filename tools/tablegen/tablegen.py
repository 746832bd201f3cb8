#!/usr/bin/env python3
"""Writes the glyph and colour headers of src/app/utils from their tables (*.table).

Usage: tablegen.py --list TABLE...          prints the header names it would write
       tablegen.py --out DIR TABLE...       writes them (only those whose text changed)

A table is one entry a line, NAME and a hexadecimal value ('#' starts a comment). Its file name
says what it holds: materialicon and awesomeicon are glyph tables (the value is the code point),
palette the named colours (the value is 0xRRGGBB). Each becomes the C++ constants, the `table`
array in declaration order and the QML singleton with one property per entry.
"""

import os
import re
import sys

GLYPHS = {
    "materialicon": ("MaterialIcon", "Glyph texts of the embedded material-design icon face (family Fonts::MATERIAL_ICONS)."),
    "awesomeicon": ("AwesomeIcon", "Glyph texts of the embedded second icon face (family Fonts::AWESOME_ICONS)."),
}
COLOURS = {"palette": "Palette"}


def read(path):
    entries, names = [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            m = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)\s+(?:0x)?([0-9A-Fa-f]+)", line)
            if not m:
                sys.exit(f"{path}:{number}: expected NAME HEX, got {line!r}")
            name, value = m.group(1), int(m.group(2), 16)
            if name in names:
                sys.exit(f"{path}:{number}: {name} appears twice")
            names.add(name)
            entries.append((name, value))
    if not entries:
        sys.exit(f"{path}: no entries")
    return entries


def kind_of(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    if stem in GLYPHS:
        return stem, "glyph"
    if stem in COLOURS:
        return stem, "colour"
    sys.exit(f"{path}: unknown table (expected one of {sorted(GLYPHS) + sorted(COLOURS)})")


def header_name(path):
    stem, kind = kind_of(path)
    return (GLYPHS[stem][0] if kind == "glyph" else COLOURS[stem]) + ".h"


def glyph_header(stem, entries):
    cls, doc = GLYPHS[stem]
    out = [
        "#pragma once",
        "",
        f"// Written by tools/tablegen from tools/tablegen/tables/{stem}.table; edit the table.",
        '#include "app/utils/Glyph.h"',
        "",
        "#include <QObject>",
        "#include <QString>",
        "#include <QtQml/qqmlregistration.h>",
        "",
        "#include <array>",
        "#include <utility>",
        "",
        f"/** {doc} */",
        f"namespace ledgerwick::{stem} {{",
        "",
        "// clang-format off",
    ]
    for name, cp in entries:
        if cp > 0xFFFF:
            sys.exit(f"{stem}: {name} = {cp:X} is not a 16-bit code point")
        out.append(f"inline const QString {name} = glyph(0x{cp:04X});")
    out += [
        "// clang-format on",
        "",
        "/** Every glyph of the table: name and code point, in declaration order. */",
        f"inline constexpr std::array<std::pair<const char *, char16_t>, {len(entries)}> table{{{{",
    ]
    out += [f'    {{"{name}", 0x{cp:04X}}},' for name, cp in entries]
    out += [
        "}};",
        "",
        f"}} // namespace ledgerwick::{stem}",
        "",
        "namespace ledgerwick {",
        "",
        f"/** The {stem} glyph texts for QML: `{cls}.NAME`. */",
        f"class {cls}Table : public QObject",
        "{",
        "    Q_OBJECT",
        f"    QML_NAMED_ELEMENT({cls})",
        "    QML_SINGLETON",
        "    // clang-format off",
    ]
    out += [f"    Q_PROPERTY(QString {name} READ get_{name} CONSTANT)" for name, _ in entries]
    out += ["    // clang-format on", "public:", "    using QObject::QObject;", "    // clang-format off"]
    out += [f"    QString get_{name}() const {{ return {stem}::{name}; }}" for name, _ in entries]
    out += ["    // clang-format on", "};", "", "} // namespace ledgerwick", ""]
    return "\n".join(out)


def colour_header(stem, entries):
    cls = COLOURS[stem]
    out = [
        "#pragma once",
        "",
        f"// Written by tools/tablegen from tools/tablegen/tables/{stem}.table; edit the table.",
        "// The app's named colours, 0xRRGGBB without alpha.",
        "#include <QColor>",
        "#include <QObject>",
        "#include <QString>",
        "#include <QVariantMap>",
        "#include <QtQml/qqmlregistration.h>",
        "",
        "#include <array>",
        "#include <utility>",
        "",
        f"namespace ledgerwick::{stem} {{",
        "",
        "// clang-format off",
    ]
    for name, rgb in entries:
        if rgb > 0xFFFFFF:
            sys.exit(f"{stem}: {name} = {rgb:X} is not 0xRRGGBB")
        out.append(f"inline constexpr quint32 {name} = 0x{rgb:06X};")
    out += [
        "// clang-format on",
        "",
        "/** Every colour: name and value, in declaration order. */",
        f"inline constexpr std::array<std::pair<const char *, quint32>, {len(entries)}> table{{{{",
    ]
    out += [f'    {{"{name}", 0x{rgb:06X}}},' for name, rgb in entries]
    out += [
        "}};",
        "",
        "/** A palette value as a colour (opaque unless `alpha` from 0 to 1 says otherwise). */",
        "inline QColor color(quint32 rgb, double alpha = 1.0)",
        "{",
        "    QColor c = QColor::fromRgb(rgb);",
        "    c.setAlphaF(float(alpha));",
        "    return c;",
        "}",
        "",
        f"}} // namespace ledgerwick::{stem}",
        "",
        "namespace ledgerwick {",
        "",
        f"/** The palette for QML: `{cls}.red` is a colour; `{cls}.rgb.red` the number. */",
        f"class {cls}Table : public QObject",
        "{",
        "    Q_OBJECT",
        f"    QML_NAMED_ELEMENT({cls})",
        "    QML_SINGLETON",
        "    // clang-format off",
    ]
    out += [f"    Q_PROPERTY(QColor {name} READ get_{name} CONSTANT)" for name, _ in entries]
    out += [
        "    Q_PROPERTY(QVariantMap rgb READ rgb CONSTANT)",
        "    // clang-format on",
        "public:",
        "    using QObject::QObject;",
        "    // clang-format off",
    ]
    out += [f"    QColor get_{name}() const {{ return {stem}::color({stem}::{name}); }}" for name, _ in entries]
    out += [
        "    // clang-format on",
        "    QVariantMap rgb() const",
        "    {",
        "        QVariantMap m;",
        f"        for (const auto &[name, value] : {stem}::table)",
        "            m.insert(QString::fromLatin1(name), value);",
        "        return m;",
        "    }",
        "    /** A palette colour with an alpha from 0 to 1. */",
        "    Q_INVOKABLE QColor alpha(const QColor &c, double a) const",
        "    {",
        "        QColor out = c;",
        "        out.setAlphaF(float(a));",
        "        return out;",
        "    }",
        "};",
        "",
        "} // namespace ledgerwick",
        "",
    ]
    return "\n".join(out)


def main(argv):
    if len(argv) >= 2 and argv[0] == "--list":
        print(";".join(header_name(p) for p in argv[1:]))
        return
    if len(argv) < 3 or argv[0] != "--out":
        sys.exit(__doc__)
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for path in argv[2:]:
        stem, kind = kind_of(path)
        entries = read(path)
        text = glyph_header(stem, entries) if kind == "glyph" else colour_header(stem, entries)
        target = os.path.join(outdir, header_name(path))
        old = open(target, encoding="utf-8").read() if os.path.exists(target) else None
        if old != text:
            with open(target, "w", encoding="utf-8") as f:
                f.write(text)
    with open(os.path.join(outdir, "tablegen.stamp"), "w") as f:
        f.write("")


if __name__ == "__main__":
    main(sys.argv[1:])

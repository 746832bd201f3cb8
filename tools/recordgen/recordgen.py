#!/usr/bin/env python3
"""Writes the record classes of src/app/valueObjects from their field tables (*.def).

Usage: recordgen.py --list DEF...            prints the header names it would write
       recordgen.py --out DIR DEF...         writes them (only those whose text changed)

Input, one statement per line ('#' starts a comment):

  package NAME                   the records after it go to namespace ledgerwick::NAME, folder
                                 NAME/, with file and QML names prefixed (package api: ApiOrderVO.h)
  record NAME [plain|bindable|generated] [extends BASE]
      plain      fields notify bindings only
      bindable   every change also raises propertyChange(name, old, new)
      generated  a base _Super_NAME holds the fields (change rule with the 0.0001 tolerance for
                 reals) and NAME derives from it; derived lines go to NAME
  doc TEXT                       one-line class comment
  include HEADER                 extra #include for the class
  <type> NAME [= DEFAULT] [event]
      types: text real int bool any rec<T> list<T> list coll<T> date cbor
      defaults: text null|empty|"quoted", real 0|nan, rec null|new
      date is a QDateTime (invalid by default); cbor a QCborValue kept as received (undefined by
      default), for ordered JSON objects and arrays
      event: this field raises propertyChange even in a plain record
  derived CTYPE NAME [rw] [notify FIELD|own]
      a property the hand-written NAME.cpp implements (getter, and setter with rw)
  member DECLARATION             a private member for the hand-written part
  method DECLARATION             a public member function of the hand-written part
"""

import os
import re
import sys

NS = "ledgerwick"


class Field:
    def __init__(self, kind, name, elem=None, default=None, event=False):
        self.kind, self.name, self.elem, self.default, self.event = kind, name, elem, default, event
        self.target = None  # the Record that elem names, once resolved

    @property
    def elem_cxx(self):
        return self.target.cxx if self.target else f"{NS}::{self.elem}"

    @property
    def elem_ref(self):
        """How the generated code names elem: bare at the top level, in full from a package."""
        return self.target.ref if self.target else self.elem

    @property
    def elem_header(self):
        return self.target.header if self.target else f"{self.elem}.h"

    @property
    def ctype(self):
        return {
            "text": "QString",
            "real": "double",
            "int": "int",
            "bool": "bool",
            "any": "QVariant",
            "list": "QVariantList",
            "rec": f"{self.elem_cxx} *",
            "coll": "platform::ListCollection *",
            "date": "QDateTime",
            "cbor": "QCborValue",
        }[self.kind]

    @property
    def member_type(self):
        if self.kind == "rec":
            return f"QPointer<{self.elem_ref}>"
        if self.kind == "coll":
            return "QPointer<platform::ListCollection>"
        return self.ctype

    @property
    def arg_type(self):
        if self.kind in ("rec", "coll"):
            return self.ctype
        if self.kind in ("real", "int", "bool"):
            return self.ctype
        return f"const {self.ctype} &"

    @property
    def getter_type(self):
        return self.ctype


class Derived:
    def __init__(self, ctype, name, rw, notify):
        self.ctype, self.name, self.rw, self.notify = ctype, name, rw, notify


class Record:
    def __init__(self, name, mode, base, package=None):
        self.name, self.mode, self.base, self.package = name, mode, base, package
        self.base_record = None
        self.doc = ""
        self.includes = []
        self.fields = []
        self.derived = []
        self.members = []
        self.methods = []

    @property
    def ns(self):
        return f"{NS}::{self.package}" if self.package else NS

    @property
    def cxx(self):
        return f"{self.ns}::{self.name}"

    @property
    def ref(self):
        return self.cxx if self.package else self.name

    @property
    def prefix(self):
        return cap(self.package) if self.package else ""

    @property
    def folder(self):
        return f"{self.package}/" if self.package else ""

    def file_of(self, cls):
        return f"{self.folder}{self.prefix}{cls}.h"

    @property
    def header(self):
        return self.file_of(self.name)

    @property
    def super_header(self):
        return self.file_of(f"_Super_{self.name}")


def cap(name):
    return name[0].upper() + name[1:]


def parse(paths):
    records = []
    cur = None
    for path in paths:
        package = None
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip() if not raw.strip().startswith("doc ") else raw.strip()
                if not line:
                    continue
                where = f"{path}:{n}"
                words = line.split()
                head = words[0]
                if head == "package":
                    if not re.fullmatch(r"[a-z]+", words[1]):
                        sys.exit(f"{where}: a package name is lower-case letters")
                    package = words[1]
                    continue
                if head == "record":
                    name = words[1]
                    mode = "plain"
                    base = None
                    rest = words[2:]
                    while rest:
                        w = rest.pop(0)
                        if w in ("plain", "bindable", "generated"):
                            mode = w
                        elif w == "extends":
                            base = rest.pop(0)
                        else:
                            sys.exit(f"{where}: unknown record option {w}")
                    cur = Record(name, mode, base, package)
                    records.append(cur)
                    continue
                if cur is None:
                    sys.exit(f"{where}: statement outside a record")
                if head == "doc":
                    cur.doc = line[4:].strip()
                elif head == "include":
                    cur.includes.append(words[1])
                elif head == "member":
                    cur.members.append(line[len("member"):].strip())
                elif head == "method":
                    cur.methods.append(line[len("method"):].strip())
                elif head == "derived":
                    ctype, name = words[1], words[2]
                    rw = "rw" in words[3:]
                    notify = None
                    if "notify" in words:
                        notify = words[words.index("notify") + 1]
                    cur.derived.append(Derived(ctype, name, rw, notify))
                else:
                    m = re.fullmatch(r"(text|real|int|bool|any|list|rec|coll|date|cbor)(?:<(\w+)>)?", head)
                    if not m:
                        sys.exit(f"{where}: unknown statement {head}")
                    kind, elem = m.group(1), m.group(2)
                    if kind in ("rec", "coll") and not elem:
                        sys.exit(f"{where}: {kind} needs an element type")
                    name = words[1]
                    default = None
                    event = False
                    rest = words[2:]
                    while rest:
                        w = rest.pop(0)
                        if w == "=":
                            default = rest.pop(0)
                        elif w == "event":
                            event = True
                        else:
                            sys.exit(f"{where}: unknown field option {w}")
                    cur.fields.append(Field(kind, name, elem, default, event))
    return records


def resolve(records):
    """Points each element type and base at its record: its own package first, then the top level."""
    by = {(r.package, r.name): r for r in records}

    def find(name, package, where):
        r = by.get((package, name)) or by.get((None, name))
        if r is None:
            sys.exit(f"{where}: unknown record {name}")
        return r

    for r in records:
        if r.base:
            r.base_record = by.get((r.package, r.base)) or by.get((None, r.base))
        for f in r.fields:
            if f.elem:
                f.target = find(f.elem, r.package, f"{r.name}.{f.name}")


def header_names(records):
    out = []
    for r in records:
        if r.mode == "generated":
            out.append(r.super_header)
        out.append(r.header)
    out.append("RecordRegistry.h")
    return out


BANNER = "// Written by tools/recordgen from its field tables; change those, not this file.\n"


def default_init(f):
    if f.kind == "text":
        if f.default and f.default.startswith('"'):
            return f"QStringLiteral({f.default})"
        return "QStringLiteral(\"\")" if f.default == "empty" else None
    if f.kind == "real":
        return "qQNaN()" if f.default == "nan" else "0"
    if f.kind == "int":
        return "0"
    if f.kind == "bool":
        return "false"
    return None


def compare(f, generated):
    v, m = "v", f"m_{f.name}"
    if f.kind == "text":
        return f"records::sameText({m}, {v})"
    if f.kind == "real":
        return f"!records::realChanged({m}, {v})" if generated else f"!records::realDiffers({m}, {v})"
    if f.kind == "any":
        return f"records::sameAny({m}, {v})"
    if f.kind in ("rec", "coll"):
        return f"{m}.data() == {v}"
    if f.kind == "date":
        return f"({m} == {v} && {m}.isValid() == {v}.isValid())"
    if f.kind == "cbor":
        return f"({m} == {v} && {m}.type() == {v}.type())"
    return f"{m} == {v}"


def boxed(f, expr):
    if f.kind == "rec" or f.kind == "coll":
        return f"QVariant::fromValue<QObject *>({expr})"
    if f.kind == "any":
        return expr
    return f"QVariant::fromValue({expr})"


def arg(t):
    return f"{t}v" if t.endswith("&") or t.endswith("*") else f"{t} v"


def inherits_signal(r):
    b = r.base_record
    while b is not None:
        if b.mode == "bindable" or any(f.event for f in b.fields):
            return True
        b = b.base_record
    return False


def emit_class(r, cls, base, fields, derived, final, generated_rules, doc, has_signal):
    lines = []
    if doc:
        lines.append(f"/** {doc} */")
    lines.append(f"class {cls} : public {base}")
    lines.append("{")
    lines.append("    Q_OBJECT")
    if final and r.package:
        # Package records share the module with top-level ones of the same name.
        lines.append(f"    QML_NAMED_ELEMENT({r.prefix}{cls})")
    elif final:
        lines.append("    QML_ELEMENT")
    else:
        lines.append("    QML_ANONYMOUS")
    for f in fields:
        if f.kind in ("list", "coll") and f.elem:
            lines.append(f'    Q_CLASSINFO("element:{f.name}", "{f.elem_cxx}")')
    for f in fields:
        lines.append(f"    Q_PROPERTY({f.ctype} {f.name} READ {f.name} WRITE set{cap(f.name)} NOTIFY {f.name}Changed)")
    for d in derived:
        sig = f"{d.notify}Changed" if d.notify and d.notify != "own" else f"{d.name}Changed"
        notify = f" NOTIFY {sig}" if d.notify else ""
        write = f" WRITE set{cap(d.name)}" if d.rw else ""
        lines.append(f"    Q_PROPERTY({d.ctype} {d.name} READ {d.name}{write}{notify} STORED false)")
    lines.append("public:")
    lines.append(f"    Q_INVOKABLE explicit {cls}(QObject *parent = nullptr) : {base}(parent)")
    lines.append("    {")
    for f in fields:
        if f.kind == "rec" and f.default == "new":
            lines.append(f"        m_{f.name} = new {f.elem_ref}(this);")
    lines.append("    }")
    lines.append("")
    for f in fields:
        getter = f"m_{f.name}.data()" if f.kind in ("rec", "coll") else f"m_{f.name}"
        lines.append(f"    {f.getter_type} {f.name}() const {{ return {getter}; }}")
    for f in fields:
        s = f"set{cap(f.name)}"
        ev = has_signal and (r.mode == "bindable" or f.event or generated_rules)
        lines.append(f"    void {s}({arg(f.arg_type)})")
        lines.append("    {")
        lines.append(f"        if ({compare(f, generated_rules)})")
        lines.append("            return;")
        if ev:
            # The old and new values are boxed only for someone who listens.
            old = f"m_{f.name}.data()" if f.kind in ("rec", "coll") else f"m_{f.name}"
            lines.append("        const bool tell = isSignalConnected(propertyChangeSignal());")
            lines.append(f"        const QVariant old = tell ? {boxed(f, old)} : QVariant();")
        lines.append(f"        m_{f.name} = v;")
        lines.append(f"        emit {f.name}Changed();")
        if ev:
            lines.append("        if (tell)")
            lines.append(f"            emit propertyChange(QStringLiteral(\"{f.name}\"), old, {boxed(f, 'v')});")
        lines.append("    }")
        if f.kind == "coll":
            lines.append(f"    /** Takes a list, an array (wrapped in a new list) or null; false for anything else. */")
            lines.append(f"    Q_INVOKABLE bool assign{cap(f.name)}(const QVariant &value)")
            lines.append("    {")
            lines.append(f"        platform::ListCollection *list = nullptr;")
            lines.append(f"        if (!records::toCollection(value, this, &list, \"{f.name}\"))")
            lines.append("            return false;")
            lines.append(f"        set{cap(f.name)}(list);")
            lines.append("        return true;")
            lines.append("    }")
    if fields:
        lines.append("    /**")
        lines.append("     * Sets own field `index` of a record nobody watches yet (the mapper's filling): the setter's")
        lines.append("     * change rule without its change signals.")
        lines.append("     */")
        lines.append("    static bool initField(QObject *record, int index, void *value)")
        lines.append("    {")
        lines.append(f"        return static_cast<{cls} *>(record)->initOwnField(index, value);")
        lines.append("    }")
    for d in derived:
        lines.append(f"    {d.ctype} {d.name}() const;")
        if d.rw:
            t = d.ctype if d.ctype in ("double", "int", "qint32", "bool") else f"const {d.ctype} &"
            lines.append(f"    void set{cap(d.name)}({arg(t)});")
    for m in r.methods if final else []:
        lines.append(f"    {m};")
    lines.append("")
    lines.append("signals:")
    sig_start = len(lines)
    # A bindable base already declares it; a second one would hide the base's own changes.
    if has_signal and not inherits_signal(r):
        lines.append("    /** A field changed: its name, the old and the new value. */")
        lines.append("    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);")
    for f in fields:
        lines.append(f"    void {f.name}Changed();")
    for d in derived:
        if d.notify == "own":
            lines.append(f"    void {d.name}Changed();")
    if len(lines) == sig_start:
        lines.pop()
    lines.append("")
    lines.append("private:")
    priv_start = len(lines)
    if fields:
        lines.append("    bool initOwnField(int index, void *value)")
        lines.append("    {")
        lines.append("        switch (index) {")
        for i, f in enumerate(fields):
            if f.kind == "rec":
                val = f"static_cast<{f.elem_ref} *>(*static_cast<QObject **>(value))"
            elif f.kind == "coll":
                val = "static_cast<platform::ListCollection *>(*static_cast<QObject **>(value))"
            else:
                val = f"std::move(*static_cast<{f.ctype} *>(value))"
            lines.append(f"        case {i}: {{")
            lines.append(f"            {f.ctype} v = {val};")
            lines.append(f"            if (!({compare(f, generated_rules)}))")
            lines.append(f"                m_{f.name} = std::move(v);")
            lines.append("            return true;")
            lines.append("        }")
        lines.append("        default:")
        lines.append("            return false;")
        lines.append("        }")
        lines.append("    }")
    if has_signal and any(r.mode == "bindable" or f.event or generated_rules for f in fields):
        lines.append("    static const QMetaMethod &propertyChangeSignal()")
        lines.append("    {")
        lines.append(f"        static const QMetaMethod signal = QMetaMethod::fromSignal(&{cls}::propertyChange);")
        lines.append("        return signal;")
        lines.append("    }")
    for f in fields:
        init = default_init(f)
        lines.append(f"    {f.member_type} m_{f.name}" + (f" = {init};" if init else ";"))
    for m in r.members if final else []:
        lines.append(f"    {m};")
    if len(lines) == priv_start:
        lines.pop()
        lines.pop()
    lines.append("};")
    return "\n".join(l for l in lines if l is not None)


def includes_for(r, fields, derived):
    inc = set(["<QMetaMethod>", "<QObject>", "<QString>", "<QVariant>", "<QtQml/qqmlregistration.h>",
               '"app/valueObjects/RecordSupport.h"'])
    for f in fields:
        if f.kind == "rec":
            inc.add(f'"app/valueObjects/{f.elem_header}"')
            inc.add("<QPointer>")
        if f.kind == "coll":
            inc.add('"platform/collections/ListCollection.h"')
            inc.add(f'"app/valueObjects/{f.elem_header}"')
            inc.add("<QPointer>")
        if f.kind == "real":
            inc.add("<QtNumeric>")
        if f.kind == "date":
            inc.add("<QDateTime>")
        if f.kind == "cbor":
            inc.add("<QCborValue>")
        if f.kind == "list":
            inc.add("<QVariantList>")
            if f.elem:
                inc.add(f'"app/valueObjects/{f.elem_header}"')
    for d in derived:
        if d.ctype == "QDateTime":
            inc.add("<QDateTime>")
    if any("std::optional" in m for m in r.members):
        inc.add("<optional>")
    for i in r.includes:
        inc.add(i if i.startswith("<") or i.startswith('"') else f'"{i}"')
    return sorted(inc, key=lambda s: (s.startswith("<"), s))


def render(r):
    out = {}
    ns_open, ns_close = f"\nnamespace {r.ns} {{\n\n", f"\n\n}} // namespace {r.ns}\n"
    if r.mode == "generated":
        sup = f"_Super_{r.name}"
        body = emit_class(r, sup, "QObject", r.fields, [], False, True,
                          f"Fields of {r.name}, each behind a getter and a setter; {r.name} adds what it derives.", True)
        out[r.super_header] = (BANNER + "#pragma once\n\n" +
                               "".join(f"#include {i}\n" for i in includes_for(r, r.fields, [])) +
                               ns_open + body + ns_close)
        body = emit_class(r, r.name, sup, [], r.derived, True, False, r.doc, False)
        out[r.header] = (BANNER + "#pragma once\n\n" + f'#include "app/valueObjects/{r.super_header}"\n' +
                         "".join(f"#include {i}\n" for i in includes_for(r, [], r.derived)) +
                         ns_open + body + ns_close)
    else:
        base = r.base_record.ref if r.base_record else (r.base or "QObject")
        incs = includes_for(r, r.fields, r.derived)
        if r.base:
            bh = r.base_record.header if r.base_record else f"{r.base}.h"
            incs = [f'"app/valueObjects/{bh}"'] + incs
        has_signal = r.mode == "bindable" or any(f.event for f in r.fields)
        body = emit_class(r, r.name, base, r.fields, r.derived, True, False, r.doc, has_signal)
        out[r.header] = (BANNER + "#pragma once\n\n" + "".join(f"#include {i}\n" for i in incs) +
                         ns_open + body + ns_close)
    return out


def render_registry(records):
    lines = [BANNER + "#pragma once\n"]
    for r in records:
        lines.append(f'#include "app/valueObjects/{r.header}"')
    lines.append('#include "brenlo/json/ObjectMapper.h"')
    lines.append('#include "platform/storage/RecordTypes.h"\n')
    lines.append(f"namespace {NS} {{\n")
    lines.append("/** Makes every generated record known to the object serialization. */")
    lines.append("inline void registerGeneratedRecordTypes()\n{")
    for r in records:
        lines.append(f"    platform::RecordTypes::add<{r.ref}>();")
    for r in records:
        if r.fields:
            cls = (f"{r.ns}::_Super_{r.name}" if r.package else f"_Super_{r.name}") if r.mode == "generated" else r.ref
            lines.append(f"    brenlo::ObjectMapper::setFieldWriter(&{cls}::staticMetaObject, &{cls}::initField);")
    lines.append("}\n")
    lines.append(f"}} // namespace {NS}\n")
    return "\n".join(lines)


def main(argv):
    if len(argv) < 3 or argv[1] not in ("--list", "--out"):
        sys.exit(__doc__)
    if argv[1] == "--list":
        print(";".join(header_names(parse(argv[2:]))))
        return
    outdir, defs = argv[2], argv[3:]
    records = parse(defs)
    resolve(records)
    files = {}
    for r in records:
        files.update(render(r))
    files["RecordRegistry.h"] = render_registry(records)
    os.makedirs(outdir, exist_ok=True)
    for name, text in files.items():
        path = os.path.join(outdir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    # The build tracks one stamp so unchanged headers keep their times.
    with open(os.path.join(outdir, "recordgen.stamp"), "w") as f:
        f.write("\n".join(sorted(files)) + "\n")


if __name__ == "__main__":
    main(sys.argv)

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtGlobal>

namespace lwfuzz {

/** A core application once, quiet logs (the targets log every refused input) and the record types. */
void setUp(int *argc, char ***argv);

/** Deletes every record in the value that has no owner, as a caller that is done with it would. */
inline void collectOrphans(const QVariant &v, QSet<QObject *> &out)
{
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        if (QObject *o = v.value<QObject *>(); o && !o->parent())
            out.insert(o);
        return;
    }
    if (v.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant &e : v.toList())
            collectOrphans(e, out);
    } else if (v.metaType().id() == QMetaType::QVariantMap) {
        for (const QVariant &e : v.toMap())
            collectOrphans(e, out);
    } else if (v.metaType().id() == QMetaType::QVariantHash) {
        for (const QVariant &e : v.toHash())
            collectOrphans(e, out);
    }
}

inline void release(const QVariant &v)
{
    QSet<QObject *> orphans;
    collectOrphans(v, orphans);
    qDeleteAll(orphans);
}

} // namespace lwfuzz

#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

namespace ledgerwick {

/** The script engine of `object` or of its nearest owner: parts made in C++ call their owner's functions. */
inline QJSEngine *scriptEngineOf(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent())
        if (QJSEngine *engine = qjsEngine(o))
            return engine;
    return nullptr;
}

} // namespace ledgerwick

#pragma once

#include <QFile>
#include <QString>
#include <QtTest>

namespace lwtest {

/** A reply of the simulated back office kept under tests/data/records. */
inline QByteArray recordFixture(const QString &name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("../../data/records/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

} // namespace lwtest

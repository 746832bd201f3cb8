#pragma once

#include <QFile>
#include <QString>
#include <QtTest>

namespace lwtest {

/** A reply of the simulated back office kept under tests/data/records. */
inline QByteArray recordFixture(const QString &name)
{
    // From the tests' source folder, not from __FILE__, which a compiler cache may make relative.
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/records/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

} // namespace lwtest

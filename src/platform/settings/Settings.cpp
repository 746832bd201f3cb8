/*
 * Keeps the settings in one JSON object, which load merges a file into and value, text and number
 * read from. Keys the file lacks keep what they had, such as the camera port set by the
 * constructor. Only setValue emits changed; load replaces values silently.
 */
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

namespace platform {

Settings::Settings(QObject *parent) : QObject(parent)
{
    m_values.insert(CameraPort, 12501);
}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + "/ledgerwick-backoffice-sim/settings.json";
}

bool Settings::load(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the settings file %1").arg(path);
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("the settings file %1 is not a JSON object: %2").arg(path, pe.errorString());
        return false;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        m_values.insert(it.key(), it.value());
    m_path = path;
    return true;
}

QVariant Settings::value(const QString &key, const QVariant &fallback) const
{
    const auto it = m_values.constFind(key);
    // A JSON null counts as unset and gives the fallback, just like a missing key.
    return it == m_values.constEnd() || it->isNull() ? fallback : it->toVariant();
}

QString Settings::text(const QString &key, const QString &fallback) const
{
    return value(key, fallback).toString();
}

int Settings::number(const QString &key, int fallback) const
{
    bool ok = false;
    // Digits in a string convert as well: "8080" gives 8080, while "abc" or a missing key gives
    // the fallback.
    const int n = value(key).toInt(&ok);
    return ok ? n : fallback;
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    const QJsonValue v = QJsonValue::fromVariant(value);
    // Writing the value already held emits nothing, so a handler of changed that sets the same
    // value again does not loop.
    if (m_values.value(key) == v)
        return;
    m_values.insert(key, v);
    emit changed(key);
}

} // namespace platform

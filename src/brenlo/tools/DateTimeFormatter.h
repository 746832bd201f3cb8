#pragma once

#include "Formatter.h"

#include <QDateTime>

namespace brenlo {

/**
 * Formats dates in local time by a Unicode (LDML) date pattern such as "yyyy-MM-dd HH:mm:ss".
 * Names of months and weekdays and the AM/PM texts follow `locale` ("en_US"), or the system's
 * locale when it is empty.
 */
class DateTimeFormatter : public Formatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateTimePattern READ dateTimePattern WRITE setDateTimePattern NOTIFY settingsChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY settingsChanged)
public:
    explicit DateTimeFormatter(QObject *parent = nullptr);
    DateTimeFormatter(const QString &pattern, QObject *parent = nullptr);

    QString dateTimePattern() const { return m_pattern; }
    void setDateTimePattern(const QString &v);
    QString locale() const { return m_locale; }
    void setLocale(const QString &v);

    /**
     * A date, or a date text such as "2024/03/05" or "2024/03/05 14:30:00" (callers turn the
     * back office's "-" into "/"); the empty text for anything that is no valid date.
     */
    QString format(const QVariant &value) override;
    QString formatDate(const QDateTime &date) const;

    /** One formatting by `pattern` in `locale` (empty: the system's); "" for an invalid date. */
    static QString formatWith(const QDateTime &date, const QString &pattern, const QString &locale = QString());
    /** The date a loosely typed value stands for (a date, a date text); invalid for anything else. */
    static QDateTime toDate(const QVariant &value);

signals:
    void settingsChanged();

private:
    QString m_pattern;
    QString m_locale;
};

} // namespace brenlo

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The placeholder row shown at the end of a paged list while its next page loads. */
class LoadingVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit LoadingVO(QObject *parent = nullptr) : LoadingVO(QStringLiteral("Loading..."), parent) { }
    explicit LoadingVO(QString label, QObject *parent = nullptr) : QObject(parent), m_label(std::move(label)) { }

    QString label() const { return m_label; }
    void setLabel(const QString &label)
    {
        if (label == m_label)
            return;
        m_label = label;
        emit labelChanged();
    }

signals:
    void labelChanged();

private:
    QString m_label;
};

} // namespace ledgerwick

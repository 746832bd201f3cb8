#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/** The breadcrumbs of denied rights: where a right sits among the back office's permission groups. */
class ExtendedDescriptionProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /** The one provider, made at the first call. */
    static ExtendedDescriptionProvider *getInstance();
    static ExtendedDescriptionProvider *create(QQmlEngine *, QJSEngine *);

    /** The breadcrumb of a permission object (by id) or a component (by path key); "" for anything else. */
    Q_INVOKABLE QString getExtendedDescription(const QObject *permission) const;

private:
    ExtendedDescriptionProvider();
    QHash<QString, QString> m_permissions, m_components;
};

} // namespace ledgerwick

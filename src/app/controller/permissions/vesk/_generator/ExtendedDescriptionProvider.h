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
    /** No default constructor: QML takes the context's one through create(). */
    explicit ExtendedDescriptionProvider(QObject *parent);
    static ExtendedDescriptionProvider *create(QQmlEngine *, QJSEngine *);

    /** The breadcrumb of a permission object (by id) or a component (by path key); "" for anything else. */
    Q_INVOKABLE QString getExtendedDescription(const QObject *permission) const;
    /** The same, for C++ callers without the context's provider. */
    static QString describe(const QObject *permission);
};

} // namespace ledgerwick

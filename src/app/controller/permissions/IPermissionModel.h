#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The constant texts of one back-office right. */
struct PermissionData
{
    PermissionData(QStringView id, QStringView tagid, QStringView tagname, QStringView name, QStringView desc,
        QStringView path, QStringView type)
        : id(id.toString()),
          tagid(tagid.toString()),
          tagname(tagname.toString()),
          name(name.toString()),
          desc(desc.toString()),
          path(path.toString()),
          type(type.toString())
    { }
    const QString id, tagid, tagname, name, desc, path, type;
};

/**
 * A permission object: one back-office right on which a screen gates. A "permission" is denied
 * unless the rights list allows its id; a "component" (a page, route or page part, by its
 * already-encoded path key) is allowed unless the list denies it.
 */
class IPermissionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("permission objects are the catalogue's classes")
    /** The right's id in the back office's catalogue. */
    Q_PROPERTY(QString id READ id CONSTANT)
    /** The id of the catalogue group. */
    Q_PROPERTY(QString tagid READ tagid CONSTANT)
    Q_PROPERTY(QString tagname READ tagname CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString desc READ desc CONSTANT)
    /** A component's path key (percent-encoded); empty for a permission. */
    Q_PROPERTY(QString path READ path CONSTANT)
    /** "permission" or "component". */
    Q_PROPERTY(QString _type READ type CONSTANT)
public:
    static inline const QString PERMISSION = QStringLiteral("permission");
    static inline const QString COMPONENT = QStringLiteral("component");

    const QString &id() const { return m_data.id; }
    const QString &tagid() const { return m_data.tagid; }
    const QString &tagname() const { return m_data.tagname; }
    const QString &name() const { return m_data.name; }
    const QString &desc() const { return m_data.desc; }
    const QString &path() const { return m_data.path; }
    const QString &type() const { return m_data.type; }

protected:
    IPermissionModel(const PermissionData &data, QObject *parent) : QObject(parent), m_data(data) { }

private:
    const PermissionData &m_data;
};

} // namespace ledgerwick

#pragma once

#include "app/model/TagModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QCborValue;

namespace brenlo {
class IService;
}
namespace platform {
class ListCollection;
}

namespace ledgerwick {

class UserProfileController;

/**
 * The account's custom-tag tree and the tag chosen in the locations card. Both are cached per
 * user: a file written for another user restores nothing.
 */
class TagsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The no-tags entry, then the root tags in reply order. */
    Q_PROPERTY(platform::ListCollection *tags READ tags CONSTANT)
    Q_PROPERTY(ledgerwick::TagModel *selected READ selected WRITE setSelected NOTIFY selectedChange)
    /** The entry without a record that stands first and is the selection when no tag is chosen. */
    Q_PROPERTY(ledgerwick::TagModel *NO_TAGS_TAG READ noTagsTag CONSTANT)
public:
    static constexpr auto TreeFile = "veskmobile/tags-tree";
    static constexpr auto SelectedFile = "veskmobile/selected-tag";

    TagsController(brenlo::IService *service, UserProfileController *profile, QObject *parent = nullptr);
    static TagsController *create(QQmlEngine *, QJSEngine *);

    platform::ListCollection *tags() const { return m_tags; }
    TagModel *selected() const { return m_selected; }
    void setSelected(TagModel *tag);
    TagModel *noTagsTag() const { return m_noTags; }

    /** Restores the cached tree and selection, then asks for the tags; answers through `loaded`. */
    Q_INVOKABLE void load();

    /** The path of a cache file under the cache folder. */
    static QString cacheFile(const char *name);

signals:
    void selectedChange();
    /** (1, "tagsController") after a reply, (0, "tagsController") after a failure. */
    void loaded(int code, const QString &name);

private:
    void restore();
    void buildTree(const QCborValue &records);
    void writeTree() const;
    void writeSelected() const;

    brenlo::IService *m_service;
    QPointer<UserProfileController> m_profile;
    platform::ListCollection *m_tags;
    TagModel *m_noTags;
    QPointer<TagModel> m_selected;
    // The models of the latest tree and of the one before it (the card may still show it).
    QPointer<QObject> m_tree, m_previousTree;
};

} // namespace ledgerwick

/*
 * Builds a tree of tag models from the flat records of a service reply and keeps it, with the
 * selection, in two cache files stamped with the user id. load first shows the cached state
 * through restore, then sends the request, and the reply goes to buildTree, which swaps the list,
 * carries the selection over and rewrites both files. The models of a tree share one owner object,
 * and a replaced tree is kept until the next swap. The no-tags entry belongs to the controller, so
 * it survives these swaps.
 */
#include "TagsController.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/TagModel.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QQmlEngine>
#include <QSet>
#include <QStandardPaths>

namespace ledgerwick {

namespace {

// Shared by both writers and by readOwn. With another key, files already on the device no longer
// match and are ignored.
const QString UserIdKey = QStringLiteral("userId");

// The seen set is shared through the whole recursion. If A holds B and B holds A again, A is
// written with B inside, and B with an empty subTags list.
QCborValue nodeToCbor(const TagModel *tag, QSet<const TagModel *> &seen)
{
    QCborMap m;
    m.insert(QStringLiteral("tagVO"), brenlo::Json::fromVariant(QVariant::fromValue<QObject *>(tag->tagVO())));
    QCborArray subs;
    // A repeated id can make a tag its own descendant; each node is written once.
    if (!seen.contains(tag)) {
        seen.insert(tag);
        for (const TagModel *s : tag->subTags())
            if (!seen.contains(s))
                subs.append(nodeToCbor(s, seen));
    }
    m.insert(QStringLiteral("subTags"), subs);
    return m;
}

TagModel *nodeFromCbor(const QCborValue &v, QObject *owner, int depth = 0)
{
    const QCborMap m = v.toMap();
    // All nodes belong directly to the owner rather than to their parent tag, so deleting the
    // owner frees the whole tree. A node whose record is missing is still returned, and restore
    // checks tagVO before using it.
    auto *tag = new TagModel(owner);
    const QCborValue vo = m.value(QStringLiteral("tagVO"));
    if (vo.isMap())
        tag->setTagVO(brenlo::ObjectMapper::map<TagVO>(vo, false, tag));
    // Bounds the recursion, so a damaged file with very deep nesting can't exhaust the stack; a
    // node at depth 64 is kept without its sub-tags.
    if (depth < 64)
        for (const QCborValue &s : m.value(QStringLiteral("subTags")).toArray())
            tag->appendSubTag(nodeFromCbor(s, owner, depth + 1));
    return tag;
}

// The cached value of the signed-in user, or undefined for another user's or a damaged file.
QCborValue readOwn(const QString &file, const QString &userId, const QString &member)
{
    const auto bytes = brenlo::FS::readBytes(file);
    // The writers store an empty id when there is no profile, so an empty userId would match such
    // a file; it is refused before the comparison.
    if (!bytes || userId.isEmpty())
        return {};
    const QCborMap m = brenlo::Json::parse(*bytes).toMap();
    if (m.value(UserIdKey).toString() != userId)
        return {};
    return m.value(member);
}

} // namespace

TagsController::TagsController(brenlo::IService *service, UserProfileController *profile, QObject *parent)
    : QObject(parent),
      m_service(service),
      m_profile(profile),
      m_tags(new platform::ListCollection(this)),
      m_noTags(new TagModel(this)),
      m_selected(m_noTags)
{
    // The list holds the no-tags entry from the start, so there is something to choose before load
    // runs.
    m_tags->addItem(QVariant::fromValue<QObject *>(m_noTags));
}

TagsController *TagsController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<TagsController>(engine);
}

QString TagsController::cacheFile(const char *name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QString::fromLatin1(name));
}

void TagsController::setSelected(TagModel *tag)
{
    // Null is how a caller clears the choice. Choosing the current tag again neither writes the
    // file nor signals.
    if (!tag)
        tag = m_noTags;
    if (tag == m_selected)
        return;
    m_selected = tag;
    writeSelected();
    emit selectedChange();
}

void TagsController::load()
{
    // Must come before the request: buildTree finds the tag to keep selected by the id of the one
    // restored here.
    restore();
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("customTags"));
    query.insert(QStringLiteral("vector"), 1);
    // The reply may arrive after the controller is gone; the guarded pointer is then null and the
    // callbacks do nothing. After a failure the restored tree stays in place.
    QPointer<TagsController> self(this);
    m_service->createRequest()
        ->url(QStringLiteral("/rest/i49.php"))
        ->urlParams(query)
        ->label(QStringLiteral("customTags"))
        ->onResult([self](const QCborValue &data) {
            if (!self)
                return;
            self->buildTree(data);
            emit self->loaded(1, QStringLiteral("tagsController"));
        })
        ->onError([self](const QCborValue &) {
            if (self)
                emit self->loaded(0, QStringLiteral("tagsController"));
        });
}

void TagsController::restore()
{
    const QString userId = m_profile ? m_profile->userId() : QString();
    auto *tree = new QObject(this);
    // The selection has its own file, so the restored model is a separate object from the same tag
    // in the list; they become one object once buildTree has run.
    const QCborValue selected = readOwn(cacheFile(SelectedFile), userId, QStringLiteral("tag"));
    m_selected = selected.isMap() ? nodeFromCbor(selected, tree) : m_noTags;
    if (m_selected && !m_selected->tagVO())
        m_selected = m_noTags;
    emit selectedChange();
    QVariantList roots {QVariant::fromValue<QObject *>(m_noTags)};
    for (const QCborValue &v : readOwn(cacheFile(TreeFile), userId, QStringLiteral("tags")).toArray()) {
        TagModel *t = nodeFromCbor(v, tree);
        if (t->tagVO())
            roots.append(QVariant::fromValue<QObject *>(t));
    }
    m_tags->setSource(roots);
    // Deleted only after the list and the selection point to the new tree. On a first load restore
    // makes T1 and the reply T2, with T1 kept; the restore of the next load deletes T1 and keeps
    // T2.
    delete m_previousTree;
    m_previousTree = m_tree;
    m_tree = tree;
}

void TagsController::buildTree(const QCborValue &records)
{
    auto *tree = new QObject(this);
    QHash<QString, TagModel *> byId;
    // Finds or makes the model of an id, so records may come in any order. If tag 5 with parent 2
    // comes first, an empty model for 2 is made to hold it, and the record of 2 fills that same
    // model later.
    auto model = [&](const QString &id) {
        TagModel *&m = byId[id];
        if (!m)
            m = new TagModel(tree);
        return m;
    };
    const QString selectedId = m_selected ? m_selected->tagId() : QString();
    QVariantList roots {QVariant::fromValue<QObject *>(m_noTags)};
    TagModel *newSelected = nullptr;
    // A reply that is no array holds no tags.
    for (const QCborValue &record : records.toArray()) {
        if (!record.isMap())
            continue;
        // Mapped without a parent because the owning model is known only once the id has been
        // read; setParent then ties the record's lifetime to that model.
        auto *vo = brenlo::ObjectMapper::map<TagVO>(record, false);
        if (!vo)
            continue;
        TagModel *m = model(vo->id());
        vo->setParent(m);
        m->setTagVO(vo);
        // A parent id of "0" marks a root. Only roots are compared with the old selection, so a
        // selected tag that is no longer among them falls back to no tags.
        if (vo->parentid() == QLatin1String("0")) {
            roots.append(QVariant::fromValue<QObject *>(m));
            if (m_selected && m_selected->tagVO() && selectedId == vo->id())
                newSelected = m;
        } else {
            model(vo->parentid())->appendSubTag(m);
        }
    }
    m_tags->setSource(roots);
    if (!newSelected)
        newSelected = m_noTags;
    // Pointers are compared, not ids. The models are new, so keeping the same tag still signals
    // and lets listeners pick up the new object; staying on no tags is silent.
    const bool changed = newSelected != m_selected;
    m_selected = newSelected;
    if (changed)
        emit selectedChange();
    // Both writers read the members, so they run after the list and the selection have been
    // replaced.
    writeTree();
    writeSelected();
    delete m_previousTree;
    m_previousTree = m_tree;
    m_tree = tree;
}

void TagsController::writeTree() const
{
    QCborArray list;
    for (TagModel *t : m_tags->objects<TagModel>()) {
        // The no-tags entry has no record to save, and restore puts it first by itself.
        if (t == m_noTags)
            continue;
        // A fresh set for each root, so a tag reachable from two roots is written under both.
        QSet<const TagModel *> seen;
        list.append(nodeToCbor(t, seen));
    }
    QCborMap file;
    file.insert(UserIdKey, m_profile ? m_profile->userId() : QString());
    file.insert(QStringLiteral("tags"), list);
    brenlo::FS::writeBytes(cacheFile(TreeFile), brenlo::Json::stringify(QCborValue(file)));
}

void TagsController::writeSelected() const
{
    QCborMap file;
    file.insert(UserIdKey, m_profile ? m_profile->userId() : QString());
    // With no tag chosen the file is still written, without a "tag" member. That overwrites an
    // earlier choice, and restore reads the missing member as no tags.
    if (m_selected && m_selected != m_noTags) {
        QSet<const TagModel *> seen;
        file.insert(QStringLiteral("tag"), nodeToCbor(m_selected, seen));
    }
    brenlo::FS::writeBytes(cacheFile(SelectedFile), brenlo::Json::stringify(QCborValue(file)));
}

} // namespace ledgerwick

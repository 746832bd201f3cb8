#pragma once

#include "app/valueObjects/TagVO.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One node of the account's tag tree: its record and its direct children in reply order. */
class TagModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the tags controller makes the tree")
    /** None for the no-tags entry. */
    Q_PROPERTY(ledgerwick::TagVO *tagVO READ tagVO WRITE setTagVO NOTIFY tagVOChanged)
    Q_PROPERTY(QVariantList subTags READ subTagList NOTIFY subTagsChanged)
    /** The record's name; empty without a record. */
    Q_PROPERTY(QString name READ name NOTIFY tagVOChanged)
public:
    explicit TagModel(QObject *parent = nullptr) : QObject(parent) { }

    TagVO *tagVO() const { return m_tagVO; }
    void setTagVO(TagVO *vo)
    {
        if (vo == m_tagVO)
            return;
        m_tagVO = vo;
        emit tagVOChanged();
    }
    const QList<TagModel *> &subTags() const { return m_subTags; }
    void appendSubTag(TagModel *tag)
    {
        m_subTags.append(tag);
        emit subTagsChanged();
    }
    QVariantList subTagList() const
    {
        QVariantList out;
        for (TagModel *t : m_subTags)
            out.append(QVariant::fromValue<QObject *>(t));
        return out;
    }
    QString name() const { return m_tagVO ? m_tagVO->name() : QString(); }
    /** The record's id; empty without a record. */
    QString tagId() const { return m_tagVO ? m_tagVO->id() : QString(); }

signals:
    void tagVOChanged();
    void subTagsChanged();

private:
    QPointer<TagVO> m_tagVO;
    QList<TagModel *> m_subTags;
};

} // namespace ledgerwick

#pragma once

#include "SelectableList.h"

#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A list whose section-header rows (a truthy `sectionField`) cannot be pressed or selected. */
class SectionList : public SelectableList
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sectionField READ sectionField WRITE setSectionField NOTIFY sectionFieldChanged)
public:
    explicit SectionList(QQuickItem *parent = nullptr) : SelectableList(parent) { }

    QString sectionField() const { return m_sectionField; }
    void setSectionField(const QString &field);
    /** Whether row `index` is a section header. */
    Q_INVOKABLE bool isSectionHeader(int index) const;

signals:
    void sectionFieldChanged();

protected:
    bool acceptsPress(int index) const override { return !isSectionHeader(index); }

private:
    QString m_sectionField;
};

} // namespace ledgerwick

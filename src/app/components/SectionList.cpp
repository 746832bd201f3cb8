/*
 * Decides which rows are section headers, which acceptsPress() uses to refuse their presses.
 */
#include "SectionList.h"

#include "InfiniteListProvider.h"
#include "brenlo/tools/CoreTools.h"

namespace ledgerwick {

void SectionList::setSectionField(const QString &field)
{
    if (field == m_sectionField)
        return;
    m_sectionField = field;
    emit sectionFieldChanged();
}

bool SectionList::isSectionHeader(int index) const
{
    // Without a section field there are no headers; a row lacking the field counts as an ordinary
    // row.
    if (m_sectionField.isEmpty())
        return false;
    bool found = false;
    const QVariant v = InfiniteListProvider::fieldOf(getItemAt(index), m_sectionField, &found);
    return found && brenlo::truthy(v);
}

} // namespace ledgerwick

#pragma once

#include "ToggleButtonBase.h"

namespace brenlo {

/** A radio button: a click selects it and unselects its siblings of the same group. */
class RadioButton : public ToggleButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupNameChanged)
public:
    using ToggleButtonBase::ToggleButtonBase;
    QString groupName() const { return m_groupName; }
    void setGroupName(const QString &name);

signals:
    void groupNameChanged();

protected:
    void buttonReleased() override;

private:
    QString m_groupName = QStringLiteral("radioGroup");
};

} // namespace brenlo

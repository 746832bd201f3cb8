/*
 * Keeps three content lists and a title, and hands them to whatever parts the skin provides. A
 * changed list and an arriving part both lead to contentChanged, which places the items again and
 * invalidates the skin state; getCurrentSkinState then derives the state's name from which lists
 * are empty. Title and content can therefore be set before or after the skin is loaded.
 */
#include "ActionBar.h"

namespace ledgerwick {

ActionBar::ActionBar(QQuickItem *parent)
    : brenlo::SkinnableComponent(parent),
      m_action([this] {
          // The items are placed before the signal goes out, so handlers find the bar up to date.
          // The callbacks may run only once all members are built, since contentChanged reads all
          // three lists.
          contentChanged();
          emit actionContentChanged();
      }),
      m_navigation([this] {
          contentChanged();
          emit navigationContentChanged();
      }),
      m_titleContent([this] {
          contentChanged();
          emit titleContentChanged();
      })
{ }

void ActionBar::setTitle(const QString &v)
{
    if (m_title == v)
        return;
    m_title = v;
    if (m_titleDisplay)
        m_titleDisplay->setProperty("text", m_title);
    emit titleChanged();
}

void ActionBar::setIsBusy(bool v)
{
    if (m_isBusy == v)
        return;
    m_isBusy = v;
    emit isBusyChanged();
}

void ActionBar::contentChanged()
{
    placeItems(m_action.items(), m_actionGroup);
    placeItems(m_navigation.items(), m_navigationGroup);
    placeItems(m_titleContent.items(), m_titleGroup);
    // Title content takes the place of the plain title text, which returns when that list is
    // empty.
    if (auto *display = qobject_cast<QQuickItem *>(m_titleDisplay.data()))
        display->setVisible(m_titleContent.isEmpty());
    invalidateSkinState();
}

// Navigation content alone gives "titleWithNavigation"; a skin has to define its states under
// exactly these names.
QString ActionBar::getCurrentSkinState() const
{
    QString state = m_titleContent.isEmpty() ? QStringLiteral("title") : QStringLiteral("titleContent");
    const bool action = !m_action.isEmpty();
    const bool navigation = !m_navigation.isEmpty();
    if (action && navigation)
        state += QStringLiteral("WithActionAndNavigation");
    else if (navigation)
        state += QStringLiteral("WithNavigation");
    else if (action)
        state += QStringLiteral("WithAction");
    return state;
}

QList<brenlo::SkinnableComponent::SkinPart> ActionBar::skinParts() const
{
    return {{QStringLiteral("actionGroup"), false}, {QStringLiteral("navigationGroup"), false},
        {QStringLiteral("titleDisplay"), false}, {QStringLiteral("titleGroup"), false},
        {QStringLiteral("linearThrobber"), false}};
}

void ActionBar::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("actionGroup"))
        m_actionGroup = qobject_cast<QQuickItem *>(instance);
    else if (name == QLatin1String("navigationGroup"))
        m_navigationGroup = qobject_cast<QQuickItem *>(instance);
    else if (name == QLatin1String("titleGroup"))
        m_titleGroup = qobject_cast<QQuickItem *>(instance);
    else if (name == QLatin1String("titleDisplay")) {
        m_titleDisplay = instance;
        // Supplies a title that was set before this part existed.
        m_titleDisplay->setProperty("text", m_title);
    }
    contentChanged();
}

// Drops only the pointer; the lists and the title are kept, so a later part of the same name is
// filled again by partAdded.
void ActionBar::partRemoved(const QString &name, QObject *)
{
    if (name == QLatin1String("actionGroup"))
        m_actionGroup = nullptr;
    else if (name == QLatin1String("navigationGroup"))
        m_navigationGroup = nullptr;
    else if (name == QLatin1String("titleGroup"))
        m_titleGroup = nullptr;
    else if (name == QLatin1String("titleDisplay"))
        m_titleDisplay = nullptr;
}

} // namespace ledgerwick

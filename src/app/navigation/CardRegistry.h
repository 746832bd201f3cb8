#pragma once

#include "CardOperations.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

/*
 * How a card, a summary group or a navigator view joins the shell: ONE line at namespace scope in
 * the class's own .cpp, beside its other definitions (the look is the file of the same name in the
 * look module, qrc:/qt/qml/Ledgerwick/Ui/<Class>.qml, whose root is the class):
 *
 *     LW_REGISTER_CARD(shiftReportCard, ShiftReportCard)   // overlay card, by Main's member name
 *     LW_REGISTER_SUMMARY_GROUP(ShiftsGroup)               // a card of the location summary's stack
 *     LW_REGISTER_VIEW(DocflowListView)                    // a view the shell pushes on the navigator
 *
 * Nothing else: Main makes a registered card the first time the routing reaches it and puts it in
 * the main layer at its place of CardRegistry::stackingOrder(); the card class is a `Card` with
 * QML_ELEMENT and implements the operations of CardOperations.h that the routing calls on its
 * member. A request for a name nobody registered does nothing and is logged once (category
 * "lw.navigation", info level, so tests see no warning). Tests register fixtures with add().
 */
#define LW_LOOK_URL(Class) QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/" #Class ".qml"))
#define LW_REGISTER_CARD(member, Class)                                                                                \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool lwRegisteredCard_##member                                                              \
        = ::ledgerwick::CardRegistry::instance().add(QStringLiteral(#member), LW_LOOK_URL(Class));                     \
    }
#define LW_REGISTER_SUMMARY_GROUP(Class)                                                                               \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool lwRegisteredGroup_##Class                                                              \
        = ::ledgerwick::SummaryGroupRegistry::instance().add(QStringLiteral(#Class), LW_LOOK_URL(Class));              \
    }
#define LW_REGISTER_VIEW(Class)                                                                                        \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool lwRegisteredView_##Class                                                               \
        = ::ledgerwick::ViewRegistry::instance().add(QStringLiteral(#Class), LW_LOOK_URL(Class));                      \
    }

namespace ledgerwick {

/** Names and the addresses of their looks; a missing name is logged the first time it is asked for. */
class LookRegistry
{
public:
    explicit LookRegistry(const char *kind) : m_kind(kind) { }

    /** Registers (or replaces) a look; true, so a class can register at start. */
    bool add(const QString &name, const QUrl &look);
    /** Drops a registration (tests). */
    void remove(const QString &name);
    bool contains(const QString &name) const { return m_looks.contains(name); }
    /** The look of a registered name, or an empty URL; an unregistered name is logged once. */
    QUrl find(const QString &name) const;
    QStringList names() const;

private:
    const char *m_kind;
    QHash<QString, QUrl> m_looks;
    mutable QSet<QString> m_logged;
};

/** Main's overlay cards under their member names ("shiftReportCard"). */
class CardRegistry : public LookRegistry
{
public:
    static CardRegistry &instance();
    /**
     * Every card member of Main, bottom to top: the main layer stacks them in this order above the
     * navigator, so a card opened from another card lies above it (a picker, a picture, a request
     * for a right lie above every card that opens them).
     */
    static const QStringList &stackingOrder();

private:
    CardRegistry() : LookRegistry("card") { }
};

/** The location summary's cards by class name ("ShiftsGroup"); LocationMenuView places and gates them. */
class SummaryGroupRegistry : public LookRegistry
{
public:
    static SummaryGroupRegistry &instance();

private:
    SummaryGroupRegistry() : LookRegistry("summary group") { }
};

/** The navigator views the shell's routing pushes, by class name ("DocflowListView"). */
class ViewRegistry : public LookRegistry
{
public:
    static ViewRegistry &instance();

private:
    ViewRegistry() : LookRegistry("view") { }
};

} // namespace ledgerwick

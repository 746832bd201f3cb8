#pragma once

#include "IItemPicker.h"
#include "app/navigation/ShellServices.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace brenlo {
class AsyncValue;
}

namespace ledgerwick {

/**
 * The one price-book browser and the item picker of every screen. Its status says what the
 * price-book card shows: nothing ("idle"), the list or an item card ("browsing"), or the list for a
 * pending selection ("providingSelection"). Each operation saves one previous level first, so the
 * item card's way back returns to the list with the selection still pending.
 *
 * "change" is emitted directly inside every operation; a listener may call the browser again
 * (the card's rights check resets it) before the operation returns.
 */
class PricebookBrowseController : public QObject, public IItemPicker, public IPricebookBrowser
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString status READ getStatus NOTIFY change)
    Q_PROPERTY(QVariant data READ getData NOTIFY change)
    Q_PROPERTY(QVariant context READ getContext NOTIFY change)
public:
    static inline const QString IDLE = QStringLiteral("idle");
    static inline const QString BROWSING = QStringLiteral("browsing");
    static inline const QString PROVIDING_SELECTION = QStringLiteral("providingSelection");

    explicit PricebookBrowseController(QObject *parent = nullptr);
    ~PricebookBrowseController() override;
    static PricebookBrowseController *create(QQmlEngine *, QJSEngine *);

    /** Nothing: the whole list; a text: the list searched for it; an item record: its card. */
    Q_INVOKABLE void browse(const QVariant &data = {}) override;
    /** Shows the list for `data`; the result is made after "change", so it never settles before the caller attaches. */
    QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &context = {}) override;
    Q_INVOKABLE void restorePreviousState();
    Q_INVOKABLE void reset();
    Q_INVOKABLE QString getStatus() const override { return m_status; }
    Q_INVOKABLE QVariant getData() const { return m_data; }
    Q_INVOKABLE QVariant getContext() const { return m_context; }
    /** The price-book list's pick: resolves the pending result (rejects it for an empty value), then resets. */
    Q_INVOKABLE void setSelectionResult(const QVariant &value);
    /** The list's own search text replaces the data: no "change", no saved level. */
    void setData(const QVariant &data) { m_data = data; }
    /** The pending result of the current selection, or null. */
    QSharedPointer<brenlo::AsyncValue> selectionResult() const { return m_selectionResult; }

    /** Null, an empty text and an empty list are empty; so is a null record. */
    static bool isEmptyValue(const QVariant &value);

signals:
    void change();

private:
    struct Level
    {
        QVariant data;
        QVariant context;
        QString status;
        QSharedPointer<brenlo::AsyncValue> selectionResult;
    };
    void savePreviousState();

    QString m_status = IDLE;
    QVariant m_data;
    QVariant m_context;
    QSharedPointer<brenlo::AsyncValue> m_selectionResult;
    // Null status until the first browse or provideSelection.
    std::optional<Level> m_previous;
};

} // namespace ledgerwick

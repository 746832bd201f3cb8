#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ledgerwick {

/**
 * The one navigation stack of screens, as a model: which views are on it (bottom first), which is
 * active, and whether a view that was added is still sliding in. The shell's `StackView` only
 * renders what it is told (renderPush, renderPop, renderClear); the model owns the view items and
 * decides. A slide ends on the frame ticker's clock, so tests step it.
 */
class ViewNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shell's navigator")
    Q_PROPERTY(QQuickItem *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(QString activeViewName READ activeViewName NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY activeViewChanged)
    /** True from the moment a view is added until it is activated. */
    Q_PROPERTY(bool inTransition READ inTransition NOTIFY inTransitionChanged)
public:
    enum Transition { Slide = 0, Immediate = 1 };
    Q_ENUM(Transition)
    /** Push and pop slides: 200 ms toward the left, both ways. */
    static constexpr int SlideMs = 200;
    /** Makes the item of a view (its look); null when it cannot. */
    using Factory = std::function<QQuickItem *(const QString &name, const QUrl &look)>;

    explicit ViewNavigator(QObject *parent = nullptr);
    ~ViewNavigator() override;

    /** By default views are made from the view registry's looks through the QML engine of `context`. */
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    /** Where the default factory makes items (its QML context and parent). */
    void setHost(QQuickItem *host) { m_host = host; }

    QQuickItem *activeView() const;
    QString activeViewName() const;
    /** The data the active view was pushed with. */
    QVariant activeViewData() const;
    int length() const { return int(m_stack.size()); }
    bool inTransition() const { return m_inTransition; }
    QStringList viewNames() const;
    /** The view items, bottom first. */
    QList<QQuickItem *> views() const;

    /** Pushes the view registered as `name` with `data`; false when no such view can be made. */
    Q_INVOKABLE bool pushView(const QString &name, const QVariant &data = {}, int transition = Slide);
    /** Pushes an item made elsewhere (tests, the first view). The navigator owns it from here. */
    bool pushItem(const QString &name, QQuickItem *item, const QVariant &data = {}, int transition = Slide);
    /** Pops the active view, unless it is the only one; false when nothing was popped. */
    Q_INVOKABLE bool popView(int transition = Slide);
    /** Empties the stack. */
    Q_INVOKABLE void popAll();

    /** The renderer's slide ended early or late: the model's own clock decides, this is ignored. */
    Q_INVOKABLE void renderDone() { }

signals:
    void activeViewChanged();
    void inTransitionChanged();
    /** At the start of every change of the active view. */
    void viewChangeStart();
    /** A view was added (the active view is the new one). */
    void elementAdded(QQuickItem *view);
    /** The active view is in place after its slide. */
    void viewActivated(QQuickItem *view);
    /** The renderer's orders, in the order they are given. */
    void renderPush(QQuickItem *view, int transition);
    void renderPop(int transition);
    void renderClear();

private:
    struct Entry
    {
        QString name;
        QPointer<QQuickItem> item;
        QVariant data;
    };
    void setInTransition(bool on);
    void activate(int transition);
    void deactivateActive();
    void dispose(QQuickItem *item);
    QQuickItem *make(const QString &name, const QUrl &look);

    QList<Entry> m_stack;
    Factory m_factory;
    QPointer<QQuickItem> m_host;
    bool m_inTransition = false;
    quint64 m_slide = 0;
};

} // namespace ledgerwick

#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The shell's menu button. With the menu glyph a press toggles `menu`; with any other glyph it
 * shows its pressed look for 0.1 s and sends "back".
 */
class NavMenuButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
public:
    static constexpr double DELAY = 0.1;
    /** The menu glyph and a blank. */
    static QString menuIcon();

    explicit NavMenuButton(QQuickItem *parent = nullptr);
    ~NavMenuButton() override;

    QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    bool menu() const { return m_menu; }
    void setMenu(bool menu);
    bool down() const { return m_down; }

    /** A mouse or touch down on the button. */
    Q_INVOKABLE void press();

signals:
    void iconChanged();
    void menuChanged();
    void downChanged();
    void back();

private:
    void setDown(bool down);

    QString m_icon;
    bool m_menu = false;
    bool m_down = false;
    quint64 m_downTimer = 0;
};

} // namespace ledgerwick

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQuickWindow;
class QQmlEngine;

namespace brenlo {

/**
 * Sizes in skins and layouts are pixels at the authoring density of 320 dpi; `px()` turns them
 * into the item pixels of this screen. The screen's density class (120, 160, 240, 320, 480, 640)
 * counts a logical pixel as one 160 dpi pixel times the device pixel ratio, as phones do.
 */
class Density : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int applicationDPI READ applicationDPI CONSTANT)
    Q_PROPERTY(int runtimeDPI READ runtimeDPI NOTIFY densityChanged)
    /** Item pixels per authored pixel. */
    Q_PROPERTY(double scale READ scale NOTIFY densityChanged)
    /** Device pixels per item pixel. */
    Q_PROPERTY(double devicePixelRatio READ devicePixelRatio NOTIFY densityChanged)
    /** Whether an item's layer may keep its drawing here (`layer.enabled: … && B.Density.bitmapCaching`). */
    Q_PROPERTY(bool bitmapCaching READ bitmapCaching NOTIFY densityChanged)
public:
    static constexpr int APPLICATION_DPI = 320;

    static Density *instance();
    static Density *create(QQmlEngine *, QJSEngine *);

    int applicationDPI() const { return APPLICATION_DPI; }
    int runtimeDPI() const;
    double scale() const;
    /** An authored size in item pixels. */
    Q_INVOKABLE double px(double authored) const { return authored * scale(); }

    /**
     * False under the software scene graph at a pixel ratio other than 1, where Qt 6.4 fills every
     * layer black; items are then drawn each frame instead.
     */
    bool bitmapCaching() const { return bitmapCachingIn(nullptr); }
    /** The same for the scene graph of `window` (null: the app's first Qt Quick window). */
    bool bitmapCachingIn(const QQuickWindow *window) const;
    /** The density class of a raw dots-per-inch figure. */
    static int densityClass(double dpi);
    /** Pins the screen's density class and pixel ratio (tests, screenshots); 0 follows the screen. */
    void setOverride(int runtimeDpi, double devicePixelRatio = 1.0);

signals:
    void densityChanged();

public:
    double devicePixelRatio() const;

private:
    explicit Density(QObject *parent = nullptr);
    int m_overrideDpi = 0;
    double m_overrideRatio = 1.0;
};

} // namespace brenlo

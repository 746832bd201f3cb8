#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <QString>

class QPainter;

namespace ledgerwick {

/**
 * A UPC-A symbol of up to 12 characters: 1-pixel modules between white quiet zones, optionally with
 * the human-readable digits over the bars' foot. Setting any property marks the symbol changed; it is
 * laid out once in the next polish, however many were set. `drawSymbol` draws the same modules on
 * any painter (an image's too), so what the screen shows and what is printed are one drawing.
 */
class UPC : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /** Stored upper-cased; a null text is refused (nothing is drawn). */
    Q_PROPERTY(QString barCodeText READ barCodeText WRITE setBarCodeText NOTIFY barCodeTextChanged)
    Q_PROPERTY(int barCodeHeight READ barCodeHeight WRITE setBarCodeHeight NOTIFY barCodeHeightChanged)
    Q_PROPERTY(bool addLabel READ addLabel WRITE setAddLabel NOTIFY addLabelChanged)
    Q_PROPERTY(int quietZone READ quietZone WRITE setQuietZone NOTIFY quietZoneChanged)
    /** The x at which the centre guard begins; -1 before the first layout. */
    Q_PROPERTY(int centerPosition READ centerPosition NOTIFY symbolChanged)
public:
    static constexpr int DefaultHeight = 54;
    static constexpr int DefaultQuietZone = 10;

    /** The geometry of one drawing. */
    struct Layout
    {
        QString modules; // "1" black, "0" white, from the left guard to the right one
        int centre = 0; // x of the centre guard, quiet zone included
        int width = 0; // both quiet zones included
    };

    explicit UPC(QQuickItem *parent = nullptr);

    QString barCodeText() const { return m_text; }
    void setBarCodeText(const QString &text);
    int barCodeHeight() const { return m_height; }
    void setBarCodeHeight(int height);
    bool addLabel() const { return m_addLabel; }
    void setAddLabel(bool on);
    int quietZone() const { return m_quietZone; }
    void setQuietZone(int width);
    int centerPosition() const { return m_layout.width ? m_layout.centre : -1; }
    /** How many layouts ran; one per polish that followed a change. */
    int drawCount() const { return m_drawCount; }

    /** The modules of `text`: guards, left-hand patterns of characters 1-6, right-hand of 7-12. */
    static Layout layout(const QString &text, int quietZone = DefaultQuietZone);
    /**
     * Draws the symbol of `text` at the painter's origin (scale the painter to stretch it) and
     * returns its layout; `font` is the face of the digit labels.
     */
    static Layout drawSymbol(QPainter &painter, const QString &text, int barHeight = DefaultHeight,
        bool addLabel = false, int quietZone = DefaultQuietZone, const QFont &font = QFont());

    void paint(QPainter *painter) override;

signals:
    void barCodeTextChanged();
    void barCodeHeightChanged();
    void addLabelChanged();
    void quietZoneChanged();
    /** A layout ran: the symbol's size and centre are new. */
    void symbolChanged();

protected:
    void updatePolish() override;

private:
    void changed();

    QString m_text;
    bool m_hasText = false;
    int m_height = DefaultHeight;
    bool m_addLabel = false;
    int m_quietZone = DefaultQuietZone;
    Layout m_layout;
    int m_drawCount = 0;
};

} // namespace ledgerwick

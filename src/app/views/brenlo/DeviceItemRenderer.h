#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class BLDeviceVO;

/**
 * The row of one ordering device: its picture, name, PIN, online state, POS type and app
 * version, and the POS link icon. It follows its record, which the status fills after the row
 * was made.
 */
class DeviceItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY selectedChanged)
    /** The status request failed: the row says the state is unknown instead of offline. */
    Q_PROPERTY(bool statusUnknown READ statusUnknown WRITE setStatusUnknown NOTIFY rowChanged)
    /** "KD" for the kiosk type "23", else "OT". */
    Q_PROPERTY(QString picture READ picture NOTIFY rowChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY rowChanged)
    Q_PROPERTY(QString pinText READ pinText NOTIFY rowChanged)
    Q_PROPERTY(QString onlineText READ onlineText NOTIFY rowChanged)
    Q_PROPERTY(bool online READ online NOTIFY rowChanged)
    Q_PROPERTY(QString posTypeText READ posTypeText NOTIFY rowChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY rowChanged)
    Q_PROPERTY(bool posStatusVisible READ posStatusVisible NOTIFY rowChanged)
    Q_PROPERTY(QString posStatusGlyph READ posStatusGlyph NOTIFY rowChanged)
    /** The glyph's style class, ".red" or ".green". */
    Q_PROPERTY(QString posStatusStyle READ posStatusStyle NOTIFY rowChanged)
public:
    explicit DeviceItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_rowData; }
    void setRowData(const QVariant &row);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool pressed() const { return m_pressed; }
    void setPressed(bool v);
    bool statusUnknown() const { return m_statusUnknown; }
    void setStatusUnknown(bool v);

    QString picture() const { return m_picture; }
    QString nameText() const { return m_name; }
    QString pinText() const { return m_pin; }
    QString onlineText() const;
    bool online() const { return m_online; }
    QString posTypeText() const { return m_posType; }
    QString versionText() const { return m_version; }
    bool posStatusVisible() const { return !m_glyph.isEmpty(); }
    QString posStatusGlyph() const { return m_glyph; }
    QString posStatusStyle() const { return m_style; }

    /** The POS link icon of a device: its glyph and style class, or an empty glyph for none. */
    static QPair<QString, QString> posStatusIcon(const QString &type, const QString &posType, const QString &posStatus);

signals:
    void rowChanged();
    void selectedChanged();

private:
    void refresh();

    QVariant m_rowData;
    QPointer<BLDeviceVO> m_device;
    QMetaObject::Connection m_watch;
    QString m_picture, m_name, m_pin, m_posType, m_version, m_glyph, m_style;
    bool m_online = false;
    bool m_statusUnknown = false;
    bool m_selected = false;
    bool m_pressed = false;
};

/** The row of one current order: its number, date, payment state and processing state. */
class OrderItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY selectedChanged)
    Q_PROPERTY(QString numberText READ numberText NOTIFY rowChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY rowChanged)
    Q_PROPERTY(QString paymentText READ paymentText NOTIFY rowChanged)
    Q_PROPERTY(QString processText READ processText NOTIFY rowChanged)
public:
    explicit OrderItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_rowData; }
    void setRowData(const QVariant &row);
    bool selected() const { return m_selected; }
    void setSelected(bool v);
    bool pressed() const { return m_pressed; }
    void setPressed(bool v);
    QString numberText() const { return m_number; }
    QString dateText() const { return m_date; }
    QString paymentText() const { return m_payment; }
    QString processText() const { return m_process; }

signals:
    void rowChanged();
    void selectedChanged();

private:
    QVariant m_rowData;
    QString m_number, m_date, m_payment, m_process;
    bool m_selected = false;
    bool m_pressed = false;
};

} // namespace ledgerwick

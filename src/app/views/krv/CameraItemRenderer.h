#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A row of the camera list or the clip list: a camera's short name or a clip's number, and a camera's states. */
class CameraItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY rowDataChanged)
    Q_PROPERTY(bool isCamera READ isCamera NOTIFY rowDataChanged)
    Q_PROPERTY(bool pingStatus READ pingStatus NOTIFY rowDataChanged)
    Q_PROPERTY(bool streamStatus READ streamStatus NOTIFY rowDataChanged)
    /** "normal" or "selected". */
    Q_PROPERTY(QString rowState READ rowState NOTIFY selectedChanged)
public:
    explicit CameraItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    QString labelText() const { return label(m_data); }
    bool isCamera() const;
    bool pingStatus() const;
    bool streamStatus() const;
    QString rowState() const { return m_selected ? QStringLiteral("selected") : QStringLiteral("normal"); }

    /** "All" for cam0, else the name without its first "cam"; a clip's `num`; nothing for no item. */
    static QString label(const QVariant &data);

signals:
    void rowDataChanged();
    void selectedChanged();

private:
    QVariant m_data;
    bool m_selected = false;
};

} // namespace ledgerwick

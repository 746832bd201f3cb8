#pragma once

#include "ImagesListGroup.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class ImageDataToken;
}

namespace ledgerwick {

/**
 * A thumbnail of the page strip. A page still loading (no entry, or the text "loadingIndicator")
 * shows the spinner and reacts to no gesture. A long press in an editing strip shows the delete
 * icon until a tap, a double tap or a new entry; a double tap asks for the full-screen view.
 */
class ImageItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(ledgerwick::ImagesListGroup *strip READ strip WRITE setStrip NOTIFY stripChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY rowDataChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool deleteIconVisible READ deleteIconVisible NOTIFY deleteIconVisibleChanged)
public:
    static inline const QString LOADING = QStringLiteral("loadingIndicator");

    explicit ImageItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    ImagesListGroup *strip() const { return m_strip; }
    void setStrip(ImagesListGroup *strip);
    bool loading() const;
    QUrl pictureUrl() const;
    bool deleteIconVisible() const { return m_deleteIcon; }

    Q_INVOKABLE void longPressed();
    Q_INVOKABLE void singleTapped();
    Q_INVOKABLE void doubleTapped();
    Q_INVOKABLE void deletePressed();

signals:
    void rowDataChanged();
    void stripChanged();
    void pictureChanged();
    void deleteIconVisibleChanged();

private:
    void setDeleteIcon(bool shown);

    QVariant m_data;
    QPointer<ImagesListGroup> m_strip;
    QPointer<brenlo::ImageDataToken> m_token;
    bool m_deleteIcon = false;
};

} // namespace ledgerwick

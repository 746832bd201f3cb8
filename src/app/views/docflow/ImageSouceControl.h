#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** Two buttons, camera and gallery, that only raise their events; the screen decides what to do. */
class ImageSouceControl : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ImageSouceControl(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    Q_INVOKABLE void cameraPressed() { emit getFromCamera(); }
    Q_INVOKABLE void folderPressed() { emit getFromFolder(); }

signals:
    void getFromCamera();
    void getFromFolder();
};

} // namespace ledgerwick

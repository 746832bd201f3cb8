import QtQuick

// The library's scroll area. Its scroll bars are optional and it never moves its content to a
// field that takes the focus when the soft keyboard opens.
Flickable {
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
}

import QtQuick
import Brenlo as B

// The spinner's look: the arc picture, centred; the host turns it.
B.Throbber {
    id: throbber
    Image {
        objectName: "spinner"
        anchors.centerIn: parent
        width: throbber.size
        height: throbber.size
        source: throbber.imageSource
        sourceSize.width: 160
        sourceSize.height: 160
        smooth: true
        mipmap: true
    }
}

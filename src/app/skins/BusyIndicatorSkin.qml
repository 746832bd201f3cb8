import QtQuick
import QtQuick.Templates as T
import Brenlo as B
import Brenlo.Ui as BU

// The busy indicator: the kit's spinner, turning in both running states.
T.BusyIndicator {
    id: indicator
    readonly property real dp: B.Density.scale
    implicitWidth: 80 * dp
    implicitHeight: 80 * dp
    state: "normal"
    Component.onCompleted: state = Qt.binding(() => running ? "rotatingState" : "notRotatingState")

    contentItem: BU.Throbber {
        id: throbber
        objectName: "throbber"
        size: Math.min(indicator.width, indicator.height)
    }
    states: [
        State { name: "normal" },
        State { name: "rotatingState"; PropertyChanges { target: throbber; play: true } },
        State { name: "notRotatingState"; PropertyChanges { target: throbber; play: true } }
    ]
}

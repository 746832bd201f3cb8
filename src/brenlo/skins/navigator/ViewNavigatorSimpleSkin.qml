import QtQuick
import Brenlo as B

// A view navigator's skin without an action bar: only the group that holds the views.
B.Skin {
    id: skin
    implicitWidth: contentGroup.childrenRect.width
    implicitHeight: contentGroup.childrenRect.height
    state: hostComponent && hostComponent.skinState ? hostComponent.skinState : "portrait"

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }

    // None of the states changes the look.
    states: [
        State { name: "portrait" },
        State { name: "landscape" },
        State { name: "landscapeAndOverlay" },
        State { name: "portraitAndOverlay" },
        State { name: "disabled" },
        State { name: "normal" }
    ]
}

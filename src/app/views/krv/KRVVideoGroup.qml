import QtQuick
import QtMultimedia
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The video panel: the surface three quarters as high as it is wide, the busy indicator over it,
// the camera's two states and the four controls below.
L.KRVVideoGroup {
    id: group
    readonly property real dp: B.Density.scale
    // What the controls under the surface take, whatever the width.
    readonly property real controlsHeight: controls.height + 16 * dp
    // Shown while nothing is to play.
    property string idleText: L.ReportTexts.text("camera_pick")
    implicitHeight: surface.height + controlsHeight
    videoSink: output.videoSink

    component Control: Rectangle {
        id: control
        property string glyph
        property string caption
        signal activated
        width: Math.max(120 * group.dp, caption_.implicitWidth + 24 * group.dp)
        height: 96 * group.dp
        radius: 8 * group.dp
        color: area.pressed ? L.Palette.light : L.Palette.white
        border.color: L.Palette.grayline
        opacity: enabled ? 1 : 0.4
        BU.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8 * group.dp
            text: control.glyph
            font.family: L.Fonts.materialIcons
            font.pixelSize: 44 * group.dp
            color: L.Palette.black
        }
        BU.Label {
            id: caption_
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * group.dp
            text: control.caption
            font.family: L.Fonts.condensed
            font.pixelSize: 22 * group.dp
            color: L.Palette.black
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: control.activated() }
    }

    component Status: Row {
        id: status
        property bool ok
        property string text
        spacing: 6 * group.dp
        BU.Label {
            anchors.verticalCenter: parent.verticalCenter
            text: status.ok ? L.MaterialIcon.CHECK_CIRCLE : L.MaterialIcon.CLOSE
            font.family: L.Fonts.materialIcons
            font.pixelSize: 28 * group.dp
            color: status.ok ? L.Palette.green : L.Palette.red
        }
        BU.Label {
            anchors.verticalCenter: parent.verticalCenter
            text: status.text
            font.family: L.Fonts.text
            font.pixelSize: 24 * group.dp
            color: L.Palette.black
        }
    }

    Rectangle {
        id: surface
        objectName: "videoGroup"
        width: group.width
        height: group.width * 3 / 4
        color: "black"
        VideoOutput {
            id: output
            objectName: "videoOutput"
            anchors.fill: parent
            visible: group.playerKind !== ""
            fillMode: VideoOutput.PreserveAspectFit
        }
        BU.Label {
            anchors.centerIn: parent
            width: parent.width - 40 * group.dp
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: group.playerKind === "" && !group.busy
            text: !group.hasItem ? group.idleText
                  : group.isCamera ? L.ReportTexts.text("camera_not_playing")
                  : L.ReportTexts.text("clip_not_playable")
            font.family: L.Fonts.text
            font.pixelSize: 26 * group.dp
            color: L.Palette.white
        }
        BU.Throbber {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            size: 80 * group.dp
            visible: group.busy
            play: visible
        }
    }
    Column {
        id: controls
        anchors.top: surface.bottom
        anchors.topMargin: 16 * group.dp
        width: group.width
        spacing: 12 * group.dp
        Row {
            x: 16 * group.dp
            spacing: 24 * group.dp
            visible: group.isCamera
            Status {
                objectName: "pingStatusLabel"
                ok: group.pingStatus
                text: ok ? L.ReportTexts.text("camera_online") : L.ReportTexts.text("camera_offline")
            }
            Status {
                objectName: "streamStatusLabel"
                ok: group.streamStatus
                text: ok ? L.ReportTexts.text("camera_streaming") : L.ReportTexts.text("camera_not_streaming")
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12 * group.dp
            Control {
                objectName: "playButton"
                glyph: L.MaterialIcon.PLAY
                caption: L.ReportTexts.text("video_play")
                enabled: group.playerKind !== ""
                onActivated: group.play()
            }
            Control {
                objectName: "pauseButton"
                glyph: L.MaterialIcon.PAUSE
                caption: L.ReportTexts.text("video_pause")
                enabled: group.playerKind !== ""
                onActivated: group.pause()
            }
            Control {
                objectName: "restartButton"
                glyph: L.MaterialIcon.REFRESH
                caption: L.ReportTexts.text("video_restart")
                enabled: group.hasItem
                onActivated: group.restart()
            }
            Control {
                objectName: "openOutsideButton"
                glyph: L.MaterialIcon.OPEN_IN_APP
                caption: L.ReportTexts.text("video_open_outside")
                enabled: group.hasItem
                onActivated: group.openOutside()
            }
        }
    }
}

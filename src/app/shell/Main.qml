import QtQuick
import QtQuick.Templates as T
import Brenlo as B
import Brenlo.Ui as BU
import Ledgerwick as L
import Ledgerwick.Ui as LU

// The application object's look: the main layer (the navigator, the action bar and the cards the
// host puts above them), the edge strips of the swipe recogniser, the busy overlay and the toast.
L.Main {
    id: app
    objectName: "main"
    layerHost: layer
    busyIndicator: busy
    drawer: menuDrawer
    bottomBar: bottomBarLoader.item
    // Set at the first sign-in and kept: the chrome that only a signed-in user sees is built then.
    property bool signedInOnce: signedIn
    onChromeChanged: if (signedIn) signedInOnce = true
    readonly property real dp: B.Density.scale
    state: app.layoutState
    states: [
        State { name: "phone" },
        State { name: "tablet" }
    ]

    Item {
        id: layer
        objectName: "mainLayer"
        anchors.fill: parent

        T.StackView {
            id: stack
            objectName: "navigator"
            // Tablet: beside the sidebar while it shows.
            x: app.tablet && app.sidebarVisible ? 702 * app.dp : 0
            y: barLoader.item && barLoader.item.visible ? barLoader.item.height : 0
            width: parent.width - x
            height: parent.height - y - (app.bottomBar && app.bottomBar.visible ? app.bottomBar.height : 0)
            clip: true
            // Pushes and pops both slide toward the left, 200 ms.
            pushEnter: Transition { XAnimator { from: stack.width; to: 0; duration: 200 } }
            pushExit: Transition { XAnimator { from: 0; to: -stack.width; duration: 200 } }
            popEnter: Transition { XAnimator { from: stack.width; to: 0; duration: 200 } }
            popExit: Transition { XAnimator { from: 0; to: -stack.width; duration: 200 } }
            Component.onCompleted: if (depth === 0 && app.navigator.activeView) push(app.navigator.activeView, {}, T.StackView.Immediate)
        }

        Connections {
            target: app.navigator
            function onRenderPush(view, transition) {
                stack.push(view, {}, transition === 1 ? T.StackView.Immediate : T.StackView.PushTransition)
            }
            function onRenderPop(transition) {
                stack.pop(transition === 1 ? T.StackView.Immediate : T.StackView.PopTransition)
            }
            function onRenderClear() { stack.clear(T.StackView.Immediate) }
        }

        // The bar on top shows only to a signed-in user: built at the first sign-in, with its
        // labels and icon faces, and kept after a sign-out (hidden then).
        Loader {
            id: barLoader
            z: 0.5
            active: app.signedInOnce
            width: parent.width
            sourceComponent: Component {
                L.ActionBar {
                    objectName: "actionBar"
                    visible: app.signedIn
                    isBusy: app.actionBarBusy
                    title: app.viewName
                    navigationContent: [
                        LU.NavMenuButton {
                            objectName: "navMenuButton"
                            visible: app.menuButtonVisible && !app.backButtonVisible
                            menu: app.menu
                            onMenuChanged: app.menu = menu
                        },
                        BU.Label {
                            objectName: "backButton"
                            visible: app.backButtonVisible
                            text: L.MaterialIcon.ARROW_LEFT
                            font.family: L.Fonts.materialIcons
                            font.pixelSize: 50 * app.dp
                            color: L.Palette.white
                            TapHandler { onTapped: app.backButton_clickHandler() }
                        }
                    ]
                    actionContent: [
                        BU.Label {
                            objectName: "locationNameLabel"
                            text: app.locationName
                            font.family: L.Fonts.text
                            font.pixelSize: 28 * app.dp
                            color: L.Palette.white
                            elide: Text.ElideRight
                            width: Math.min(implicitWidth, 300 * app.dp)
                        },
                        BU.Label {
                            objectName: "refreshButton"
                            visible: app.refreshVisible
                            text: L.MaterialIcon.REFRESH
                            font.family: L.Fonts.materialIcons
                            font.pixelSize: 50 * app.dp
                            color: L.Palette.white
                            TapHandler { onTapped: app.dispatchRefresh() }
                        }
                    ]
                }
            }
        }

        // The bar at the foot: beside the sidebar on tablets, below the cards. The login screen
        // never shows it, so it is built at the first sign-in and kept after a sign-out.
        Loader {
            id: bottomBarLoader
            z: 0.5
            active: app.signedInOnce
            x: app.tablet ? 702 * app.dp : 0
            width: parent.width - x
            anchors.bottom: parent.bottom
            sourceComponent: Component {
                LU.AppBottomBar {
                    objectName: "bottomBar"
                    visible: app.signedIn
                }
            }
        }
    }

    LU.NavigationDrawer {
        id: menuDrawer
        objectName: "navigationDrawer"
        anchors.fill: parent
        z: 900
    }

    // The swipe recogniser: a horizontal swipe that starts at either edge.
    Repeater {
        model: 2
        Item {
            z: 1000
            x: index === 0 ? 0 : app.width - width
            width: 60 * app.dp
            height: app.height
            DragHandler {
                target: null
                yAxis.enabled: false
                onActiveChanged: if (!active && Math.abs(translation.x) > 40 * app.dp)
                    app.swipe(parent.x + centroid.pressPosition.x)
            }
        }
    }

    L.BusyLabelPopUp {
        id: busy
        objectName: "busyIndicator"
    }

    // Option lists asked for through the dialogs (a linked contact's actions): the list is built
    // with the first request and kept for the next.
    Loader {
        id: optionsLoader
        anchors.fill: parent
        z: 1900
        active: false
        sourceComponent: Component { LU.OptionsDialog {} }
        Connections {
            target: L.AppDialogs
            enabled: !optionsLoader.item
            function onOptionsRequested(requestId, title, options, buttons) {
                optionsLoader.active = true
                optionsLoader.item.show(requestId, title, options, buttons)
            }
        }
    }

    // The toast, built with the first one shown and kept: it fades out, and the next one shows in it.
    // Activated by assignment: a binding to toastVisible would take the toast down as it hides.
    Loader {
        id: toastLoader
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        z: 2000
        active: false
        sourceComponent: Component { LU.Toast {} }
        Component.onCompleted: if (L.AppDialogs.toastVisible) active = true
        Connections {
            target: L.AppDialogs
            enabled: !toastLoader.active
            function onToastChanged() { if (L.AppDialogs.toastVisible) toastLoader.active = true }
        }
    }
}

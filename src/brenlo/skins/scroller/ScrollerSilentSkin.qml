import QtQuick

// A scroller's skin with no scroll-bar parts: the scroller shows no scroll bars.
Skin {
}

import QtQuick

// The chart gallery at a phone's width.
ChartGallery {
    width: 400
    height: 900
}

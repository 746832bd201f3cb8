#pragma once

#include "platform/device/DeviceServices.h"

namespace ledgerwick {

/** The screen's size in inches and the tablet threshold. */
class DeviceCapabilities
{
public:
    static constexpr double tabletScreenMinimumInches = 7.1;

    /** Used instead of the stage's full-screen width or height when set; NaN otherwise. */
    static double screenPixelWidth();
    static void setScreenPixelWidth(double width);
    static double screenPixelHeight();
    static void setScreenPixelHeight(double height);
    /** The screen's density, read from the device once on first use; settable. */
    static int dpi();
    static void setDpi(int dpi);

    /** A tablet when the longer side of the screen measures at least 7.1 inches. */
    static bool isTablet(const platform::DeviceServices &stage = platform::DeviceServices::instance());
    static bool isPhone(const platform::DeviceServices &stage = platform::DeviceServices::instance());
    static double screenInchesX(const platform::DeviceServices &stage = platform::DeviceServices::instance());
    static double screenInchesY(const platform::DeviceServices &stage = platform::DeviceServices::instance());

private:
    static double width(const platform::DeviceServices &stage);
    static double height(const platform::DeviceServices &stage);
};

} // namespace ledgerwick

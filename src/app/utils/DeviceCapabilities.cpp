/*
 * Turns the screen's pixels into inches and tells tablets from phones by them. Sizes and density
 * set here are process-wide and take precedence over what the device reports, so they affect each
 * later query.
 */
#include "DeviceCapabilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ledgerwick {

namespace {

// NaN marks "not set", so it has to be tested with std::isnan; setting NaN again returns to the
// stage's own size.
double g_width = std::numeric_limits<double>::quiet_NaN();
double g_height = std::numeric_limits<double>::quiet_NaN();
std::optional<int> g_dpi;

} // namespace

double DeviceCapabilities::screenPixelWidth()
{
    return g_width;
}

void DeviceCapabilities::setScreenPixelWidth(double width)
{
    g_width = width;
}

double DeviceCapabilities::screenPixelHeight()
{
    return g_height;
}

void DeviceCapabilities::setScreenPixelHeight(double height)
{
    g_height = height;
}

int DeviceCapabilities::dpi()
{
    // The device is not asked at all if setDpi() came first, and a density once read stays until
    // setDpi() replaces it.
    if (!g_dpi)
        g_dpi = platform::DeviceServices::instance().screenDpi();
    return *g_dpi;
}

void DeviceCapabilities::setDpi(int dpi)
{
    g_dpi = dpi;
}

double DeviceCapabilities::width(const platform::DeviceServices &stage)
{
    return std::isnan(g_width) ? double(stage.fullScreenSize().width()) : g_width;
}

double DeviceCapabilities::height(const platform::DeviceServices &stage)
{
    return std::isnan(g_height) ? double(stage.fullScreenSize().height()) : g_height;
}

bool DeviceCapabilities::isTablet(const platform::DeviceServices &stage)
{
    // The longer side, not the diagonal, decides.
    const double longer = std::max(width(stage), height(stage));
    // 2048 pixels at 264 dpi are about 7.8 inches, a tablet; 1920 at 320 are 6, a phone.
    return longer / dpi() >= tabletScreenMinimumInches;
}

bool DeviceCapabilities::isPhone(const platform::DeviceServices &stage)
{
    return !isTablet(stage);
}

double DeviceCapabilities::screenInchesX(const platform::DeviceServices &stage)
{
    return width(stage) / dpi();
}

double DeviceCapabilities::screenInchesY(const platform::DeviceServices &stage)
{
    return height(stage) / dpi();
}

} // namespace ledgerwick

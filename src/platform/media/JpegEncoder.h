#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace platform {

/** The device's JPEG encoder; absent where the image plugins lack one (or a test says so). */
class JpegEncoder
{
public:
    static bool available();
    /** Quality from 0 to 1; nothing when there is no encoder or the picture is null. */
    static std::optional<QByteArray> encode(const QImage &image, double quality);
    /** Tests: pretend the device has no encoder (false) or back to the real answer (nullopt). */
    static void setAvailableOverride(std::optional<bool> available);
};

} // namespace platform

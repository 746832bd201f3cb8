/*
 * Encodes an image to JPEG bytes in memory with Qt's image writer, once available() has confirmed
 * an encoder.
 */
#include "JpegEncoder.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::optional<bool> &overrideValue()
{
    static std::optional<bool> v;
    return v;
}
} // namespace

bool JpegEncoder::available()
{
    // Checked on each call and ahead of the cached answer, so a test can switch it at any time.
    if (overrideValue())
        return *overrideValue();
    static const bool has = QImageWriter::supportedImageFormats().contains("jpeg");
    return has;
}

std::optional<QByteArray> JpegEncoder::encode(const QImage &image, double quality)
{
    if (!available() || image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Clamped, then scaled to Qt's 0 to 100: 0.85 gives 85, and 1.7 gives 100.
    writer.setQuality(int(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

void JpegEncoder::setAvailableOverride(std::optional<bool> available)
{
    overrideValue() = available;
}

} // namespace platform

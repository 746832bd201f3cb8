/*
 * Stands in for a camera in tests: public fields set what it answers, counters record what the
 * caller asked of it, and the test hands in codes and pictures. A picture reaches the video sink
 * as an RGBA frame whether it or the sink comes first, because the last image is kept.
 */
#pragma once

#include "platform/scanner/BarcodeScanner.h"

#include <QImage>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

namespace lwtest {

/** A camera scanner the test drives: its support and authorisation are set, its codes handed in. */
class FakeBarcodeScanner : public platform::BarcodeScanner
{
    Q_OBJECT
public:
    using platform::BarcodeScanner::BarcodeScanner;

    bool isSupported() const override { return supported; }
    Authorization authorizationStatus() const override { return status; }
    void requestAccess() override { ++accessRequests; }
    void release() override { ++releases; }
    void setVideoSink(QObject *s) override
    {
        // An object that is not a QVideoSink gives null here, which also lets go of the previous
        // sink.
        sink = qobject_cast<QVideoSink *>(s);
        if (sink && !frame.isNull())
            showFrame(frame);
    }

    /** The camera read `text`. */
    void read(const QString &text) { found(text); }
    /** A picture for the scan screen's video output. */
    void showFrame(const QImage &image)
    {
        frame = image;
        if (!sink)
            return;
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        QVideoFrame f(QVideoFrameFormat(rgba.size(), QVideoFrameFormat::Format_RGBA8888));
        if (!f.map(QVideoFrame::WriteOnly))
            return;
        // Copied row by row because the mapped frame may pad its lines: 10 pixels take 40 bytes,
        // but bytesPerLine can be larger.
        for (int y = 0; y < rgba.height(); ++y)
            memcpy(f.bits(0) + y * f.bytesPerLine(0), rgba.constScanLine(y), size_t(rgba.width()) * 4);
        f.unmap();
        sink->setVideoFrame(f);
    }

    bool supported = true;
    Authorization status = Authorization::Authorised;
    int accessRequests = 0;
    int starts = 0;
    int stops = 0;
    int releases = 0;
    QPointer<QVideoSink> sink;
    QImage frame;

protected:
    bool startCapture(const Options &) override
    {
        ++starts;
        return true;
    }
    void stopCapture() override { ++stops; }
};

} // namespace lwtest

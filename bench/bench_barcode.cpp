// Barcode capture and drawing: decode time of one 1280x720 camera frame (a frame holding a symbol
// and an empty one, converted to grey as the scanner does), and UPC-A symbol draws per second at
// 1x and at the item card's 2.4x.
#include "TestSupport.h"
#include "app/BarCode/UPC.h"
#include "app/utils/UPCAGenerator.h"
#include "platform/scanner/CameraBarcodeScanner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

/** A camera frame: grey noise-free ground with the symbol printed at 3x near the middle. */
QImage frameWith(const QString &code)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(200, 196, 190));
    // An empty code skips all drawing and leaves the bare ground, which is how main gets its frame
    // without a symbol.
    if (!code.isEmpty()) {
        QPainter p(&frame);
        // The white panel starts 40 pixels left of and above the symbol's origin at (300, 260), so
        // the bars stand on white and not on the grey ground.
        p.fillRect(QRect(260, 220, 760, 280), Qt::white);
        // Translate comes before scale so that the offset counts in frame pixels; after the scale,
        // 300 would land at 900.
        p.translate(300, 260);
        p.scale(3, 3);
        UPC::drawSymbol(p, code, 60, true);
    }
    return frame;
}

struct Figures
{
    double median, worst;
};

// Needs at least one run, since the median is read by index. For an even count it is the upper of
// the two middle values: 30 runs give index 15, the 16th smallest.
template<class F> Figures time(int runs, F &&fn)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sorting puts the median in the middle and the slowest run last, where back() reads it.
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    // Eleven digits go in. By the UPC-A rule the check digit is 2: 3 x 14 for the odd places plus
    // 16 for the even ones is 58, and 2 more reach 60.
    const QString code
        = UPCAGenerator::toProductCodeWithCheckDigit(QStringLiteral("03600029145"), UPCAGenerator::CODE_UPCA);

    // Both frames are drawn while the list is built, so no decode time includes drawing.
    for (const auto &[name, frame] :
        {std::pair {"frame with a symbol", frameWith(code)}, std::pair {"empty frame", frameWith({})}}) {
        QString text;
        // The text of the last run stays in the variable and is printed beside the figures, which
        // shows whether that frame gave a code.
        const Figures f = time(30, [&] { text = platform::CameraBarcodeScanner::decode(frame); });
        std::printf("decode 1280x720 %-20s median %7.2f ms  worst %7.2f ms  (%s)\n", name, f.median, f.worst,
            text.isEmpty() ? "no code" : qPrintable(text));
    }
    const QImage frame = frameWith(code);
    const Figures grey = time(30, [&] { (void)frame.convertToFormat(QImage::Format_Grayscale8); });
    std::printf("to 8-bit grey 1280x720              median %7.2f ms  worst %7.2f ms\n", grey.median, grey.worst);

    for (double stretch : {1.0, 2.4}) {
        // The width grows with the stretch, 115 x 2.4 = 276, so the widened symbol still fits; the
        // height stays at 130.
        QImage target(qCeil(115 * stretch), 130, QImage::Format_ARGB32_Premultiplied);
        constexpr int Draws = 20000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Draws; ++i) {
            // A painter is made and ended for each draw, so its set-up counts in the rate.
            QPainter p(&target);
            // Only the x axis is stretched, so the 130 passed below remains the height in pixels.
            p.scale(stretch, 1);
            UPC::drawSymbol(p, code, 130, false);
        }
        const double s = double(t.nsecsElapsed()) / 1e9;
        std::printf("UPC draws %.1fx, height 130             %9.0f per second\n", stretch, Draws / s);
    }
    {
        QImage target(115, 54, QImage::Format_ARGB32_Premultiplied);
        constexpr int Draws = 20000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Draws; ++i) {
            QPainter p(&target);
            UPC::drawSymbol(p, code, 54, true, 10, QFont(QStringLiteral("Roboto")));
        }
        std::printf(
            "UPC draws 1x with labels                %9.0f per second\n", Draws / (double(t.nsecsElapsed()) / 1e9));
    }
    return 0;
}

// Item and document pictures, made at first use as real JPEG and PNG files.
//   GET /images/items/<name>.jpg|.png         an item picture (240 x 240), its look seeded by <name>
//   GET /images/docflow/<document>/<page>.jpg  a photographed document page (900 x 1200)
// Document pages are the account's own papers: without a live token they answer 401.
// Names that begin with "missing" answer 404; names that begin with "corrupt" answer 200 with bytes
// that are no picture.
#include "DocflowBook.h"
#include "SimServer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace sim {
namespace {

const QString ItemsPrefix = QStringLiteral("/images/items/");
const QString DocflowPrefix = QStringLiteral("/images/docflow/");

quint32 seedOf(const QString &name)
{
    const QByteArray h = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    return quint32(uchar(h[0])) << 24 | quint32(uchar(h[1])) << 16 | quint32(uchar(h[2])) << 8 | uchar(h[3]);
}

QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

// A product shot: a coloured package on a soft background; PNGs get a transparent surround.
QImage itemPicture(const QString &name, bool transparent)
{
    const quint32 seed = seedOf(name);
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(int(seed % 360), 150 + int(seed >> 9) % 80, 200);
    if (!transparent) {
        QRadialGradient glow(120, 110, 140);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(1, QColor(0xdd, 0xdd, 0xdd));
        p.fillRect(image.rect(), glow);
    }
    QLinearGradient body(0, 40, 0, 210);
    body.setColorAt(0, base.lighter(130));
    body.setColorAt(1, base.darker(140));
    const int shape = int(seed >> 16) % 3;
    p.setPen(QPen(base.darker(170), 3));
    p.setBrush(body);
    if (shape == 0)
        p.drawRoundedRect(QRectF(60, 30, 120, 180), 14, 14); // a box
    else if (shape == 1)
        p.drawEllipse(QRectF(45, 45, 150, 150)); // a can from above
    else
        p.drawRoundedRect(QRectF(85, 20, 70, 200), 30, 30); // a bottle
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(75, 100, 90, 40), 6, 6); // the label
    p.setBrush(base.darker(200));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(84 + i * 12, 110, 6 + int(seed >> (i * 3)) % 4, 20));
    p.end();
    return image;
}

// A photographed invoice page: paper, a header block and rows of "text".
QImage documentPage(const QString &name)
{
    const quint32 seed = seedOf(name);
    QImage image(900, 1200, QImage::Format_RGB32);
    image.fill(QColor(0x6b, 0x5e, 0x50));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xf8, 0xf2));
    p.drawRect(QRectF(40, 30, 820, 1140));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(90, 80, 300, 40));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    for (int row = 0; row < 28; ++row) {
        const double y = 180 + row * 34;
        const int cells = 2 + int((seed >> (row % 24)) % 3);
        for (int c = 0; c < cells; ++c)
            p.drawRect(QRectF(90 + c * 190, y, 120 + int((seed >> c) % 50), 14));
    }
    p.end();
    return image;
}

QByteArray corruptBytes()
{
    QByteArray bytes = encode(itemPicture(QStringLiteral("corrupt"), false), "JPG");
    // Keep the start-of-image marker, wreck everything after it.
    for (qsizetype i = 2; i < bytes.size(); ++i)
        bytes[i] = char((i * 37) & 0x7f);
    return bytes;
}

SimReply picture(const QString &key, const QString &stem, const QString &ext, bool document)
{
    static QHash<QString, QByteArray> made;
    if (stem.startsWith(QLatin1String("missing")))
        return SimReply::error(404, QStringLiteral("No such picture"));
    const QByteArray type = ext == QLatin1String("png") ? "image/png" : "image/jpeg";
    if (stem.startsWith(QLatin1String("corrupt")))
        return SimReply::raw(corruptBytes(), type);
    auto it = made.find(key);
    if (it == made.end()) {
        const QImage image = document ? documentPage(key) : itemPicture(key, ext == QLatin1String("png"));
        it = made.insert(key, encode(image, ext == QLatin1String("png") ? "PNG" : "JPG"));
    }
    return SimReply::raw(*it, type);
}

SimReply route(SimServer &s, const SimRequest &r, const QString &prefix, bool document)
{
    if (document && s.emailForToken(r.accessToken()).isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // A page saved in this run: its uploaded picture, or 404 while it waits for one.
    if (document) {
        if (const std::optional<QByteArray> saved = DocflowBook::picture(s, r.path)) {
            if (saved->isEmpty())
                return SimReply::error(404, QStringLiteral("No picture yet"));
            return SimReply::raw(*saved, "image/jpeg");
        }
    }
    const QString rest = r.path.mid(prefix.size());
    const QString file = rest.section(QLatin1Char('/'), -1);
    const QString ext = file.section(QLatin1Char('.'), -1).toLower();
    const QString stem = file.section(QLatin1Char('.'), 0, -2);
    if (stem.isEmpty() || (ext != QLatin1String("jpg") && ext != QLatin1String("jpeg") && ext != QLatin1String("png")))
        return SimReply::error(404, QStringLiteral("No such picture"));
    return picture(r.path, stem, ext, document);
}

void install(SimServer &server)
{
    server.addRoute(
        "GET", ItemsPrefix + '*', [](SimServer &s, const SimRequest &r) { return route(s, r, ItemsPrefix, false); });
    server.addRoute(
        "GET", DocflowPrefix + '*', [](SimServer &s, const SimRequest &r) { return route(s, r, DocflowPrefix, true); });
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim

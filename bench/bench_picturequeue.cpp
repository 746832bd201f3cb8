// Document pictures: writing a 12-megapixel picture to the upload queue (its raw pixels), reading it
// back, encoding it as the upload's JPEG and Base64 text, and showing an existing document of 10
// pages (the load and every page picture) against the simulated back office. Each figure is the
// median and the worst of its runs, in milliseconds.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/docflow/ImageUploadController.h"
#include "app/controller/pictures/ImageQueueFile.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Base64.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/docflow/DocflowDocumentCard.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"
#include "platform/device/DeviceServices.h"
#include "platform/media/JpegEncoder.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ledgerwick;

namespace {

// Each run gets a timer of its own, and after sorting the median is the element at runs / 2 and
// the worst is the last one. With 5 runs that is index 2; with 20 it is index 10, the upper of the
// two middle values. runs must be at least 1, since an empty vector has no last element.
void figure(const char *name, int runs, const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %9.3f ms   worst %9.3f ms\n", name, ms[ms.size() / 2], ms.back());
}

// A new QImage holds uninitialised pixels, so the gradient has to cover the whole rectangle before
// the lines go on top. The same size gives the same drawing, which keeps the figures comparable
// between runs.
QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xfa, 0xf8, 0xf2));
    g.setColorAt(1, QColor(0x6b, 0x5e, 0x50));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::darkGray, 6));
    // The lines differ in length because the right end moves in by (y * 7) % 900. At a width of
    // 4000, y = 100 gives 700 and ends at x = 3200, while y = 160 gives 1120 % 900 = 220 and ends
    // at 3680.
    for (int y = 100; y < h; y += 60)
        p.drawLine(100, y, w - 100 - (y * 7) % 900, y);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QTemporaryDir dir;
    // ARGB32 takes 4 bytes a pixel, so 4000 x 3000 is 48,000,000 bytes, printed as 45.8 MB because
    // the divisor is 1048576.
    const QImage picture = photo(4000, 3000);
    const QString path = dir.filePath("queue/draft");
    std::printf(
        "picture %dx%d, %.1f MB of pixels\n", picture.width(), picture.height(), picture.sizeInBytes() / 1048576.0);

    // Every run writes to the same path, and the file left by the last one is what the size line
    // and both read figures use, so this step has to come first.
    figure("queue write (12 MP, raw pixels)", 5, [&] { ImageQueueFile::write(path, "draft", picture, QDateTime()); });
    std::printf("%-44s %9.1f MB\n", "queue file size", QFileInfo(path).size() / 1048576.0);
    figure("queue header read", 20, [&] { ImageQueueFile::readHeader(path); });
    QImage back;
    // Times the file read together with making the image from its bytes. The result lands in back,
    // outside the lambda, so the JPEG step encodes the picture that came out of the queue and not
    // the one drawn above.
    figure("queue read and picture made", 5, [&] {
        const auto r = ImageQueueFile::read(path);
        back = ImageQueueFile::fromArgbBytes(r->imageByteArray, r->header.width, r->header.height);
    });
    QByteArray jpeg;
    figure("JPEG at 0.8", 5, [&] { jpeg = *platform::JpegEncoder::encode(back, ImageUploadController::Quality); });
    std::printf("%-44s %9.1f MB\n", "JPEG size", jpeg.size() / 1048576.0);
    QString text;
    // Base64 turns 3 bytes into 4 characters, so the text is about a third larger than the JPEG.
    // The size printed below counts the QString's characters, not the memory they take.
    figure("Base64 of the JPEG", 10, [&] { text = Base64::encode(jpeg); });
    std::printf("%-44s %9.1f MB\n", "Base64 size", text.size() / 1048576.0);

    // A document of 10 pages, shown from its load to its last page picture.
    lwtest::SimFixture sim;
    platform::Context ctx;
    lwtest::RecordingDialogs dialogs;
    auto *model = ctx.add(new Model(&ctx));
    auto *legacy = ctx.add(new Ledgerwickservice(model, &ctx.bus(), &dialogs, &ctx));
    model->setAccountUrl(sim.baseUrl());
    auto *location = new LocationModel(&ctx);
    location->setId("101");
    model->setSelectedLocation(location);
    // One issued token goes to three holders: the encrypted storage under the legacy service's
    // keys, the rest service, and the sign-in data of the auth controller. They have to agree,
    // since the card is given all three services.
    const QString token = sim->issueToken(sim->demoEmail());
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), token);
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AuthTypeKey), "bearer");
    platform::DeviceServices::instance().setReachabilityOverride(true);
    brenlo::Service rest;
    rest.setEndpoint(sim.baseUrl());
    rest.setAuthorizationToken(token);
    // The pages want the sign-in's token.
    platform::Settings settings;
    ServiceConfig config {nullptr};
    AuthController auth(&settings, model, &config);
    auto *signIn = new AuthToken(auth.authData());
    signIn->setAccess_token(token);
    auth.authData()->setToken(signIn);
    auth.authData()->setUseEmail(true);
    QCborMap doc;
    doc.insert(QStringLiteral("id"), QStringLiteral("9001"));
    doc.insert(QStringLiteral("document_id"), QStringLiteral("INV-10"));
    QCborArray pages;
    // Pages are numbered from 1, so the paths run from /images/docflow/bench/1.jpg to 10.jpg. The
    // wait below expects exactly this many items.
    for (int i = 1; i <= 10; ++i)
        pages.append(
            QCborMap {{"page_num", i}, {"relative_file_path", QStringLiteral("/images/docflow/bench/%1.jpg").arg(i)}});
    doc.insert(QStringLiteral("images"), pages);
    DocflowDocumentCard card;
    DocflowDocumentCard::Services s;
    s.model = model;
    s.service = &rest;
    s.legacy = legacy;
    s.bus = &ctx.bus();
    s.network = rest.network();
    s.auth = &auth;
    card.setServices(s);
    card.setEditRight([] { return true; });
    auto *record = new DocflowDocumentVO(&ctx);
    record->setId("9001");
    // Each run scripts the document's reply again, then hides the card, sets the record and shows
    // it, so that every run goes through a whole show. The scripting and the hiding are inside the
    // measured time too.
    figure("show of a 10-page document (load + pages)", 5, [&] {
        sim->script("/app.php/docflow/documents/9001", sim::SimReply::envelope(doc));
        card.setVisible(false);
        card.setCardData(QVariant::fromValue<QObject *>(record));
        card.setVisible(true);
        // The wait checks its condition at intervals, so a figure can lie slightly above the true
        // moment. When 20 seconds pass without all pages, the message is printed and the run still
        // enters the median and worst.
        if (!QTest::qWaitFor(
            [&] {
                const auto items = card.imagesCollection()->toArray();
                // An entry that is still a string counts as a page without its picture. The size
                // test is needed as well, because none_of is true for an empty list and the wait
                // would end before the document had arrived.
                return items.size() == 10 && std::none_of(items.begin(), items.end(), [](const QVariant &v) {
                    return v.typeId() == QMetaType::QString;
                });
            },
            20000))
            std::printf("the pages did not all load\n");
    });
    return 0;
}

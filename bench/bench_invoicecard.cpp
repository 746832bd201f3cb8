// The invoice card and the line editor: from showInvoice of a 300-line pending invoice to its
// rows drawn (the simulated EDI host's reply over HTTPS on 127.0.0.1 included), and the longest
// frame while a unit cost is typed into the editor of one of its lines, with the invoice's
// totals following each commit (software renderer).
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/invoice/InvoiceItemEditor.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/views/invoices/EditInvoiceCard.h"
#include "app/views/invoices/EditInvoiceItemCard.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QElapsedTimer>
#include <QQuickStyle>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Both the number of items in the scripted reply and the exact count that main waits for and
// checks, so the two can't drift apart.
constexpr int Lines = 300;

// Writes the items as XML and then escapes that whole text into the Messages element. An ampersand
// in a name is thus escaped twice, "&amp;amp;" in the reply, and comes back as "&" only after the
// envelope and then the inner document have been parsed.
sim::SimReply linesReply()
{
    QString m = "<root><items>";
    for (int i = 0; i < Lines; ++i)
        m += QStringLiteral("<item><upc>0%1</upc><name>Item &amp; more %1</name><size>12 OZ</size>"
                            "<retail>2.99</retail><vin>V%1</vin><cost>1.%2</cost><caseQuantity>%3</caseQuantity>"
                            "<unitInCase>24</unitInCase></item>")
                 .arg(11000000000 + i)
                 .arg(1000 + i)
                 .arg(i % 7 == 0 ? -1 : 1 + i % 5);
    m += "</items></root>";
    const QString text = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                         "\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\""
        + SoapDocTemplates::serviceNamespace() + "\"><SOAP-ENV:Body><ns1:getInvoiceResponse><ns1:Messages>"
        + m.toHtmlEscaped() + "</ns1:Messages><ns1:Result>true</ns1:Result></ns1:getInvoiceResponse>"
        + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return sim::SimReply::raw(text.toUtf8(), "text/xml; charset=utf-8");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    // Style and graphics API have to be settled before a window is created and QML is loaded, so
    // they precede QmlTestWindow.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    lwtest::SimFixture sim;
    // The namespace is shared state that linesReply() reads when it builds its envelope, so it
    // must be set before that call.
    SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim.baseUrl()));

    lwtest::QmlTestWindow w(QSize(540, 960));
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    w.context().model()->setAccountUrl(sim.baseUrl());
    w.context().get<ServiceConfig>()->setEdi_api_url(sim.baseUrl());
    w.context().service()->setAuthType(QStringLiteral("bearer"));
    w.context().service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
    auto *loc = new LocationModel(w.context().model());
    loc->setId(QStringLiteral("103"));
    w.context().model()->setSelectedLocation(loc);
    // Fetched after the URLs, the authorization and the location are set, so the controller finds
    // them when it loads the pending invoices.
    auto *invoices = w.context().get<InvoicesController>();
    QElapsedTimer wait;
    wait.start();
    // Waits for the refresh time of the pending list to become valid, stepping frames and events
    // by hand. After 20 seconds it goes on, and the check of the first invoice below decides
    // whether the run can continue.
    while (!invoices->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
        && wait.elapsed() < 20000) {
        ticker.step();
        QCoreApplication::processEvents();
    }
    // value(0) gives null for an empty list where at(0) would not be allowed. The case is handled
    // together with a card that could not be created.
    InvoiceModel *invoice = invoices->pendingList().value(0);
    auto *card = w.create<EditInvoiceCard>("LU.EditInvoiceCard { width: 540; height: 960 }");
    auto *editor = w.create<EditInvoiceItemCard>("LU.EditInvoiceItemCard { width: 540; height: 960 }");
    if (!invoice || !card || !editor) {
        std::fprintf(stderr, "no pending invoice or no card\n");
        return 1;
    }

    // From the call to the rows drawn.
    sim->script(QStringLiteral("/soap/InventoryService.php"), linesReply());
    QQuickItem *list = card->findChild<QQuickItem *>(QStringLiteral("invoiceItemsList"));
    QElapsedTimer show;
    show.start();
    card->showInvoice(invoice);
    // Looks for exactly 300 lines. Any other number keeps the loop going until its 20 seconds are
    // over and is then reported as a failure below.
    while (invoice->lines().size() != Lines && show.elapsed() < 20000) {
        ticker.step();
        QCoreApplication::processEvents();
    }
    // Both figures come from one clock started before showInvoice(), so the second includes the
    // first. If the lines are loaded at 80 ms and drawn at 95 ms, drawing took 15 ms.
    const double loadedMs = double(show.nsecsElapsed()) / 1e6;
    w.window().grabWindow();
    const double shownMs = double(show.nsecsElapsed()) / 1e6;
    // The list item's own count is checked besides the model's, so no time is printed for a card
    // that has its data but not its rows.
    if (invoice->lines().size() != Lines || !list || list->property("count").toInt() != Lines) {
        std::fprintf(stderr, "the card shows %lld lines\n", static_cast<long long>(invoice->lines().size()));
        return 1;
    }
    std::printf(
        "invoice card: %d lines loaded %.1f ms after showInvoice, drawn at %.1f ms\n", Lines, loadedMs, shownMs);

    // Typing a unit cost, one character a frame, then leaving the field: each commit reaches the
    // line, the invoice's totals and the row.
    editor->editItem(invoice->lines().at(150), invoice);
    // Draws the editor once with the chosen line, so that this first drawing is not counted among
    // the typing frames.
    w.window().grabWindow();
    std::vector<double> frames;
    const QString typed = QStringLiteral("12.3456");
    for (int round = 0; round < 10; ++round) {
        // "12.3456" has seven characters, so ten rounds give 70 frames. The last one of a round
        // holds both the keystroke and the commit, which makes it the frame that carries the
        // update of the line and the totals.
        for (int i = 1; i <= typed.size(); ++i) {
            QElapsedTimer frame;
            frame.start();
            editor->editor()->editUnitCost(typed.left(i));
            if (i == typed.size())
                editor->editor()->commitUnitCost();
            // Rendering directly after the edit keeps both in one sample. Unlike the waiting
            // loops, this one does not call processEvents().
            w.window().grabWindow();
            frames.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
    }
    // Sorted in place, which is fine because the order of the frames no longer matters: the
    // longest is at the back, the median at index 35 of 70, and the sum for the mean is the same
    // in either order.
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double f : frames)
        total += f;
    std::printf("typing a unit cost: %zu frames, longest %.2f ms, median %.2f ms, mean %.2f ms\n", frames.size(),
        frames.back(), frames[frames.size() / 2], total / double(frames.size()));
    SoapDocTemplates::setServiceNamespace(QString());
    return 0;
}

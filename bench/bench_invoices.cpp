// Purchase invoices: reading a reply of 500 pending invoices and one of a 300-line invoice, and
// writing that invoice's upload document and envelope; time per run and the text sizes.
#include "TestSupport.h"

#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoiceXml.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// Wraps the inner XML in a SOAP envelope with a true result. The messages are escaped, so the
// envelope carries them as plain text and a reader has to parse a second document out of it.
QString reply(const QString &messages)
{
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:ns1=\""
        + SoapDocTemplates::serviceNamespace() + "\"><SOAP-ENV:Body><ns1:Response><ns1:Messages>"
        + messages.toHtmlEscaped()
        + "</ns1:Messages><ns1:Result>true</ns1:Result></ns1:Response>"
          "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Invoice 0 is EDI-0 with amount 100.45, date 2026-12-01 and vendor 500. The day runs from 01 to
// 28 and starts over, so invoice 28 is dated the 1st again and each date is valid. The padded last
// digit gives the vendors 500 to 509.
QString pendingReply(int count)
{
    QString m = "<invoices>";
    for (int i = 0; i < count; ++i)
        m += QStringLiteral("<invoice><id>EDI-%1</id><amount>%2.45</amount><date>2026-12-%3</date><type>EDI</type>"
                            "<vendor_id>5%4</vendor_id></invoice>")
                 .arg(i)
                 .arg(100 + i)
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                 .arg(i % 10, 2, 10, QLatin1Char('0'));
    return reply(m + "</invoices>");
}

QString linesReply(int count)
{
    QString m = "<root><items>";
    for (int i = 0; i < count; ++i)
        m += QStringLiteral("<item><upc>0%1</upc><name>Item &amp; more %1</name><size>12 OZ</size>"
                            "<retail>2.99</retail><vin>V%1</vin><cost>1.%2</cost><caseQuantity>%3</caseQuantity>"
                            "<unitInCase>24</unitInCase></item>")
                 .arg(11000000000 + i)
                 .arg(1000 + i)
                 .arg(i % 7 == 0 ? -1 : 1 + i % 5);
    return reply(m + "</items></root>");
}

// Both values are in milliseconds.
struct Figures
{
    double median, worst;
};

// Times each call of fn on its own and sorts the results. With 30 runs the median is index 15, the
// sixteenth smallest. At least one run is required, since an empty vector has no middle or last
// element. The function is called repeatedly, so it must be able to start again after its own
// previous run.
template<class F> Figures time(int runs, F &&fn)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    lwtest::prepare();
    constexpr int Runs = 30;

    // Built once outside the timed function, so composing and escaping the text does not count as
    // reading time.
    const QString pending = pendingReply(500);
    const Figures list = time(Runs, [&] {
        // A new owner for each run: invoices parented to it are deleted with it at the end of the
        // lambda, so they don't pile up over 30 runs. Their deletion is part of the measured time.
        QObject owner;
        QList<InvoiceModel *> out;
        // A failed or incomplete read ends the program, so no time is printed for work that was
        // not done.
        if (!invoicexml::readPendingInvoices(pending, &out, &owner) || out.size() != 500)
            std::abort();
    });
    std::printf("500 pending invoices (%6lld KB reply)  median %7.2f ms  worst %7.2f ms\n",
        qint64(pending.toUtf8().size() / 1024), list.median, list.worst);

    const QString lines = linesReply(300);
    // Shared by the read and upload measurements. Each read hands its lines to this invoice, and
    // those of the last run are what the upload writes.
    InvoiceModel invoice;
    const Figures read = time(Runs, [&] {
        QList<InvoiceItemModel *> out;
        if (!invoicexml::readInvoiceLines(lines, &out, &invoice) || out.size() != 300)
            std::abort();
        invoice.setLines(out);
    });
    std::printf("300-line invoice  (%6lld KB reply)  median %7.2f ms  worst %7.2f ms\n",
        qint64(lines.toUtf8().size() / 1024), read.median, read.worst);

    // The lines came from the reply, but the id, vendor and date did not, so they are filled in
    // here before the upload is written.
    invoice.invoiceVO()->setId(QStringLiteral("EDI-1"));
    invoice.invoiceVO()->setVendor_id(QStringLiteral("501"));
    invoice.invoiceVO()->setDate(QDateTime::currentDateTime());
    // Declared outside the lambda so that the text of the last run is still there for its size to
    // be printed. The time covers both the payload and its insertion into the template.
    QString body;
    const Figures write = time(Runs, [&] {
        body = SoapDocTemplates::fill(SoapDocTemplates::uploadInvoiceExtTemplateTxt(),
            {{QStringLiteral("InvoiceData"), invoicexml::invoicePayload(&invoice, QStringLiteral("103"))}});
    });
    // Sizes are UTF-8 bytes divided as integers, so they round down: 2047 bytes are shown as 1 KB.
    std::printf("its upload          (%6lld KB body)   median %7.2f ms  worst %7.2f ms\n",
        qint64(body.toUtf8().size() / 1024), write.median, write.worst);
    return 0;
}

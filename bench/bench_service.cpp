// Queues 1,000 requests through the request service against the simulated back office over TLS and
// prints requests per second beside a bare QNetworkAccessManager's and the ratio of their times,
// once with callers that only wait for completion and once with callers that read every reply's
// value (beside a bare call that parses each body with QJsonDocument); then the latency one request
// adds over a bare call (one call at a time, so the frame wait and the request's own work show).
// The back office runs on a thread of its own, as it runs on a machine of its own: its work does not
// share the client's thread, so the figures are the client's.
#include "TestSupport.h"
#include "brenlo/services/impl/Service.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Count = 1000;
constexpr int Sequential = 300;

/**
 * Runs the event loop until `done` holds, blocking while no event is due: no polling sleeps, so
 * latencies are not rounded up, and no spinning, so the thread's CPU time is its own work.
 */
bool waitFor(const std::function<bool()> &done, int ms = 120000)
{
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(ms);
    while (!done()) {
        if (late)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/** CPU time of the calling thread, in ms: the client's own work, whatever else the machine runs. */
double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/** Best wall time and best client-thread CPU time of the rounds of one kind. */
struct Best
{
    double wallMs = 1e300, cpuMs = 1e300;
    void add(double wall, double cpu)
    {
        wallMs = std::min(wallMs, wall);
        cpuMs = std::min(cpuMs, cpu);
    }
    double rate() const { return Count * 1000.0 / std::max(wallMs, 1e-3); }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();
    QString baseUrl, token;
    QEventLoop *serverLoop = nullptr;
    QSemaphore serverUp;
    std::unique_ptr<QThread> server(QThread::create([&] {
        lwtest::SimFixture sim;
        baseUrl = sim.baseUrl();
        token = sim->issueToken(sim->demoEmail());
        QEventLoop loop;
        serverLoop = &loop;
        serverUp.release();
        loop.exec();
    }));
    server->start();
    serverUp.acquire();
    const QUrl url(baseUrl + QStringLiteral("/secure/bench"));

    QNetworkAccessManager bare;
    auto bareCall = [&](int *done, bool parse = false) {
        QNetworkRequest req(url);
        req.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        req.setRawHeader("Accept", "application/json");
        // The same connection settings as the service's network: HTTP/1.1 only, no redirects
        // followed, no cookies, so both sides open and reuse their connections alike.
        req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        QNetworkReply *reply = bare.get(req);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done, parse] {
            const QByteArray body = reply->readAll();
            if (parse && QJsonDocument::fromJson(body).isNull())
                std::printf("a reply was no JSON\n");
            reply->deleteLater();
            ++*done;
        });
    };

    brenlo::Service service;
    service.setEndpoint(baseUrl);
    service.setAuthType(QStringLiteral("bearer"));
    service.setAuthorizationToken(token);

    // Warm both clients' connections and TLS sessions.
    {
        int done = 0;
        for (int i = 0; i < 6; ++i)
            bareCall(&done);
        int ok = 0;
        for (int i = 0; i < 6; ++i)
            service.createRequest()->url(QStringLiteral("/secure/bench"))->onComplete([&ok](brenlo::IServiceRequest *) {
                ++ok;
            });
        waitFor([&] { return done == 6 && ok == 6; });
    }

    // Throughput: everything queued at once; nine rounds of each kind, taking turns, the best counts.
    auto bareRound = [&](bool parse, Best &best) {
        int done = 0;
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        for (int i = 0; i < Count; ++i)
            bareCall(&done, parse);
        if (!waitFor([&] { return done == Count; }))
            std::printf("bare calls did not finish (%d of %d)\n", done, Count);
        best.add(t.nsecsElapsed() / 1e6, threadCpuMs() - cpu);
    };
    auto serviceRound = [&](bool read, Best &best) {
        int done = 0, failed = 0, empty = 0;
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        for (int i = 0; i < Count; ++i) {
            auto *r = service.createRequest()
                          ->url(QStringLiteral("/secure/bench"))
                          ->group(QStringLiteral("bench"))
                          ->onError([&failed](const QCborValue &) { ++failed; })
                          ->onComplete([&done](brenlo::IServiceRequest *) { ++done; });
            if (read)
                r->onResult([&empty](const QCborValue &v) { empty += v.toMap().isEmpty(); });
        }
        if (!waitFor([&] { return done == Count; }))
            std::printf("service requests did not finish (%d of %d)\n", done, Count);
        if (failed || empty)
            std::printf("%d service requests failed, %d gave no value\n", failed, empty);
        best.add(t.nsecsElapsed() / 1e6, threadCpuMs() - cpu);
    };
    Best bareBest, managed, bareParsed, managedRead;
    for (int round = 0; round < 9; ++round) {
        bareRound(false, bareBest);
        serviceRound(false, managed);
        bareRound(true, bareParsed);
        serviceRound(true, managedRead);
    }

    // Latency: one call at a time, each started on a frame as the service starts its own, so that
    // all three meet the same idle wait before the call.
    auto &ticker = platform::FrameTicker::instance();
    std::vector<double> bareMs, requestMs, serviceMs, nextFrameMs;
    for (int i = 0; i < Sequential; ++i) {
        int done = 0;
        QElapsedTimer t;
        ticker.callAfterFrames(1, [&] {
            t.start();
            bareCall(&done);
        });
        waitFor([&] { return done == 1; });
        bareMs.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < Sequential; ++i) {
        bool done = false;
        QElapsedTimer t;
        auto *r = new brenlo::ServiceRequest;
        r->setNetwork(service.network());
        r->endpoint(baseUrl)->url(QStringLiteral("/secure/bench"))->auth(token)->authType(QStringLiteral("bearer"));
        r->onComplete([&done](brenlo::IServiceRequest *) { done = true; });
        ticker.callAfterFrames(1, [&] {
            t.start();
            r->send();
        });
        waitFor([&] { return done; });
        requestMs.push_back(t.nsecsElapsed() / 1e6);
        delete r;
    }
    for (int i = 0; i < Sequential; ++i) {
        bool done = false;
        qint64 sentNs = 0;
        QElapsedTimer t;
        t.start();
        service.createRequest()
            ->url(QStringLiteral("/secure/bench"))
            ->beforeSend([&](brenlo::IServiceRequest *) { sentNs = t.nsecsElapsed(); })
            ->onComplete([&done](brenlo::IServiceRequest *) { done = true; });
        waitFor([&] { return done; });
        serviceMs.push_back((t.nsecsElapsed() - sentNs) / 1e6);
        nextFrameMs.push_back(sentNs / 1e6);
    }

    const double bareMedian = median(bareMs), serviceMedian = median(serviceMs);
    std::printf("request service, %d requests queued at once over TLS to the simulator on 127.0.0.1\n", Count);
    std::printf("(wall time of the best round; the client thread's CPU time per request in brackets)\n");
    std::printf("  bare QNetworkAccessManager: %8.0f requests/s (%.3f ms)\n", bareBest.rate(), bareBest.cpuMs / Count);
    std::printf("  request service:            %8.0f requests/s (%.3f ms)\n", managed.rate(), managed.cpuMs / Count);
    std::printf("  ratio service / bare time:  %8.2f (target <= 1.2; CPU %.2f)\n", managed.wallMs / bareBest.wallMs,
        managed.cpuMs / bareBest.cpuMs);
    std::printf("each reply's value read (onResult; the bare call parses each body with QJsonDocument)\n");
    std::printf(
        "  bare call + QJsonDocument:  %8.0f requests/s (%.3f ms)\n", bareParsed.rate(), bareParsed.cpuMs / Count);
    std::printf(
        "  request service:            %8.0f requests/s (%.3f ms)\n", managedRead.rate(), managedRead.cpuMs / Count);
    std::printf(
        "  ratio service / bare time:  %8.2f (CPU %.2f; beside the bare call that parses nothing %.2f, CPU %.2f)\n",
        managedRead.wallMs / bareParsed.wallMs, managedRead.cpuMs / bareParsed.cpuMs,
        managedRead.wallMs / bareBest.wallMs, managedRead.cpuMs / bareBest.cpuMs);
    std::printf("one request at a time (%d each), median\n", Sequential);
    std::printf("  bare call:                  %8.3f ms\n", bareMedian);
    std::printf("  ServiceRequest on its own:  %8.3f ms (added %.3f ms: building, parsing, envelope, log)\n",
        median(requestMs), median(requestMs) - bareMedian);
    std::printf("  through the service:        %8.3f ms from its send (added %.3f ms over the bare call)\n",
        serviceMedian, serviceMedian - bareMedian);
    std::printf("  wait for the next frame:    %8.3f ms (the queue runs once per frame of %d ms)\n",
        median(nextFrameMs), platform::FrameTicker::FrameMs);
    QMetaObject::invokeMethod(serverLoop, &QEventLoop::quit, Qt::QueuedConnection);
    server->wait();
    return 0;
}

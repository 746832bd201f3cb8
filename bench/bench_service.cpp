// Queues 1,000 requests through the request service against the simulated back office over TLS and
// prints requests per second beside a bare QNetworkAccessManager's and the ratio of their times,
// then the latency one request adds over a bare call (one call at a time, so the frame wait and
// the request's own work show).
#include "TestSupport.h"
#include "brenlo/services/impl/Service.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/ticker/FrameTicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Count = 1000;
constexpr int Sequential = 300;

/** Runs the event loop until `done` holds; no polling sleeps, so latencies are not rounded up. */
bool waitFor(const std::function<bool()> &done, int ms = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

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
    lwtest::SimFixture sim;
    const QString token = sim->issueToken(sim->demoEmail());
    const QUrl url(sim.baseUrl() + QStringLiteral("/secure/bench"));

    QNetworkAccessManager bare;
    auto bareCall = [&](int *done) {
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
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            reply->readAll();
            reply->deleteLater();
            ++*done;
        });
    };

    brenlo::Service service;
    service.setEndpoint(sim.baseUrl());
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

    // Throughput: everything queued at once; three rounds each, taking turns, the best one counts.
    auto bareRound = [&] {
        int done = 0;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Count; ++i)
            bareCall(&done);
        if (!waitFor([&] { return done == Count; }))
            std::printf("bare calls did not finish (%d of %d)\n", done, Count);
        return Count * 1000.0 / std::max<qint64>(1, t.elapsed());
    };
    auto serviceRound = [&] {
        int done = 0, failed = 0;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Count; ++i)
            service.createRequest()
                ->url(QStringLiteral("/secure/bench"))
                ->group(QStringLiteral("bench"))
                ->onError([&failed](const QCborValue &) { ++failed; })
                ->onComplete([&done](brenlo::IServiceRequest *) { ++done; });
        if (!waitFor([&] { return done == Count; }))
            std::printf("service requests did not finish (%d of %d)\n", done, Count);
        if (failed)
            std::printf("%d service requests failed\n", failed);
        return Count * 1000.0 / std::max<qint64>(1, t.elapsed());
    };
    double bareRate = 0, serviceRate = 0;
    for (int round = 0; round < 3; ++round) {
        bareRate = std::max(bareRate, bareRound());
        serviceRate = std::max(serviceRate, serviceRound());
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
        r->endpoint(sim.baseUrl())
            ->url(QStringLiteral("/secure/bench"))
            ->auth(token)
            ->authType(QStringLiteral("bearer"));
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
    std::printf("  bare QNetworkAccessManager: %8.0f requests/s\n", bareRate);
    std::printf("  request service:            %8.0f requests/s\n", serviceRate);
    std::printf(
        "  ratio service / bare time:  %8.2f (target <= 1.2)\n", serviceRate > 0 ? bareRate / serviceRate : 0.0);
    std::printf("one request at a time (%d each), median\n", Sequential);
    std::printf("  bare call:                  %8.3f ms\n", bareMedian);
    std::printf("  ServiceRequest on its own:  %8.3f ms (added %.3f ms: building, parsing, envelope, log)\n",
        median(requestMs), median(requestMs) - bareMedian);
    std::printf("  through the service:        %8.3f ms from its send (added %.3f ms over the bare call)\n",
        serviceMedian, serviceMedian - bareMedian);
    std::printf("  wait for the next frame:    %8.3f ms (the queue runs once per frame of %d ms)\n",
        median(nextFrameMs), platform::FrameTicker::FrameMs);
    return 0;
}

/*
 * Fetches a file over HTTPS with one shared QNetworkAccessManager. Addresses other than https are
 * refused, redirects that lower security are not followed, and both the announced length and the
 * bytes read are held to maxBytes. The outcome reaches `done` as a single DownloadResult from the
 * event loop. online() asks QNetworkInformation for reachability, and downloader() prefers an
 * installed replacement to the single NetworkDownloader.
 */
#include "ui/download.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace ui {

bool isHttpsUrl(const QUrl& url)
{
    return url.isValid() && url.scheme().compare("https", Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

// Loads a reachability backend on the first call. The result is nullopt when no backend loads or
// the state is unknown, false only for Disconnected, and true for any other known state.
std::optional<bool> NetworkDownloader::online()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return std::nullopt;
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return std::nullopt;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return false;
    case QNetworkInformation::Reachability::Unknown:
        return std::nullopt;
    default:
        return true;
    }
}

namespace {

// Made on first use as a child of the application, so it is deleted with it. The destroyed hook
// clears the pointer, so a later application gets a fresh manager.
QNetworkAccessManager& manager()
{
    static QNetworkAccessManager* m = nullptr;
    if (!m) {
        m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { m = nullptr; });
    }
    return *m;
}

// Calls `done` later from the event loop, as a real fetch would.
void later(std::function<void(const DownloadResult&)> done, DownloadResult result)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done), result] { done(result); });
}

} // namespace

void NetworkDownloader::fetch(const QUrl& url, qint64 maxBytes, int timeoutMs,
                              std::function<void(const DownloadResult&)> done)
{
    if (!isHttpsUrl(url)) {
        // Reported through `later`, so `done` never runs inside fetch itself, not even on a
        // refusal.
        later(std::move(done), {false, {}, "only https:// addresses are fetched"});
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager().get(request);

    struct Stan {
        QByteArray bytes;
        QString error;
    };
    auto stan = std::make_shared<Stan>();
    // Aborts as soon as the bytes held, or the Content-Length header, exceed maxBytes; a missing
    // header reads as 0. The error is recorded before the abort, so finished reports it rather
    // than the cancellation.
    auto tooLarge = [reply, stan, maxBytes] {
        if (stan->bytes.size() > maxBytes || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes) {
            stan->error = "the file is larger than expected";
            reply->abort();
            return true;
        }
        return false;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [tooLarge] { tooLarge(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, stan, maxBytes, tooLarge] {
        // Reads no more than maxBytes + 1 bytes in total; one byte past the limit is enough to
        // detect the overflow. For example, with maxBytes 100 and 60 bytes held, up to 41 more are
        // read.
        stan->bytes += reply->read(maxBytes + 1 - stan->bytes.size());
        tooLarge();
    });
    // Drains what is left, then reports the first error in this order: the size limit, a network
    // error, a final address that is no longer https, and otherwise success with the bytes.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, stan, maxBytes, done = std::move(done)] {
        reply->deleteLater();
        DownloadResult r;
        if (stan->error.isEmpty() && reply->error() == QNetworkReply::NoError) {
            stan->bytes += reply->read(maxBytes + 1 - stan->bytes.size());
            if (stan->bytes.size() > maxBytes)
                stan->error = "the file is larger than expected";
        }
        if (!stan->error.isEmpty())
            r.error = stan->error;
        else if (reply->error() != QNetworkReply::NoError)
            r.error = reply->errorString();
        else if (!isHttpsUrl(reply->url()))
            r.error = "redirected away from https://";
        else {
            r.ok = true;
            r.bytes = stan->bytes;
        }
        done(r);
    });
}

// An installed downloader wins on every call; otherwise the result is one NetworkDownloader made
// on first use.
Downloader& downloader()
{
    if (Downloader* d = InstallDownloader::current())
        return *d;
    static NetworkDownloader real;
    return real;
}

} // namespace ui

#pragma once
// Fetching a small file over the internet: HTTPS only, a size cap and a
// timeout, asynchronous (the window stays responsive while it runs). What
// comes back is bytes for the caller to read as text; nothing fetched is
// ever run. Windows reach it through `ui::downloader()`, so tests can
// install a fake that answers without the network.
#include "ui/install.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace ui {

struct DownloadResult {
    bool ok = false;
    QByteArray bytes; // when ok
    QString error;    // when not ok: why, for a log or a test
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // Whether the system reports a network connection: true or false when
    // it can tell, nothing when it cannot (then the caller tries and reports
    // a failure).
    virtual std::optional<bool> online() = 0;
    // Fetches `url` and calls `done` once, later, from the event loop. An
    // address other than https://, a redirect to a less safe one, more than
    // `maxBytes` bytes or no answer within `timeoutMs` is a failure.
    virtual void fetch(const QUrl& url, qint64 maxBytes, int timeoutMs,
                       std::function<void(const DownloadResult&)> done) = 0;
};

// The real one: QNetworkAccessManager, and QNetworkInformation's
// reachability where a backend is available.
class NetworkDownloader : public Downloader {
public:
    std::optional<bool> online() override;
    void fetch(const QUrl& url, qint64 maxBytes, int timeoutMs,
               std::function<void(const DownloadResult&)> done) override;
};

// Only https:// addresses are fetched.
bool isHttpsUrl(const QUrl& url);

// The implementation in use: NetworkDownloader unless one is installed.
Downloader& downloader();

using InstallDownloader = Install<Downloader>;

} // namespace ui

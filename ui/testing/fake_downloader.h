#pragma once
// A downloader for window tests: never touches the network. It records each
// request and keeps its callback until the test answers it, so a test sees
// the window while a download runs and then gives the bytes or a failure.
// Constructing one installs it until it goes out of scope.
#include "ui/download.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class FakeDownloader : public Downloader {
public:
    struct Request {
        QUrl url;
        qint64 maxBytes;
        int timeoutMs;
    };

    FakeDownloader() : install_(*this) {}
    ~FakeDownloader() override { EXPECT_FALSE(pending()) << "a download was left unanswered"; }

    // What online() reports.
    std::optional<bool> connection = true;

    std::optional<bool> online() override { return connection; }
    void fetch(const QUrl& url, qint64 maxBytes, int timeoutMs,
               std::function<void(const DownloadResult&)> done) override
    {
        requests.push_back({url, maxBytes, timeoutMs});
        EXPECT_FALSE(pending()) << "a second download while one runs";
        done_ = std::move(done);
    }

    bool pending() const { return static_cast<bool>(done_); }
    // Answers the running download with these bytes; more than the cap is
    // a failure, as the real one makes it.
    void answer(const QByteArray& bytes)
    {
        const Request& r = requests.back();
        if (!isHttpsUrl(r.url))
            fail("only https:// addresses are fetched");
        else if (bytes.size() > r.maxBytes)
            fail("the file is larger than expected");
        else
            finish({true, bytes, {}});
    }
    void fail(const QString& error = "Host not found") { finish({false, {}, error}); }

    std::vector<Request> requests;

private:
    void finish(const DownloadResult& r)
    {
        ASSERT_TRUE(pending()) << "no download is running";
        auto done = std::move(done_);
        done_ = nullptr;
        done(r);
    }

    InstallDownloader install_;
    std::function<void(const DownloadResult&)> done_;
};

} // namespace ui

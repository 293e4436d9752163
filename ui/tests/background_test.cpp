/*
 * Tests ui::runInBackground. The first case holds its job on a promise to show that the call
 * returns at once, that the work runs on another thread, and that results arrive on the window
 * thread. It also checks that the running count falls to zero after waitForBackgroundJobs. The
 * second case checks that throwing work reports false and a throwing result handler shows an error
 * box.
 */
#include "ui/background.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <vector>

namespace {

// The window thread goes on while the work waits, and the result comes back
// to it in order, one delivery per job.
TEST(BackgroundTest, TheWorkWaitsOffTheWindowThreadAndTheResultComesBackToIt)
{
    std::promise<void> release;
    // Shared so the work lambda holds its own copy; the test releases it only after seeing the job
    // still running.
    std::shared_future<void> released = release.get_future().share();
    QThread* const windowThread = QThread::currentThread();
    std::vector<bool> results;
    std::vector<bool> onWindowThread;
    QThread* workThread = nullptr;
    ui::runInBackground(
        [released, &workThread] {
            workThread = QThread::currentThread();
            released.wait();
            return true;
        },
        [&](bool ok) {
            results.push_back(ok);
            onWindowThread.push_back(QThread::currentThread() == windowThread);
        });
    // This handler records only the result, so onWindowThread keeps exactly one entry, from the
    // first job.
    ui::runInBackground([] { return false; }, [&](bool ok) { results.push_back(ok); });
    // Here the first job still waits: the call returned at once.
    EXPECT_EQ(ui::backgroundJobsRunning(), 2);
    // No true yet: the first job cannot finish before the release.
    EXPECT_TRUE(std::find(results.begin(), results.end(), true) == results.end());
    release.set_value();
    ui::waitForBackgroundJobs();
    EXPECT_EQ(ui::backgroundJobsRunning(), 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::count(results.begin(), results.end(), true), 1);
    EXPECT_EQ(onWindowThread, std::vector<bool>{true});
    EXPECT_NE(workThread, windowThread);
}

TEST(BackgroundTest, AFailingWorkCountsAsFalseAndAFailingResultHandlerShowsTheErrorBox)
{
    ui::ScriptedMessages boxes;
    std::vector<bool> results;
    ui::runInBackground([]() -> bool { throw std::runtime_error("x"); }, [&](bool ok) { results.push_back(ok); });
    ui::waitForBackgroundJobs();
    EXPECT_EQ(results, std::vector<bool>{false});
    // The work succeeds, so only the handler's exception can produce the error box.
    ui::runInBackground([] { return true; }, [](bool) { throw std::runtime_error("File not found"); });
    ui::waitForBackgroundJobs();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"File not found"});
}

} // namespace

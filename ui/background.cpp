/*
 * Runs each job on a new QThread and counts it in `running` until its result has been delivered on
 * the window thread. An exception in the job counts as false. The thread is deleted only after it
 * has finished, and waitForBackgroundJobs processes events until the count reaches zero.
 */
#include "ui/background.h"

#include "ui/guard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace ui {

namespace {

int running = 0; // touched on the window thread only

} // namespace

void runInBackground(std::function<bool()> work, std::function<void(bool)> done)
{
    auto result = std::make_shared<bool>(false);
    QThread* thread = QThread::create([work = std::move(work), result] {
        try {
            *result = work();
        } catch (...) {
            *result = false;
        }
    });
    ++running;
    // Queued to the window thread: `finished` is emitted on the worker.
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(),
                     [thread, result, done = std::move(done)] {
                         // `finished` is emitted from the worker thread just before it ends, so
                         // wait() lets it end fully before delete.
                         thread->wait();
                         delete thread;
                         --running;
                         guarded([&] { done(*result); });
                     }, Qt::QueuedConnection);
    thread->start();
}

int backgroundJobsRunning()
{
    return running;
}

void waitForBackgroundJobs()
{
    while (running > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace ui

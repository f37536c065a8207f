/*
 * Jobs and their results cross between two threads through two queues under one mutex: Start fills
 * jobs_, Work empties it and fills arrivals_, and DeliverArrivals empties that. Jobs, wake_ and
 * arrivals run with the mutex released.
 */
#include "platform/background_work.h"

#include <exception>

#include "platform/backend.h"

namespace bm {

Arrival RunJob(const BackgroundJob& job) {
    try {
        return job();
    } catch (...) {
        // The captured pointer keeps the exception alive after the catch block ends.
        return [failure = std::current_exception()] { std::rethrow_exception(failure); };
    }
}

std::thread StartThread(std::function<void()> work) {
    return std::thread(std::move(work));
}

WorkerThread::WorkerThread(std::function<void()> wake, ThreadStarter start)
    : wake_(std::move(wake)), start_(std::move(start)) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    jobAdded_.notify_all();
    // Not joinable when no job ever started the thread; join would throw then.
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::Start(BackgroundJob job) {
    {
        const std::lock_guard lock(mutex_);
        // The thread first: a job it could not run is not kept for a later start.
        if (!thread_.joinable()) thread_ = start_([this] { Work(); });
        jobs_.push_back(std::move(job));
    }
    jobAdded_.notify_one();
}

void WorkerThread::Work() {
    for (;;) {
        BackgroundJob job;
        {
            std::unique_lock lock(mutex_);
            // The condition also covers spurious wakeups and a notification sent before this wait
            // began.
            jobAdded_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Arrival arrival = RunJob(job);
        {
            const std::lock_guard lock(mutex_);
            arrivals_.push_back(std::move(arrival));
        }
        wake_();
    }
}

void WorkerThread::DeliverArrivals(EventSink& sink) {
    std::deque<Arrival> arrived;
    {
        const std::lock_guard lock(mutex_);
        // Swapping under the lock lets an arrival call Start without deadlock; arrivals kept later
        // wait for the next call.
        arrived.swap(arrivals_);
    }
    for (const Arrival& arrival : arrived) sink.Arrive(arrival);
}

}  // namespace bm

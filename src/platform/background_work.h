#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bm {

class EventSink;

// What a background job hands back: the part of it that runs on the window's thread, from the
// event loop, like any event.
using Arrival = std::function<void()>;
// Work that may be slow, run away from the window's thread. It must touch nothing the window
// touches meanwhile: it takes copies, and whatever it shares it owns together (shared_ptr).
using BackgroundJob = std::function<Arrival()>;

// Runs the job; a failure comes back as an arrival that throws it again, so the event loop
// reports it as it reports a failing handler.
Arrival RunJob(const BackgroundJob& job);

// Starts a thread that runs `work`; throws, as std::thread does, when none can be started.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;
std::thread StartThread(std::function<void()> work);

// One thread that runs background jobs in the order they come, and keeps what each hands back
// until the event loop takes it. `wake` is called on the worker after each arrival is kept: it
// makes the loop's wait return (the window system's own event, so a blocked loop wakes at once).
// The thread starts with the first job, so a game that never asks for one never has it; when it
// cannot start, Start throws and keeps nothing, and the next Start tries again.
class WorkerThread {
  public:
    explicit WorkerThread(std::function<void()> wake, ThreadStarter start = StartThread);
    // Drops the jobs not yet begun and waits for the one running; arrivals not taken are dropped.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Start(BackgroundJob job);
    // On the loop's thread: hands every arrival kept so far to the sink, in the order of their
    // jobs.
    void DeliverArrivals(EventSink& sink);

  private:
    void Work();

    std::function<void()> wake_;
    ThreadStarter start_;
    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::deque<BackgroundJob> jobs_;
    std::deque<Arrival> arrivals_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace bm

// Slow work away from the window: the headless order that keeps tests reproducible, the worker
// thread the game uses, and failures reported by the loop instead of ending it.
#include "platform/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "framework_fixture.h"

namespace bm {
namespace {

using Strings = std::vector<std::string>;

// A job that logs when it runs and when its arrival is handled.
BackgroundJob LoggedJob(Strings& log, const std::string& name) {
    return [&log, name] {
        log.push_back(name + " runs");
        return [&log, name] { log.push_back(name + " arrives"); };
    };
}

// Headless: a job waits for the input queued before it started, and comes before the input
// queued after; its arrival follows at once.
TEST(HeadlessBackgroundWork, ComesInTheOrderOfTheQueue) {
    Framework t;
    t.window.Events().KeyDown.Connect([&](KeyArgs& k) {
        t.log.push_back("key " + std::to_string(k.keyCode));
        if (k.keyCode == 'H') t.system.RunInBackground(LoggedJob(t.log, "hint"));
    });
    t.backend.PressKey(t.window, 'H');
    t.backend.PressKey(t.window, 'A');
    t.system.Pump();
    t.system.RunInBackground(LoggedJob(t.log, "later"));
    EXPECT_TRUE(t.backend.HasPendingInput());
    t.backend.PressKey(t.window, 'B');
    t.system.Pump();
    EXPECT_FALSE(t.backend.HasPendingInput());
    EXPECT_EQ(t.log, (Strings{"key 72", "key 65", "hint runs", "hint arrives", "later runs",
                              "later arrives", "key 66"}));
}

// A job or an arrival that throws is reported once and the loop goes on.
TEST(HeadlessBackgroundWork, AFailureDoesNotEscapeTheLoop) {
    Framework t;
    t.system.RunInBackground([]() -> Arrival { throw std::runtime_error("job failed"); });
    t.system.RunInBackground([] { return [] { throw std::logic_error("arrival failed"); }; });
    t.system.RunInBackground(LoggedJob(t.log, "third"));
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(t.system.Pump());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("job failed"), std::string::npos) << reported;
    EXPECT_NE(reported.find("arrival failed"), std::string::npos) << reported;
    EXPECT_EQ(t.log, (Strings{"third runs", "third arrives"}));
}

// Collects what a worker hands back.
struct Collected final : EventSink {
    void Deliver(const InputEvent&) override {}
    void Arrive(const Arrival& arrival) override { arrival(); }
};

// The worker thread runs the jobs in order on a thread of its own, wakes the loop after each
// and keeps the arrivals until the loop takes them.
TEST(WorkerThread, RunsInOrderAndWakesTheLoopForEachArrival) {
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    WorkerThread worker([&] {
        const std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_all();
    });
    const std::thread::id loop = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<int> arrived;
    std::atomic<bool> awayFromTheLoop = true;
    for (int i = 0; i < 5; ++i) {
        worker.Start([&, i] {
            if (std::this_thread::get_id() == loop) awayFromTheLoop = false;
            ran.push_back(i);
            return [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), loop);
                arrived.push_back(i);
            };
        });
    }
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(30), [&] { return wakes == 5; }));
    }
    EXPECT_TRUE(arrived.empty()) << "arrivals wait for the loop";
    Collected sink;
    worker.DeliverArrivals(sink);
    EXPECT_TRUE(awayFromTheLoop);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(arrived, ran);
    worker.DeliverArrivals(sink);
    EXPECT_EQ(arrived.size(), 5u) << "each arrival is handed over once";
}

TEST(WorkerThread, AFailingJobArrivesAsItsFailure) {
    std::atomic<int> wakes = 0;
    WorkerThread worker([&] { ++wakes; });
    worker.Start([]() -> Arrival { throw std::runtime_error("solver failed"); });
    while (wakes == 0) std::this_thread::yield();
    struct Throwing final : EventSink {
        void Deliver(const InputEvent&) override {}
        void Arrive(const Arrival& arrival) override {
            EXPECT_THROW(arrival(), std::runtime_error);
            ++count;
        }
        int count = 0;
    } sink;
    worker.DeliverArrivals(sink);
    EXPECT_EQ(sink.count, 1);
}

// A thread that cannot start: Start says so and keeps nothing of the job, and the next Start
// starts the thread and runs its own job alone.
TEST(WorkerThread, AThreadThatCannotStartKeepsNoJobAndTheNextStartTriesAgain) {
    int starts = 0;
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    WorkerThread worker(
        [&] {
            const std::lock_guard lock(mutex);
            ++wakes;
            woken.notify_all();
        },
        [&](std::function<void()> work) {
            if (++starts == 1)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
            return StartThread(std::move(work));
        });
    Strings log;
    EXPECT_THROW(worker.Start(LoggedJob(log, "first")), std::system_error);
    worker.Start(LoggedJob(log, "second"));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(30), [&] { return wakes == 1; }));
    }
    Collected sink;
    worker.DeliverArrivals(sink);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(log, (Strings{"second runs", "second arrives"}));
}

}  // namespace
}  // namespace bm

#pragma once
// TWatchdog: ends a test process that stops making progress. A hang inside a handler
// (a loop that never returns, a modal window nobody answers) blocks the event loop, so
// no timer of the test can notice it; a thread can. It prints what the test last said
// it was doing and aborts, so that the test fails at once instead of at ctest's timeout.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TWatchdog {
public:
    explicit TWatchdog(std::chrono::seconds limit) : FLimit(limit), FThread([this] { Watch(); }) {}
    ~TWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        FThread.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    // Progress: what the test is doing now, printed if it hangs there.
    void Beat(std::string doing)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FDoing = std::move(doing);
        ++FBeats;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(FMutex);
        uint64_t seen = FBeats;
        while (!FStop) {
            if (FWake.wait_for(lock, FLimit, [&] { return FStop || FBeats != seen; })) {
                seen = FBeats;
                continue;
            }
            std::fprintf(stderr, "no progress for %lld s; last: %s\n",
                         static_cast<long long>(FLimit.count()), FDoing.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    const std::chrono::seconds FLimit;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    uint64_t FBeats = 0;
    std::string FDoing = "starting";
    std::thread FThread; // last: starts once the rest is ready
};

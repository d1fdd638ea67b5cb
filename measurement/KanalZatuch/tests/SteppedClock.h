// A manual clock for the attenuation's runs: a sleep of a worker passes only when the test moves
// the clock on. RunFor moves it from one sleeper's wake to the next, serving the GUI thread's
// events in between, so that every message of a run is sent at the exact moment its waits
// add up to, and a run of 30 s passes at once.
#pragma once

#include "platform/clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace ferrostek::testing {

class SteppedClock : public plat::Clock {
public:
    static constexpr int kIdleMs = 3000;

    SteppedClock() { plat::InstallClock(this); }
    ~SteppedClock() override { plat::InstallClock(nullptr); }

    int64_t Now() override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void Sleep(int64_t ms) override
    {
        std::unique_lock lock(m_mutex);
        const int64_t until = m_now + std::max<int64_t>(ms, 0);
        const auto at = m_sleepers.insert(until);
        m_changed.wait(lock, [&] { return m_now >= until; });
        m_sleepers.erase(at);
    }

    // Moves the clock on by `ms`, waking each sleeper at its moment; the GUI thread's events are
    // served meanwhile. When no worker has slept for kIdleMs of real time, all have ended and
    // the clock jumps to the end: a bound far above a busy worker's stretch on a loaded machine.
    void RunFor(int64_t ms)
    {
        const int64_t goal = Now() + ms;
        auto idleSince = std::chrono::steady_clock::now();
        for (;;) {
            QCoreApplication::processEvents();
            std::unique_lock lock(m_mutex);
            if (!m_sleepers.empty()) {
                const int64_t next = std::min(*m_sleepers.begin(), goal);
                if (next > m_now) {
                    m_now = next;
                    m_changed.notify_all();
                } else if (m_now >= goal) {
                    return;
                }
                idleSince = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - idleSince > std::chrono::milliseconds(kIdleMs)) {
                m_now = std::max(m_now, goal);  // no worker sleeps: it ended
                m_changed.notify_all();
                return;
            }
            lock.unlock();
            std::this_thread::yield();
        }
    }

    // Runs a call that blocks the GUI thread until a worker ends (a Stop): meanwhile the clock
    // moves on to each sleeper's wake in turn, so that a worker sees its wake at the end of its
    // slice of sleep.
    template <typename Call>
    void AdvanceDuring(Call call)
    {
        std::atomic<bool> done{false};
        std::thread stepper([&] {
            while (!done) {
                {
                    std::lock_guard lock(m_mutex);
                    if (!m_sleepers.empty() && *m_sleepers.begin() > m_now) {
                        m_now = *m_sleepers.begin();
                        m_changed.notify_all();
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        call();
        done = true;
        stepper.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multiset<int64_t> m_sleepers;
    int64_t m_now = 0;
};

}  // namespace ferrostek::testing

// The two-thread row runner: every row once, and an exception from a work
// item on either thread reaching the caller only after both threads stopped.
#include "view/two_thread_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace didactics {
namespace {

TEST(ForEachRowOnTwoThreads, VisitsEveryRowOnce) {
    struct Case {
        int rows, chunk;
    };
    const Case cases[] = {{0, 4}, {1, 4}, {5, 1}, {513, 4}, {100, 16}, {7, 0}, {9, -3}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> visits(static_cast<size_t>(c.rows));
        std::atomic<bool> badThread{false};
        ForEachRowOnTwoThreads(
            c.rows,
            [&](int row, int thread) {
                if (thread < 0 || thread >= kRowThreads) badThread = true;
                ++visits[static_cast<size_t>(row)];
            },
            c.chunk);
        EXPECT_FALSE(badThread);
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(visits[static_cast<size_t>(row)].load(), 1)
                << "row " << row << " of " << c.rows << ", chunk " << c.chunk;
        }
    }
}

// A work item that throws on one thread. The thread that does not throw is
// held back until the other has begun its first row, so both threads are in
// the job, and each of its items takes a while, so it is still busy when the
// other throws; the caller must see the exception only once no work item is
// running any more.
void ExpectThrowReachesCaller(int throwingThread) {
    std::atomic<int> running{0}, started[kRowThreads] = {};
    std::atomic<int> runningAtReturn{-1};
    const int otherThread = 1 - throwingThread;
    try {
        ForEachRowOnTwoThreads(
            64,
            [&](int, int thread) {
                ++running;
                ++started[thread];
                if (thread == throwingThread) {
                    // Wait (bounded) for the other thread to be at work too.
                    for (int i = 0; i < 5000 && started[otherThread] == 0; ++i) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    --running;
                    throw std::runtime_error("row failed on thread " + std::to_string(thread));
                }
                for (int i = 0; i < 5000 && started[throwingThread] == 0; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                --running;
            },
            1);
        ADD_FAILURE() << "no exception reached the caller";
    } catch (const std::runtime_error& e) {
        runningAtReturn = running.load();
        EXPECT_EQ(std::string(e.what()), "row failed on thread " + std::to_string(throwingThread));
    }
    EXPECT_EQ(runningAtReturn.load(), 0);
    EXPECT_GT(started[0].load(), 0);
    EXPECT_GT(started[1].load(), 0);
    // Both threads stopped taking rows soon after the throw.
    EXPECT_LT(started[0] + started[1], 64);
}

TEST(ForEachRowOnTwoThreads, ThrowOnTheCallingThreadReachesTheCaller) {
    ExpectThrowReachesCaller(0);
}

TEST(ForEachRowOnTwoThreads, ThrowOnTheHelperThreadReachesTheCaller) {
    ExpectThrowReachesCaller(1);
}

TEST(ForEachRowOnTwoThreads, RunsNormallyAfterAThrow) {
    EXPECT_THROW(ForEachRowOnTwoThreads(
                     8, [](int, int) { throw std::bad_alloc(); }, 1),
                 std::bad_alloc);
    std::atomic<int> visited{0};
    ForEachRowOnTwoThreads(200, [&](int, int) { ++visited; });
    EXPECT_EQ(visited.load(), 200);
}

}  // namespace
}  // namespace didactics

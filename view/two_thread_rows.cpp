#include "view/two_thread_rows.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace didactics {
namespace {

// One long-lived helper thread. Starting a thread per render costs up to
// milliseconds on a busy virtual machine, as much as the work it would share.
class Helper {
public:
    Helper() {
        try {
            thread_ = std::thread([this] { Loop(); });
        } catch (const std::system_error&) {
            // Without a second thread the caller takes every row.
        }
    }
    ~Helper() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    // Runs job(1) on the helper while the caller runs job(0); returns when
    // both are done, rethrowing what either threw. Runs job(0) alone when the
    // helper is missing or busy with another caller's job.
    void Share(const std::function<void(int)>& job) {
        std::unique_lock taken(use_, std::try_to_lock);
        if (!taken.owns_lock() || !thread_.joinable()) {
            job(0);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            error_ = nullptr;
            busy_ = true;
            ++generation_;
        }
        wake_.notify_one();
        std::exception_ptr own;
        try {
            job(0);
        } catch (...) {
            own = std::current_exception();
        }
        // The helper may still be inside job, which refers to the caller's
        // frame: wait for it before anything unwinds.
        std::exception_ptr helpers;
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return !busy_; });
            helpers = std::exchange(error_, nullptr);
            job_ = nullptr;
        }
        if (own) std::rethrow_exception(own);
        if (helpers) std::rethrow_exception(helpers);
    }

private:
    void Loop() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            const std::function<void(int)>* job = job_;
            lock.unlock();
            std::exception_ptr error;
            try {
                (*job)(1);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            error_ = std::move(error);
            busy_ = false;
            done_.notify_one();
        }
    }

    std::mutex use_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::exception_ptr error_;  // what the helper's part of the job threw
    uint64_t generation_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

void ForEachRowOnTwoThreads(int rows, const std::function<void(int row, int thread)>& work,
                            int chunkRows) {
    // The default chunks are small enough to balance an uneven picture, large
    // enough that the counter is not contended. The counter is wide, so
    // adding a chunk past the last row never wraps.
    const int64_t chunk = chunkRows > 0 ? chunkRows : 1;
    std::atomic<int64_t> next{0};
    const std::function<void(int)> drain = [&](int thread) {
        try {
            for (;;) {
                const int64_t first = next.fetch_add(chunk, std::memory_order_relaxed);
                if (first >= rows) return;
                const int64_t last = first + chunk < rows ? first + chunk : rows;
                for (int64_t row = first; row < last; ++row) work(static_cast<int>(row), thread);
            }
        } catch (...) {
            // The other thread takes no further rows.
            next.store(rows, std::memory_order_relaxed);
            throw;
        }
    };
    static Helper helper;
    helper.Share(drain);
}

}  // namespace didactics

#include "view/row_bands.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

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
    // both are done. Runs job(0) alone when the helper is missing or taken.
    void Share(const std::function<void(int)>& job) {
        std::unique_lock taken(use_, std::try_to_lock);
        if (!taken.owns_lock() || !thread_.joinable()) {
            job(0);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            busy_ = true;
            ++generation_;
        }
        wake_.notify_one();
        job(0);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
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
            (*job)(1);
            lock.lock();
            busy_ = false;
            done_.notify_one();
        }
    }

    std::mutex use_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    uint64_t generation_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

void ForRowsOnTwoCores(int rows, const std::function<void(int row, int worker)>& work,
                       int chunkRows) {
    // The default chunks are small enough to balance an uneven picture, large
    // enough that the counter is not contended.
    const int kChunkRows = chunkRows > 0 ? chunkRows : 1;
    std::atomic<int> next{0};
    const std::function<void(int)> drain = [&](int worker) {
        for (;;) {
            const int first = next.fetch_add(kChunkRows, std::memory_order_relaxed);
            if (first >= rows) return;
            const int last = first + kChunkRows < rows ? first + kChunkRows : rows;
            for (int row = first; row < last; ++row) work(row, worker);
        }
    };
    static Helper helper;
    helper.Share(drain);
}

}  // namespace didactics

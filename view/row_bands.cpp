#include "view/row_bands.h"

#include <atomic>
#include <system_error>
#include <thread>

namespace didactics {

void ForRowsOnTwoCores(int rows, const std::function<void(int row, int worker)>& work) {
    // Chunks small enough to balance an uneven picture, large enough that the
    // counter is not contended.
    constexpr int kChunkRows = 4;
    std::atomic<int> next{0};
    auto drain = [&](int worker) {
        for (;;) {
            const int first = next.fetch_add(kChunkRows, std::memory_order_relaxed);
            if (first >= rows) return;
            const int last = first + kChunkRows < rows ? first + kChunkRows : rows;
            for (int row = first; row < last; ++row) work(row, worker);
        }
    };
    std::thread helper;
    try {
        helper = std::thread(drain, 1);
    } catch (const std::system_error&) {
        // No second thread available: the calling thread takes every row.
    }
    drain(0);
    if (helper.joinable()) helper.join();
}

}  // namespace didactics

// Spreads independent rows of a raster over the machine's two cores.
//
// Rows are handed out in small chunks from a shared counter, so the split
// varies from run to run; callers must make every row's result depend on
// that row's inputs only. Worker 0 is the calling thread.
#pragma once

#include <functional>

namespace didactics {

inline constexpr int kRowWorkers = 2;

// Calls work(row, worker) once for every row in [0, rows), worker < kRowWorkers.
// Rows are handed out chunkRows at a time.
void ForRowsOnTwoCores(int rows, const std::function<void(int row, int worker)>& work,
                       int chunkRows = 4);

}  // namespace didactics

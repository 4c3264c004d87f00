// Runs independent rows of a raster on two threads: the calling thread and
// one long-lived helper.
//
// Rows are handed out in small chunks from a shared counter, so which thread
// takes which row varies from run to run; callers must make every row's
// result depend on that row's inputs only. Thread 0 is the calling thread.
//
// An exception thrown by a work item on either thread stops both threads from
// taking further rows; the call returns only after both have finished what
// they were doing, and then rethrows the exception on the calling thread (the
// calling thread's own first when both threw).
#pragma once

#include <functional>

namespace didactics {

inline constexpr int kRowThreads = 2;

// Calls work(row, thread) once for every row in [0, rows), thread <
// kRowThreads, unless a work item throws. Rows are handed out chunkRows at a
// time (at least one).
void ForEachRowOnTwoThreads(int rows, const std::function<void(int row, int thread)>& work,
                            int chunkRows = 4);

}  // namespace didactics

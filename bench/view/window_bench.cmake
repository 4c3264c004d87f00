# Needs a display (run under xvfb-run).
didactics_benchmark(view_window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(view_window_bench PRIVATE view_window)
target_link_libraries(view_window_bench PRIVATE Qt6::Test)

# Needs a display (run under xvfb-run); brings its own main() because the
# window needs the application object prepared for shared OpenGL contexts.
didactics_benchmark(plot_window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(plot_window_bench PRIVATE plot_window)

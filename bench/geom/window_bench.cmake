# Needs a display (run under xvfb-run); brings its own main() because the
# window needs the application object prepared for shared OpenGL contexts.
didactics_benchmark(geom_window_bench window_bench.cpp)
target_link_libraries(geom_window_bench PRIVATE geom_window)

get_property(hdr_example_dir GLOBAL PROPERTY HDR_EXAMPLE_DIR)
# Needs a display (run under xvfb-run); brings its own main() because the
# window needs the application object prepared for shared OpenGL contexts.
didactics_benchmark(hdr_window_bench window_bench.cpp)
target_link_libraries(hdr_window_bench PRIVATE hdr_window)
target_compile_definitions(hdr_window_bench PRIVATE HDR_EXAMPLE_DIR="${hdr_example_dir}")

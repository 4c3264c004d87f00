add_library(plot_window plot_editor_window.cpp)
target_include_directories(plot_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(plot_window PUBLIC shell gl)

add_library(geom_window geom_window.cpp)
target_include_directories(geom_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(geom_window PUBLIC shell gl)

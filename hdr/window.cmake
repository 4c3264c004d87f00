add_library(hdr_window hdr_window.cpp)
target_include_directories(hdr_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(hdr_window PUBLIC shell gl)

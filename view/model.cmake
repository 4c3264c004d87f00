# The View Editor's model: basic unit, depth maps and shading. No toolkit.
add_library(view_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/basic_unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/depth_maps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/two_thread_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading.cpp)
target_include_directories(view_model PUBLIC ${DIDACTICS_ROOT})
find_package(Threads REQUIRED)
target_link_libraries(view_model PUBLIC common Threads::Threads)

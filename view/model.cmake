# The View Editor's model: basic unit, depth maps and shading. No toolkit.
add_library(view_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/basic_unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/depth_maps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_bands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading.cpp)
target_include_directories(view_model PUBLIC ${DIDACTICS_ROOT})
find_package(Threads REQUIRED)
target_link_libraries(view_model PUBLIC common Threads::Threads)

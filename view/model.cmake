# The View Editor's model: basic unit, depth maps, shading and the render
# that joins them. No toolkit.
add_library(view_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/basic_unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/depth_maps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slice_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slice_kernels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slice_kernels_avx2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_finishing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_finishing_avx2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/two_thread_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_tables.cpp)
# The two files built for AVX2 throughout. They are called only where the
# processor has AVX2, and they work on plain arrays with no shared inline code
# (no standard library calls), so nothing built for AVX2 can stand in for the
# code other files run.
set_source_files_properties(
  ${CMAKE_CURRENT_LIST_DIR}/slice_kernels_avx2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_finishing_avx2.cpp
  PROPERTIES COMPILE_OPTIONS -mavx2)
target_include_directories(view_model PUBLIC ${DIDACTICS_ROOT})
find_package(Threads REQUIRED)
target_link_libraries(view_model PUBLIC common Threads::Threads)

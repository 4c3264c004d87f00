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
  ${CMAKE_CURRENT_LIST_DIR}/shading.cpp)
# The one file built for AVX2 throughout; it is called only where the
# processor has AVX2 (the other AVX2 kernels carry the target per function).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/view_finishing_avx2.cpp
  PROPERTIES COMPILE_OPTIONS -mavx2)
# SmoothFalloff on eight lanes is always inlined into the AVX2 functions of
# this file, so no vector crosses a call: GCC's note on the ABI of eight-lane
# vectors in code built without AVX does not apply.
# Clang refuses that call outright unless the whole file is built for AVX2.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/slice_kernels_avx2.cpp
    PROPERTIES COMPILE_OPTIONS -Wno-psabi)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/slice_kernels_avx2.cpp
    PROPERTIES COMPILE_OPTIONS -mavx2)
endif()
target_include_directories(view_model PUBLIC ${DIDACTICS_ROOT})
find_package(Threads REQUIRED)
target_link_libraries(view_model PUBLIC common Threads::Threads)

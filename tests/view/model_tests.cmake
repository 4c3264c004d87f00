# Tests of the View Editor's model; the plain renderer is their oracle.
include(${CMAKE_CURRENT_LIST_DIR}/plain_render.cmake)

didactics_model_test(view_model_test
  ${CMAKE_CURRENT_LIST_DIR}/basic_unit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/depth_maps_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fast_vs_plain_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/two_thread_rows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_number_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_tables_test.cpp)
target_link_libraries(view_model_test PRIVATE view_plain_render)

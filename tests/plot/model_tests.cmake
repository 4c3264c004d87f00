# Tests of the Plot Editor's model: the measurement, its plots and the examples.
add_library(plot_test_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/measurement_fixtures.cpp)
target_include_directories(plot_test_fixtures PUBLIC ${DIDACTICS_ROOT})

didactics_model_test(plot_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/measurements_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_stand_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_pick_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_scene_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_tables_test.cpp)
target_link_libraries(plot_model_tests PRIVATE plot_model plot_sky_model plot_test_fixtures)
target_compile_definitions(plot_model_tests PRIVATE
  PLOT_EXAMPLES_DIR="${DIDACTICS_ROOT}/plot/examples"
  DIDACTICS_HELP_DIR="${DIDACTICS_ROOT}/Helps")

# The Plot Editor's model: the measurement, its plots as command lists and the
# built-in examples. No toolkit and no OpenGL.
set(plot_example_files
  ${CMAKE_CURRENT_LIST_DIR}/examples/clear_sky_sza49.txt
  ${CMAKE_CURRENT_LIST_DIR}/examples/clear_sky_sza50.txt
  ${CMAKE_CURRENT_LIST_DIR}/examples/clear_sky_sza51.txt
  ${CMAKE_CURRENT_LIST_DIR}/examples/cloudy_sky_sza54.txt)
set(plot_example_source ${CMAKE_CURRENT_BINARY_DIR}/example_texts.cpp)
add_custom_command(
  OUTPUT ${plot_example_source}
  COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${plot_example_source}" "-DINPUTS=${plot_example_files}"
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_examples.cmake
  DEPENDS ${plot_example_files} ${CMAKE_CURRENT_LIST_DIR}/embed_examples.cmake
  COMMENT "Compiling in the example measurements"
  VERBATIM)

add_library(plot_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/measurements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_stand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_pick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/examples.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_tables.cpp
  ${plot_example_source})
target_include_directories(plot_model PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(plot_model PUBLIC common)

# The generator of the example texts (a documented sky model); the committed
# files are its output: generate_plot_examples <root>/plot/examples
add_library(plot_sky_model STATIC ${DIDACTICS_ROOT}/tools/plot_examples/sky_model.cpp)
target_include_directories(plot_sky_model PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(plot_sky_model PUBLIC common)
add_executable(generate_plot_examples ${DIDACTICS_ROOT}/tools/plot_examples/generate_plot_examples.cpp)
target_link_libraries(generate_plot_examples PRIVATE plot_sky_model)

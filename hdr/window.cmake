# The "HDR Directivity" window: the raw textures, the drawing and the window
# with its start-up, keys and mouse.
add_library(hdr_window STATIC
  hdr_window.cpp
  hdr_accessible.cpp
  hdr_keyboard.cpp
  hdr_window_data.cpp
  relief_data_dialog.cpp
  model_data_dialog.cpp
  hdr_draw.cpp
  hdr_scene_draw.cpp
  incidence_chart.cpp
  raw_texture.cpp)
target_include_directories(hdr_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(hdr_window PUBLIC
  hdr_model hdr_reflectance hdr_images relief_draw gl shell
  Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets OpenGL::GL ${GLU_LIBRARY})

# The raw images, drawn with the program's font: for the example folder and
# for every folder the hdr-data command writes.
add_library(hdr_images STATIC hdr_images.cpp)
target_include_directories(hdr_images PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(hdr_images PUBLIC hdr_model Qt6::Gui)
add_executable(hdr_make_examples ${DIDACTICS_ROOT}/tools/hdr_examples/make_examples.cpp)
target_link_libraries(hdr_make_examples PRIVATE hdr_reflectance hdr_images)

# The example folder next to the program: both data sets, computed from the
# window's relief, and the three images. The window's start-up dialog opens
# there. The folder is written whole: a stopped build leaves the previous one.
set(HDR_EXAMPLE_DIR ${CMAKE_BINARY_DIR}/app/HDR_example)
# Under the sanitizers computing them takes many minutes, and the data are the
# same bits whichever build computes them: a checked build may take the folder
# a plain build of the same sources has computed
# (-DDIDACTICS_HDR_EXAMPLES_FROM=<plain build>/app/HDR_example). Without one
# it computes them itself, with two threads (one per core runs far slower
# under the sanitizers: about 8 minutes against 2 on a 15-core machine).
set(DIDACTICS_HDR_EXAMPLES_FROM "" CACHE PATH
    "A folder of HDR example data sets computed by a plain build of the same sources")
set(hdr_example_threads)
if(DIDACTICS_SANITIZE)
  set(hdr_example_threads default 2)
endif()
if(DIDACTICS_HDR_EXAMPLES_FROM)
  add_custom_command(
    OUTPUT ${HDR_EXAMPLE_DIR}/HDR.Example ${HDR_EXAMPLE_DIR}/cyfry.raw
           ${HDR_EXAMPLE_DIR}/stopnie.raw ${HDR_EXAMPLE_DIR}/pasek.raw
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${HDR_EXAMPLE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${DIDACTICS_HDR_EXAMPLES_FROM} ${HDR_EXAMPLE_DIR}
    DEPENDS ${DIDACTICS_HDR_EXAMPLES_FROM}/HDR.Example
    COMMENT "Taking the HDR example data sets from ${DIDACTICS_HDR_EXAMPLES_FROM}"
    VERBATIM)
else()
  add_custom_command(
    OUTPUT ${HDR_EXAMPLE_DIR}/HDR.Example ${HDR_EXAMPLE_DIR}/cyfry.raw
           ${HDR_EXAMPLE_DIR}/stopnie.raw ${HDR_EXAMPLE_DIR}/pasek.raw
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:hdr_make_examples> ${HDR_EXAMPLE_DIR}
            ${hdr_example_threads}
    DEPENDS hdr_make_examples
    COMMENT "Computing the HDR example data sets"
    VERBATIM)
endif()
add_custom_target(hdr_example DEPENDS ${HDR_EXAMPLE_DIR}/HDR.Example)
# Whatever links the window (the program, its tests) finds the examples built.
add_dependencies(hdr_window hdr_example)
set_property(GLOBAL PROPERTY HDR_EXAMPLE_DIR ${HDR_EXAMPLE_DIR})

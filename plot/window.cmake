# The Plot Editor's OpenGL part (the plot list, the stand, the tiled export)
# and its window.
add_library(plot_window STATIC
  plot_draw.cpp
  label_image.cpp
  string_grid.cpp
  isoline_key.cpp
  plot_editor_window.cpp
  plot_accessible.cpp)
target_include_directories(plot_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(plot_window PUBLIC
  plot_model shell gl imageio
  Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets OpenGL::GL ${GLU_LIBRARY})

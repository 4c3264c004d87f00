
# The "Geometric Directivity" window: the scene's drawing, the legend picture
# and the window with its keys, mouse and animation.
add_library(geom_window STATIC
  geom_window.cpp
  geom_accessible.cpp
  geom_keyboard.cpp
  geom_scene_draw.cpp
  static_layer_cache.cpp
  legend_image.cpp)
target_include_directories(geom_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(geom_window PUBLIC
  geom_model relief_draw gl shell
  Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets OpenGL::GL ${GLU_LIBRARY})

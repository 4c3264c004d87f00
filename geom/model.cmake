# The Geometric Directivity model: the rough surface, what is measured on it
# and the window's own arithmetic; plain arithmetic with no toolkit and no
# OpenGL, so it builds and tests headless. The plane and its heights are the
# relief's, shared with the HDR window.
add_library(geom_model STATIC
  rough_surface.cpp
  directivity_state.cpp
  geom_settings.cpp
  geom_tables.cpp
  geometric_scene.cpp
  geometric_tool.cpp)
target_include_directories(geom_model PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(geom_model PUBLIC relief_model)

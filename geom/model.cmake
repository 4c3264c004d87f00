# The Geometric Directivity model: the plane mesh, the reliefs' heights and
# the laying out of a height function (which the HDR window shares), and the
# rough surface; plain arithmetic with no toolkit and no OpenGL, so it builds
# and tests headless.
add_library(geom_model STATIC
  plane_mesh.cpp
  surface_heights.cpp
  height_field.cpp
  rough_surface.cpp
  directivity_state.cpp
  geom_settings.cpp
  geom_tables.cpp)
target_include_directories(geom_model PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(geom_model PUBLIC common)

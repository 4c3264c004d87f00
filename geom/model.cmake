# The Geometric Directivity model: the plane mesh and the rough surface, plain
# arithmetic with no toolkit and no OpenGL, so it builds and tests headless.
add_library(geom_model STATIC
  plane_mesh.cpp
  rough_surface.cpp
  directivity_state.cpp)
target_include_directories(geom_model PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(geom_model PUBLIC common)

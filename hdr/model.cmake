# The HDR Directivity model: the sphere mesh, the directivity data sets, the
# relief and the window's arithmetic, plain C++ with no toolkit and no OpenGL.
add_library(hdr_model STATIC
  sphere.cpp
  triangle_locator.cpp
  directivity_data.cpp
  relief.cpp
  hdr_state.cpp
  raw_image.cpp
  image_lookup.cpp
  plot_pick.cpp
  hdr_settings.cpp
  measured_import.cpp
  data_set_manifest.cpp
  data_set_writer.cpp
  hdr_tables.cpp
  hdr_scene.cpp
  model_data_set.cpp
  merl_export.cpp)
target_include_directories(hdr_model PUBLIC ${DIDACTICS_ROOT})
# The relief's height and the plane it is written onto are shared with the
# Geometric Directivity window; the measured readers come from reflectance/.
target_link_libraries(hdr_model PUBLIC common relief_model reflectance)

# The example data sets, computed from the window's own relief (see
# hdr/reflectance_generator.h).
add_library(hdr_reflectance STATIC reflectance_generator.cpp)
target_include_directories(hdr_reflectance PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(hdr_reflectance PUBLIC hdr_model reflectance)

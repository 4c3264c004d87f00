didactics_model_test(hdr_model_tests
  sphere_test.cpp
  directivity_data_test.cpp
  hdr_state_test.cpp
  image_lookup_test.cpp
  plot_pick_test.cpp
  measured_import_test.cpp
  data_set_writer_test.cpp
  hdr_tables_test.cpp
  hdr_scene_test.cpp)
target_link_libraries(hdr_model_tests PRIVATE hdr_model)

# The example data generator's physics.
didactics_model_test(hdr_reflectance_tests reflectance_test.cpp)
target_link_libraries(hdr_reflectance_tests PRIVATE hdr_reflectance)

# Analytic models as data sets and fitted to them, the relief's one among them.
didactics_model_test(hdr_model_data_set_tests model_data_set_test.cpp merl_export_test.cpp)
target_link_libraries(hdr_model_data_set_tests PRIVATE hdr_reflectance)

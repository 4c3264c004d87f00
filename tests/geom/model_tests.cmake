didactics_model_test(geom_model_tests
  rough_surface_test.cpp
  directivity_state_test.cpp
  geom_tables_test.cpp
  standard_roughness_test.cpp
  geometric_scene_test.cpp
  geometric_tool_test.cpp)
target_link_libraries(geom_model_tests PRIVATE geom_model)

didactics_model_test(hdr_model_tests
  sphere_test.cpp
  directivity_data_test.cpp)
target_link_libraries(hdr_model_tests PRIVATE hdr_model)

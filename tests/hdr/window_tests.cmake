get_property(hdr_example_dir GLOBAL PROPERTY HDR_EXAMPLE_DIR)
didactics_gui_test(hdr_window_tests hdr_window_test.cpp hdr_draw_test.cpp hdr_keyboard_test.cpp
  hdr_window_data_test.cpp hdr_window_model_test.cpp hdr_images_test.cpp raw_texture_test.cpp)
target_link_libraries(hdr_window_tests PRIVATE hdr_window)
target_compile_definitions(hdr_window_tests PRIVATE HDR_EXAMPLE_DIR="${hdr_example_dir}")
didactics_gui_test_doubled(hdr_window_tests "*SavedPicture*")

didactics_gui_test(geom_window_tests geom_window_test.cpp geom_keyboard_test.cpp legend_image_test.cpp scene_draw_test.cpp static_layer_cache_test.cpp
  geom_window_ring_test.cpp)
target_link_libraries(geom_window_tests PRIVATE geom_window)
didactics_gui_test_doubled(geom_window_tests "*SavedPicture*:*FiguresPicture*")

# The Plot Editor window under a display: controls, panel pixels, the export.
didactics_gui_test(plot_window_tests plot_editor_window_test.cpp plot_draw_test.cpp
  plot_keyboard_test.cpp plot_picture_test.cpp)
target_link_libraries(plot_window_tests PRIVATE plot_window plot_test_fixtures)

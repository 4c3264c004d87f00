add_library(view_window view_editor_window.cpp view_picture.cpp view_accessible.cpp)
target_include_directories(view_window PUBLIC ${DIDACTICS_ROOT})
target_link_libraries(view_window PUBLIC shell view_model imageio Qt6::Widgets)

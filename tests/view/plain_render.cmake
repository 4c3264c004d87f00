# The plain renderer, the oracle of the View Editor's tests and the baseline
# of its benchmark.
add_library(view_plain_render STATIC ${CMAKE_CURRENT_LIST_DIR}/plain_render.cpp)
target_link_libraries(view_plain_render PUBLIC view_model)

# The whole render of the View Editor, plain oracle against the product.
if(NOT TARGET view_plain_render)
  include(${DIDACTICS_ROOT}/tests/view/plain_render.cmake)
endif()
didactics_benchmark(view_model_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(view_model_bench PRIVATE view_model view_plain_render)

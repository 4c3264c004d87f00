# The whole render of the View Editor, plain oracle against the product.
didactics_benchmark(view_model_bench
  ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp
  ${DIDACTICS_ROOT}/tests/view/plain_render.cpp
  ${DIDACTICS_ROOT}/tests/view/render_pipeline.cpp)
target_link_libraries(view_model_bench PRIVATE view_model)

# The Plot Editor's model: loading an example with its table, and the plot
# builds as command lists.
didactics_benchmark(plot_model_bench ${CMAKE_CURRENT_LIST_DIR}/model_bench.cpp)
target_link_libraries(plot_model_bench PRIVATE plot_model)

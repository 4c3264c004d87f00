get_property(hdr_example_dir GLOBAL PROPERTY HDR_EXAMPLE_DIR)
didactics_benchmark(hdr_model_bench model_bench.cpp)
target_link_libraries(hdr_model_bench PRIVATE hdr_model hdr_reflectance)
target_compile_definitions(hdr_model_bench PRIVATE HDR_EXAMPLE_DIR="${hdr_example_dir}")
if(TARGET hdr_example)
  add_dependencies(hdr_model_bench hdr_example)
endif()

# Importing measured reflectance (a full MERL file, a table).
didactics_benchmark(hdr_import_bench import_bench.cpp)
target_link_libraries(hdr_import_bench PRIVATE hdr_model)

# Analytic models: a parameter change redrawn, and fits.
didactics_benchmark(hdr_model_data_set_bench model_data_set_bench.cpp)
target_link_libraries(hdr_model_data_set_bench PRIVATE hdr_reflectance)

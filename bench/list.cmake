add_executable(list_bench ${CMAKE_CURRENT_LIST_DIR}/list_bench.cpp)
target_link_libraries(list_bench PRIVATE bm_list bm_headless bm_ttf benchmark::benchmark_main)

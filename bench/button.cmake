add_executable(button_bench ${CMAKE_CURRENT_LIST_DIR}/button_bench.cpp)
target_link_libraries(button_bench PRIVATE bm_button bm_headless benchmark::benchmark_main)

add_executable(score_bench ${CMAKE_CURRENT_LIST_DIR}/score_bench.cpp)
target_link_libraries(score_bench PRIVATE bm_screens bm_headless bm_ttf benchmark::benchmark_main)

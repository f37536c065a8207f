add_executable(present_bench ${CMAKE_CURRENT_LIST_DIR}/present_bench.cpp)
target_link_libraries(present_bench PRIVATE bm_sdl benchmark::benchmark_main)

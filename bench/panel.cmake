add_executable(panel_bench ${CMAKE_CURRENT_LIST_DIR}/panel_bench.cpp)
target_link_libraries(panel_bench PRIVATE bm_frm_pic bm_headless bm_sdl benchmark::benchmark_main)

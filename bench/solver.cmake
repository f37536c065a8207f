# The hint's solver on positions reached by random play, and every level decided from the start.
add_executable(solver_bench ${CMAKE_CURRENT_LIST_DIR}/solver_bench.cpp)
target_link_libraries(solver_bench PRIVATE bm_game)

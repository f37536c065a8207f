# The start-up and press measurements (bench/measure_game.sh, bench/measure_press.sh): watchers
# that read a window's pixels back on every X damage, and a bare SDL window as the baseline.
pkg_check_modules(BM_WATCH REQUIRED IMPORTED_TARGET x11 xext xdamage)
add_executable(frame_watch ${CMAKE_CURRENT_LIST_DIR}/frame_watch.cpp)
target_link_libraries(frame_watch PRIVATE PkgConfig::BM_WATCH)

pkg_check_modules(BM_XTEST REQUIRED IMPORTED_TARGET xtst)
add_executable(press_watch ${CMAKE_CURRENT_LIST_DIR}/press_watch.cpp)
target_link_libraries(press_watch PRIVATE PkgConfig::BM_WATCH PkgConfig::BM_XTEST)

pkg_check_modules(BM_BARE_SDL REQUIRED IMPORTED_TARGET sdl2)
add_executable(bare_sdl_window ${CMAKE_CURRENT_LIST_DIR}/bare_sdl_window.cpp)
target_link_libraries(bare_sdl_window PRIVATE PkgConfig::BM_BARE_SDL PkgConfig::BM_WATCH)

# The game's executable, and the driver that plays it without a window.

add_executable(vesperlock src/main.cpp)
target_precompile_headers(vesperlock REUSE_FROM precompiled)
target_link_libraries(vesperlock PRIVATE game)

add_library(playtester STATIC)
vesperlock_sources(playtester FOLDERS tools/playtest EXCLUDE "/main\\.cpp$")
target_include_directories(playtester PUBLIC tools)
target_link_libraries(playtester PUBLIC game)

add_executable(playtest tools/playtest/main.cpp)
target_precompile_headers(playtest REUSE_FROM precompiled)
target_link_libraries(playtest PRIVATE playtester)

# What tools/benchmark runs. The bare window is the floor, so it links nothing but SDL.
add_executable(measure tools/measure/main.cpp)
vesperlock_sources(measure FOLDERS tools/measure EXCLUDE "/(main|BareWindow)\\.cpp$")
target_link_libraries(measure PRIVATE playtester)

add_executable(bare_window tools/measure/BareWindow.cpp)
target_include_directories(bare_window PRIVATE tools)
target_link_libraries(bare_window PRIVATE window_libraries)

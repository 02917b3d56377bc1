# The Debian libraries of tools/packages.txt, as two groups: what the game links, and what only bake does.

find_package(PkgConfig REQUIRED)

# Takes a package's include folders and libraries but not its other flags, which would not match the
# precompiled header.
function(vesperlock_libraries target)
  pkg_check_modules(${target} REQUIRED QUIET ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
  target_link_libraries(${target} INTERFACE ${${target}_LINK_LIBRARIES})
endfunction()

vesperlock_libraries(engine_libraries fmt sdl2 SDL2_image libpng zlib freetype2 libunibreak vorbisfile libzip libcrypto libcurl)
vesperlock_libraries(bake_libraries yaml-cpp pugixml librsvg-2.0 fluidsynth vorbisenc vorbis ogg)
vesperlock_libraries(test_libraries gtest gmock yaml-cpp)
vesperlock_libraries(benchmark_libraries benchmark)
vesperlock_libraries(window_libraries sdl2)

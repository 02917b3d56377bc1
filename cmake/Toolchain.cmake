# The compiler, its flags, and what makes rebuilding quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "Use Clang 19 (cmake --preset release): GCC 12 destroys the temporaries of a co_yield twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Game arithmetic rounds at every step, so that a seed replays on any machine.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# std::stable_sort of libstdc++ 12 itself calls a deprecated function.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold)

option(VESPERLOCK_SANITIZE "Build with ASan and UBSan, and build the fuzz targets with libFuzzer" OFF)
if(VESPERLOCK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  # The edge counters that guide the fuzzers. Tracing comparisons as well would slow every playtest down.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings, checkouts in different folders share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

# Every target is compiled with the same flags, so that all share one precompiled header. It holds only
# system headers: a change to our own code never rebuilds it.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
  <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility>
  <variant> <vector> <fmt/core.h> <glm/vec2.hpp>)

# Adds the sources below a folder to a target that has just been declared.
function(vesperlock_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS")
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" ${arg_FOLDERS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

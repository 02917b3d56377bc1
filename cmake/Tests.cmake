# Unit tests, benchmarks and fuzz targets. Each finds its baked content beside its executable.

enable_testing()
include(GoogleTest)

add_library(test_support STATIC)
vesperlock_sources(test_support FOLDERS tests/support EXCLUDE "/main\\.cpp$")
target_include_directories(test_support PUBLIC src tests tools)
target_link_libraries(test_support PUBLIC engine test_libraries)

function(vesperlock_tests target library)
  add_executable(${target} tests/support/main.cpp)
  vesperlock_sources(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE test_support ${library})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

vesperlock_tests(engine_tests engine FOLDERS tests/engine)
vesperlock_tests(game_tests game FOLDERS tests EXCLUDE "^tests/(engine|tools|support|benchmarks|fuzz)/")
vesperlock_tests(tool_tests "baker;playtester" FOLDERS tests/tools)
set_source_files_properties(tests/tools/playtest/DialogCoverageTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "PLAYTEST_FOLDER=\"${PROJECT_SOURCE_DIR}/tests/play\"" SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(tests/tools/TableCoverageTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "SOURCE_FOLDER=\"${PROJECT_SOURCE_DIR}\"" SKIP_PRECOMPILE_HEADERS ON)

add_test(NAME launch/bad-input COMMAND "${PROJECT_SOURCE_DIR}/tests/launch" "${PROJECT_BINARY_DIR}" bad-input)
add_test(NAME launch/truncated COMMAND "${PROJECT_SOURCE_DIR}/tests/launch" "${PROJECT_BINARY_DIR}" truncated)
add_test(NAME launch/window COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24"
  "${PROJECT_SOURCE_DIR}/tests/launch" "${PROJECT_BINARY_DIR}" window)
add_test(NAME launch/mouse COMMAND "${PROJECT_SOURCE_DIR}/tests/mouse" "${PROJECT_BINARY_DIR}")

add_executable(benchmarks tests/benchmarks/main.cpp)
vesperlock_sources(benchmarks FOLDERS tests/benchmarks)
target_link_libraries(benchmarks PRIVATE test_support game playtester benchmark_libraries)

# Each tests/fuzz/<Name>Fuzz.cpp is a libFuzzer program, of which the tests keep a short run.
if(VESPERLOCK_SANITIZE)
  file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*Fuzz.cpp)
  foreach(source IN LISTS fuzz_targets)
    get_filename_component(name "${source}" NAME_WE)
    add_executable(${name} "${source}")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE test_support game)
    add_test(NAME ${name} COMMAND "${PROJECT_SOURCE_DIR}/tests/fuzz/run" $<TARGET_FILE:${name}> -runs=1000 -seed=1)
  endforeach()
endif()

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

add_executable(benchmarks EXCLUDE_FROM_ALL tests/benchmarks/main.cpp)
vesperlock_sources(benchmarks FOLDERS tests/benchmarks)
target_link_libraries(benchmarks PRIVATE test_support game benchmark_libraries)

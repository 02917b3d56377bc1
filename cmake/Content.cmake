# The baker, and the content it bakes: the game's into assets/, and with the tests' added into test-assets/.

add_library(baker STATIC)
vesperlock_sources(baker FOLDERS tools/bake EXCLUDE "/main\\.cpp$")
target_include_directories(baker PUBLIC tools)
target_link_libraries(baker PUBLIC game bake_libraries)

add_executable(bake tools/bake/main.cpp)
target_precompile_headers(bake REUSE_FROM precompiled)
target_link_libraries(bake PRIVATE baker)

function(vesperlock_bake target out)
  list(TRANSFORM ARGN APPEND "/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/* ${patterns})
  # Removing or renaming a source makes no file newer, but it changes this list.
  set(list "${PROJECT_BINARY_DIR}/${out}.sources")
  file(CONFIGURE OUTPUT "${list}" CONTENT "@sources@" @ONLY)
  add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/${out}.stamp"
    COMMAND bake content "${PROJECT_BINARY_DIR}/${out}" ${ARGN}
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/${out}.stamp"
    DEPENDS bake "${list}" ${sources}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Baking ${out}")
  add_custom_target(${target} ALL DEPENDS "${PROJECT_BINARY_DIR}/${out}.stamp")
endfunction()

vesperlock_bake(content assets)
vesperlock_bake(test_content test-assets tests/content)
# The second bake then finds every picture and sound in the cache.
add_dependencies(test_content content)

# Whatever links this has its allocations counted.
add_library(allocation_counter OBJECT tools/bench/allocations.cpp)
target_include_directories(allocation_counter PUBLIC tools)

snackcast_sources(bench_sources tools/bench)
list(FILTER bench_sources EXCLUDE REGEX "/allocations\\.cpp$")
add_executable(bench tools/bench/main.cpp ${bench_sources})
target_link_libraries(bench PRIVATE driver allocation_counter PkgConfig::MEDIA)
target_precompile_headers(bench REUSE_FROM common)
set_property(SOURCE tools/bench/main.cpp PROPERTY COMPILE_DEFINITIONS TOUR_SCRIPT="${PROJECT_SOURCE_DIR}/tests/play/tour.play")

snackcast_package(BARE sdl2 glesv2)
add_executable(bare_window tools/bench/bare_window/main.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::BARE)
add_dependencies(bench bare_window snackcast)

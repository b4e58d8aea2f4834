# Whatever links this has its allocations counted.
add_library(allocation_counter OBJECT tools/bench/allocations.cpp)
target_include_directories(allocation_counter PUBLIC tools)

snackcast_sources(bench_sources tools/bench)
list(FILTER bench_sources EXCLUDE REGEX "/allocations\\.cpp$")
add_executable(bench tools/bench/main.cpp ${bench_sources})
target_link_libraries(bench PRIVATE sdk allocation_counter PkgConfig::MEDIA)

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# snackcast_tests(<name> FOLDERS <folder>... LIBRARIES <library>...)
function(snackcast_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LIBRARIES" ${ARGN})
    snackcast_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${arg_LIBRARIES} GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

snackcast_sources(support_sources tests/support)
list(FILTER support_sources EXCLUDE REGEX "/(core|game)_test\\.cpp$")
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC platform GTest::gtest)
get_target_property(common_headers common PRECOMPILE_HEADERS)
target_precompile_headers(test_support PRIVATE ${common_headers} <gtest/gtest.h>)

add_library(test_server STATIC tests/server/test_server.cpp)
target_link_libraries(test_server PRIVATE test_support PkgConfig::HTTPLIB PkgConfig::CRYPTO)

snackcast_tests(engine_tests FOLDERS tests/engine LIBRARIES allocation_counter)
snackcast_tests(platform_tests FOLDERS tests/platform)
snackcast_tests(sdk_tests FOLDERS tests/sdk LIBRARIES sdk test_server)
snackcast_tests(game_tests LIBRARIES driver test_server PkgConfig::MEDIA
    FOLDERS tests/ads tests/framework tests/core tests/cooking tests/livestream tests/home tests/scenes tests/app)
target_sources(game_tests PRIVATE tests/support/core_test.cpp tests/support/game_test.cpp)
set_property(SOURCE tests/support/game_test.cpp PROPERTY COMPILE_DEFINITIONS PLAY_SCRIPTS="${PROJECT_SOURCE_DIR}/tests/play")

# Each script is a test. Those in folders below are only pieces for others to include.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND playtest ${script})
    set_tests_properties(play.${name} PROPERTIES LABELS play TIMEOUT 1200)
endforeach()

# A taste of what `stress` does at length.
add_test(NAME stress.kill COMMAND stress kill --trials 2)
add_test(NAME stress.disk COMMAND stress disk --first 3 --trials 2)
add_test(NAME stress.damage COMMAND stress damage --only "/Level = 2000000000")
set_tests_properties(stress.kill stress.disk stress.damage PROPERTIES LABELS stress TIMEOUT 1200)

add_test(NAME command_line COMMAND ${PROJECT_SOURCE_DIR}/tests/app/command_line.sh ${PROJECT_BINARY_DIR})
add_test(NAME install COMMAND ${PROJECT_SOURCE_DIR}/tests/app/install.sh ${PROJECT_BINARY_DIR})
# Each install writes the build folder's one list of what it installed.
set_tests_properties(command_line install PROPERTIES TIMEOUT 600 RESOURCE_LOCK install_manifest)

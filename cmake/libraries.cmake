find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# snackcast_package(<NAME> <module>...) makes PkgConfig::<NAME>, less the modules' own macros: with them the compiler
# would turn down our precompiled header.
function(snackcast_package name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endfunction()

snackcast_package(MEDIA sdl2 SDL2_image SDL2_ttf SDL2_mixer stb glesv2)
snackcast_package(ZSTD libzstd)
snackcast_package(CRYPTO libcrypto)
snackcast_package(CURL libcurl)

# What all of our code is compiled with, and its precompiled header. The whole JSON library is left out of
# that: it would slow down every file that has no use for it.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC src)
target_link_libraries(common PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp>
    <glm/vec2.hpp> <glm/vec4.hpp> <nlohmann/json_fwd.hpp>)

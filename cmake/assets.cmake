# The programs look for their assets beside themselves. Those that need no baking are linked there.
set(PLAIN_ASSETS audio data locales skeletons)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets)
foreach(folder ${PLAIN_ASSETS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PROJECT_BINARY_DIR}/assets/${folder} SYMBOLIC)
endforeach()

# The baker is optimised and free of sanitizers in every kind of build, since every build waits for it.
snackcast_package(SVG librsvg-2.0)
snackcast_sources(bake_sources tools/bake)
add_executable(bake tools/bake/main.cpp ${bake_sources} src/engine/render/pixel_file.cpp)
target_include_directories(bake PRIVATE src)
target_compile_options(bake PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(bake PRIVATE -fno-sanitize=all)
target_link_libraries(bake PRIVATE PkgConfig::SVG PkgConfig::ZSTD fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# It runs in every build, and finds out for itself what has changed.
add_custom_target(art
    COMMAND bake ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets/atlases ${PROJECT_BINARY_DIR}/art-cache
    COMMENT "Baking the drawings")
add_dependencies(engine art)

set(installed_assets ${CMAKE_INSTALL_DATADIR}/snackcast)
list(TRANSFORM PLAIN_ASSETS PREPEND assets/ OUTPUT_VARIABLE plain_folders)
install(DIRECTORY ${plain_folders} ${PROJECT_BINARY_DIR}/assets/atlases DESTINATION ${installed_assets}
    PATTERN sources EXCLUDE)

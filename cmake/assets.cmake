# The programs look for their assets beside themselves. Those that need no baking are linked there.
set(PLAIN_ASSETS audio data locales skeletons)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets)
foreach(folder ${PLAIN_ASSETS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PROJECT_BINARY_DIR}/assets/${folder} SYMBOLIC)
endforeach()

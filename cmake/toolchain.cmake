include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

# Options are structs whose fields may be left out, hence the one warning that is off.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(SNACKCAST_WERROR "Treat warnings as errors" OFF)
if(SNACKCAST_WERROR)
    add_compile_options(-Werror)
endif()

set(SNACKCAST_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(SNACKCAST_SANITIZE)
    add_compile_options(-fsanitize=${SNACKCAST_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SNACKCAST_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# snackcast_sources(<variable> <folder>...): every source below the folders but a program's main.cpp.
function(snackcast_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/common.cpp)
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# snackcast_library(<name> FOLDERS <folder>...)
function(snackcast_library name)
    cmake_parse_arguments(arg "" "" FOLDERS ${ARGN})
    snackcast_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# snackcast_program(<name> <main source> <library>)
function(snackcast_program name source library)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

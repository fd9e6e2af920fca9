# A folder with a CMakeLists.txt is one target. It holds every source below it, but for subfolders
# with a CMakeLists.txt of their own.

include(GoogleTest)

# Adds every subfolder that has a CMakeLists.txt.
function(ovelin_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(ovelin_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ovelin_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(ovelin_library name)
    ovelin_find_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# ovelin_program(<name> <library>...)
function(ovelin_program name)
    ovelin_find_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(OVELIN_SANITIZERS MATCHES address)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
endfunction()

# What the `tsan` preset builds. It runs the suites whose names end in "Threads".
add_custom_target(threaded_tests)

# ovelin_tests(<name> [THREADED] <library>...)
function(ovelin_tests name)
    cmake_parse_arguments(arg THREADED "" "" ${ARGN})
    ovelin_program(${name} test_support GTest::gtest_main ${arg_UNPARSED_ARGUMENTS})
    if(NOT OVELIN_SANITIZERS)
        # Optimising the bodies of tests takes far longer than it saves.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    set(properties TIMEOUT 1800)
    if(OVELIN_SANITIZERS MATCHES thread)
        # The software renderer's own threads meet in code that the race checker cannot see, so
        # it draws on the caller's thread alone.
        list(APPEND properties ENVIRONMENT LP_NUM_THREADS=0)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
    if(arg_THREADED)
        add_dependencies(threaded_tests ${name})
    endif()
endfunction()

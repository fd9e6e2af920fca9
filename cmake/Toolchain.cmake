set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    # Designated initialisers leave members at their defaults on purpose.
    -Wno-missing-field-initializers
    # Ranks and random boards must come out the same on processors with fused multiply-add.
    -ffp-contract=off)

set(OVELIN_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")
if(OVELIN_SANITIZERS)
    add_compile_options(-fsanitize=${OVELIN_SANITIZERS} -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
        # Instrumented code gives false alarms inside the standard library.
        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${OVELIN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

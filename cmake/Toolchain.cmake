# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game's integer arithmetic wraps by design.
add_compile_options(-fwrapv -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual)
if(KOVALT_WERROR)
    add_compile_options(-Werror)
endif()

# asio chooses how to allocate its handlers by whether a standard header came first, and so a file that included it
# early took with operator new what another released with free(). One choice for every file.
add_compile_definitions(ASIO_DISABLE_STD_ALIGNED_ALLOC)

if(KOVALT_SANITIZE)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=${KOVALT_SANITIZE}
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KOVALT_SANITIZE})
endif()

# The counters that guide the fuzzer cost next to nothing. With them in every address-checked build, the presets
# `sanitize` and `fuzz` compile the same objects, and the compiler cache serves the second from the first.
if(KOVALT_SANITIZE MATCHES address)
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

option(MARLOWIND_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# g++ 12 reports impossible overlaps inside std::string, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(DEFINED ENV{CI})
    add_compile_options(-Werror)
endif()

if(MARLOWIND_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# Both only make rebuilding faster.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

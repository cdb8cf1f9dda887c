# Compiler launcher, linker and per-configuration flags.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Test CACHE STRING "Build type" FORCE)
endif()

# "Test" is the everyday build: quick to compile (no optimisation: a quarter
# less compile time than -O1), no debug info. Speed is measured by the
# benchmarks, in the Bench build.
set(CMAKE_CXX_FLAGS_TEST "-O0 -g0" CACHE STRING "" FORCE)
# The sanitizer builds keep line tables (-g1, no variables or types), so
# that each frame of a sanitizer's report names its file and line.
if(ZK_FUZZ)
  # The fuzz targets run for a fixed time: optimised, they try more inputs.
  set(CMAKE_CXX_FLAGS_TEST "-O1 -g1" CACHE STRING "" FORCE)
elseif(ZK_SANITIZE OR ZK_SANITIZE_ALL)
  set(CMAKE_CXX_FLAGS_TEST "-O0 -g1" CACHE STRING "" FORCE)
endif()
set(CMAKE_EXE_LINKER_FLAGS_TEST "" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_TEST "" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_BENCH "-O2 -g0 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_BENCH "" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_BENCH "" CACHE STRING "" FORCE)

find_program(ZK_CCACHE ccache)
if(ZK_CCACHE)
  # The base folder makes cache hits work from a fresh clone in another folder;
  # a precompiled header is hashed by its checksum file (cmake/ZkPchSum.cmake).
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_PCH_EXTSUM=1
      ${ZK_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# Python runs the catalogue merge and the checks among the tests. Looked up
# once, by name (the result is cached): find_package(Python3) starts the
# interpreter several times per call to learn its version and paths, which
# costs seconds where python3 is a wrapper script.
find_program(ZK_PYTHON3 NAMES python3)

find_program(ZK_LLD ld.lld)
if(ZK_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(ZK_WERROR)
  add_compile_options(-Werror)
endif()

# Paths in the objects (__FILE__ of GoogleTest's and Qt's assertion macros,
# also in the precompiled headers, which take these options too) relative to
# the source root, so that a clone in another folder compiles to the same
# bytes and hits the compiler cache; the build folders lie below the root.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

if(ZK_SANITIZE OR ZK_SANITIZE_ALL)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

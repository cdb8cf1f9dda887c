# Compiler launcher, linker and per-configuration flags.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Test CACHE STRING "Build type" FORCE)
endif()

# "Test" is the everyday build: quick to compile (no optimisation: a quarter
# less compile time than -O1), no debug info. Speed is measured by the
# benchmarks, in the Bench build.
set(CMAKE_CXX_FLAGS_TEST "-O0 -g0" CACHE STRING "" FORCE)
if(ZK_FUZZ)
  # The fuzz targets run for a fixed time: optimised, they try more inputs.
  set(CMAKE_CXX_FLAGS_TEST "-O1 -g0" CACHE STRING "" FORCE)
endif()
set(CMAKE_EXE_LINKER_FLAGS_TEST "" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_TEST "" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_BENCH "-O2 -g0 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_BENCH "" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_BENCH "" CACHE STRING "" FORCE)

find_program(ZK_CCACHE ccache)
if(ZK_CCACHE)
  # The base folder makes cache hits work from a fresh clone in another folder.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZK_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

find_program(ZK_LLD ld.lld)
if(ZK_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(ZK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

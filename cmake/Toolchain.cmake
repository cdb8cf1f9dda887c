# Compiler launcher, linker and per-configuration flags.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Test CACHE STRING "Build type" FORCE)
endif()

# "Test" is the everyday build: quick to compile, no debug info.
set(CMAKE_CXX_FLAGS_TEST "-O1 -g0" CACHE STRING "" FORCE)
# The test binaries are compiled once and run once: in the Test build they
# and their precompiled headers (the *_test kinds of zk_use_pch) are compiled
# without optimisation, which takes a quarter less time; the libraries they
# test stay at -O1.
set(ZK_TEST_CXX_OPTIONS $<$<CONFIG:Test>:-O0>)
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

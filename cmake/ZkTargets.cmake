# Helpers that give every library of the tree the same shape:
#   <folder>/*.cpp, *.h, *.qrc   the library
#   <folder>/tests/*.cpp         its GoogleTest binary, registered with CTest in
#                                shards (zk_add_gtest_shards)
#
# zk_add_library(<name> [PCH core|widgets] [TESTMAIN core|gui|widgets] [LINKS <targets>...]
#                [TEST_LINKS <targets>...] [SANITIZE_TESTS ALL|<test file>...])
# TESTMAIN picks the main() of the test binary; without it the PCH kind decides.
#
# The sanitizer build (ZK_SANITIZE) checks the storage, codec and reader code
# only: it builds a test binary just for the libraries that give
# SANITIZE_TESTS, from all their test files (ALL) or the ones named, and of
# the libraries just those that these binaries and the fuzz replay need.

set(ZK_SRC_ROOT ${CMAKE_SOURCE_DIR}/src)

# Environment of every test: no display, nothing written outside the
# temporary folders the test main creates, and no print server, so a test
# that presses a print button never sends a job to the desk's printer.
set(ZK_TEST_ENV "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;CUPS_SERVER=/nonexistent/zk-test-cups.sock")
# The sanitizer build checks the kill and creation races' code paths for
# memory faults, not their odds: two trials a case there, and the write-fault
# tests take every write with a part of its cut points and faults in turn
# (StressTrials.h); the everyday build runs the full count.
if(ZK_SANITIZE OR ZK_SANITIZE_ALL)
  list(APPEND ZK_TEST_ENV "ZK_KILL_TRIALS=2")
endif()
# The whole-tree sanitizer build runs with the sanitizers' default options and
# the suppressions of what the system libraries find in themselves.
set(ZK_SANITIZE_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitize)
if(ZK_SANITIZE_ALL)
  list(APPEND ZK_TEST_ENV
    "LSAN_OPTIONS=suppressions=${ZK_SANITIZE_SUPPRESSIONS}/lsan.supp"
    "UBSAN_OPTIONS=suppressions=${ZK_SANITIZE_SUPPRESSIONS}/ubsan.supp")
endif()

# Qt WebEngine's own code (its Chromium) deletes objects with another size
# than they were made with. AddressSanitizer reports that as a
# new-delete-type-mismatch, a kind of report that no suppression file takes,
# so the tests whose processes run the browser engine leave that one check
# off (zk_sanitize_env); every other process keeps it. The same processes
# alone take the engine's leak rule (tools/sanitize/lsan-webengine.supp, after
# the common ones in one file, as LeakSanitizer reads one): the library is
# stripped, so most of its leaks name no function, only the library.
set(ZK_SANITIZE_WEBENGINE_SUPPRESSIONS ${CMAKE_BINARY_DIR}/sanitize/lsan-webengine.supp)
if(ZK_SANITIZE_ALL)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${ZK_SANITIZE_SUPPRESSIONS}/lsan.supp ${ZK_SANITIZE_SUPPRESSIONS}/lsan-webengine.supp)
  file(READ ${ZK_SANITIZE_SUPPRESSIONS}/lsan.supp _zk_lsan_common)
  file(READ ${ZK_SANITIZE_SUPPRESSIONS}/lsan-webengine.supp _zk_lsan_engine)
  file(WRITE ${ZK_SANITIZE_WEBENGINE_SUPPRESSIONS} "${_zk_lsan_common}\n${_zk_lsan_engine}")
endif()
set(ZK_SANITIZE_WEBENGINE_LSAN "LSAN_OPTIONS=suppressions=${ZK_SANITIZE_WEBENGINE_SUPPRESSIONS}")
set(ZK_SANITIZE_WEBENGINE_ENV "ASAN_OPTIONS=new_delete_type_mismatch=0" "${ZK_SANITIZE_WEBENGINE_LSAN}")

# In the whole-tree sanitizer build: adds the VAR=value entries `ARGN` to the
# environment of the tests of the calling folder whose names match `pattern`.
function(zk_sanitize_env pattern)
  if(NOT ZK_SANITIZE_ALL)
    return()
  endif()
  get_property(_tests DIRECTORY PROPERTY TESTS)
  foreach(_t IN LISTS _tests)
    if(_t MATCHES "${pattern}")
      set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT ${ARGN})
    endif()
  endforeach()
endfunction()

# Test files per shard of a test binary (see zk_add_gtest_shards).
set(ZK_TEST_FILES_PER_SHARD 4)

# The sanitizer build's tests carry a prefix, since `make test` runs them in
# one CTest run with the main build's (cmake/ZkMoreTests.cmake); their COST
# makes CTest start them first, as under the sanitizers they run longest.
if(ZK_SANITIZE)
  set(ZK_TEST_PREFIX "sanitize:")
  set(ZK_TEST_COST 10)
else()
  set(ZK_TEST_PREFIX "")
  set(ZK_TEST_COST 0)
endif()

# Registers the GoogleTest binary `target` with CTest in shards: one CTest
# test per ZK_TEST_FILES_PER_SHARD of its test files (`ARGN`), each a process
# that runs its share of the binary's tests (GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX), so `ctest -j` runs them side by side. The tests of one
# shard share the process; the fixture gives each test fresh process-wide
# objects, settings hives and folder. A failing shard's output
# (--output-on-failure) names the test that failed, or, after a crash, the
# one that was running.
function(zk_add_gtest_shards target)
  set(_files ${ARGN})
  list(FILTER _files INCLUDE REGEX "\\.cpp$")
  list(LENGTH _files _nfiles)
  math(EXPR _n "(${_nfiles} + ${ZK_TEST_FILES_PER_SHARD} - 1) / ${ZK_TEST_FILES_PER_SHARD}")
  if(_n LESS_EQUAL 1)
    add_test(NAME ${ZK_TEST_PREFIX}${target} COMMAND ${target})
    set_tests_properties(${ZK_TEST_PREFIX}${target} PROPERTIES
      ENVIRONMENT "${ZK_TEST_ENV}" COST ${ZK_TEST_COST})
    return()
  endif()
  math(EXPR _last "${_n} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _k "${_i} + 1")
    set(_name ${ZK_TEST_PREFIX}${target}:${_k}/${_n})
    add_test(NAME ${_name} COMMAND ${target})
    set_tests_properties(${_name} PROPERTIES COST ${ZK_TEST_COST} ENVIRONMENT
      "${ZK_TEST_ENV};GTEST_TOTAL_SHARDS=${_n};GTEST_SHARD_INDEX=${_i}")
  endforeach()
endfunction()

# Splits the .cpp files of `target` (`ARGN`) into merged (unity) files of
# equal size, each of at most `max` files: 17 files with a maximum of 16 give
# 9 and 8, not 16 and 1, so no merged file is much bigger than it must be (the
# longest and biggest compiler process of a build). Not more of them: every
# merged file costs about 2.5 s once more (the precompiled header, the
# project's headers, its own copy of every inline function it uses).
function(zk_unity_batches target max)
  set(_files ${ARGN})
  list(FILTER _files INCLUDE REGEX "\\.cpp$")
  list(LENGTH _files _n)
  if(NOT max OR max LESS_EQUAL 0 OR _n EQUAL 0)
    return()
  endif()
  math(EXPR _batches "(${_n} + ${max} - 1) / ${max}")
  math(EXPR _size "(${_n} + ${_batches} - 1) / ${_batches}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${_size})
endfunction()

# kind: core, widgets, or either with _test (the same plus GoogleTest, for the
# test binaries and their support libraries).
function(zk_use_pch target kind)
  if(NOT kind OR kind STREQUAL "_test")
    set(kind core${kind})
  endif()
  if(TARGET zk_pch_${kind} AND NOT target STREQUAL "zk_pch_${kind}")
    target_precompile_headers(${target} REUSE_FROM zk_pch_${kind})
    if(ZK_PCH_CHECKSUMS)
      add_dependencies(${target} zk_pch_${kind}_sum)
    endif()
  endif()
endfunction()

# With the compiler cache: for each shared precompiled header, the checksum
# file the cache hashes in its place (cmake/ZkPchSum.cmake), made after the
# header and before any target that reuses it (zk_use_pch). GCC only: the
# step reads GCC's .gch and its -fpch-preprocess command; clang (the fuzz
# build) writes a .pch, which the cache then simply does not share.
if(ZK_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ZK_PCH_CHECKSUMS ON)
else()
  set(ZK_PCH_CHECKSUMS OFF)
endif()
function(zk_pch_checksums)
  if(NOT ZK_PCH_CHECKSUMS)
    return()
  endif()
  foreach(_kind core core_test widgets widgets_test)
    if(NOT TARGET zk_pch_${_kind})
      continue()
    endif()
    get_target_property(_bin zk_pch_${_kind} BINARY_DIR)
    set(_gch ${_bin}/CMakeFiles/zk_pch_${_kind}.dir/cmake_pch.hxx.gch)
    add_custom_command(OUTPUT ${_gch}.sum
      COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json -DGCH=${_gch}
              -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/ZkPchSum.cmake
      DEPENDS ${_gch} ${CMAKE_SOURCE_DIR}/cmake/ZkPchSum.cmake
      COMMENT "Checksum of the precompiled header zk_pch_${_kind}")
    add_custom_target(zk_pch_${_kind}_sum DEPENDS ${_gch}.sum)
    add_dependencies(zk_pch_${_kind}_sum zk_pch_${_kind})
  endforeach()
endfunction()

# The test sources of the sanitizer build: all of `${srcs_var}` for ALL, else
# the named files (each must exist) and the headers beside them; none without
# names.
function(_zk_sanitize_tests srcs_var names)
  if(names STREQUAL "ALL")
    return()
  endif()
  set(_keep)
  if(names)
    foreach(_f IN LISTS ${srcs_var})
      if(_f MATCHES "\\.h$")
        list(APPEND _keep ${_f})
      endif()
    endforeach()
    foreach(_n IN LISTS names)
      set(_f ${CMAKE_CURRENT_SOURCE_DIR}/tests/${_n})
      if(NOT _f IN_LIST ${srcs_var})
        message(FATAL_ERROR "SANITIZE_TESTS: no test file tests/${_n}")
      endif()
      list(APPEND _keep ${_f})
    endforeach()
  endif()
  set(${srcs_var} ${_keep} PARENT_SCOPE)
endfunction()

function(zk_add_library name)
  cmake_parse_arguments(A "" "PCH;TESTMAIN" "LINKS;TEST_LINKS;SANITIZE_TESTS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(ZK_SANITIZE)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${_srcs})
  else()
    add_library(${name} STATIC ${_srcs})
  endif()
  target_include_directories(${name} PUBLIC ${ZK_SRC_ROOT})
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  zk_use_pch(${name} "${A_PCH}")
  zk_unity_batches(${name} "${CMAKE_UNITY_BUILD_BATCH_SIZE}" ${_srcs})

  if(ZK_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB _tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
    if(ZK_SANITIZE)
      _zk_sanitize_tests(_tsrcs "${A_SANITIZE_TESTS}")
    endif()
    if(_tsrcs)
      add_executable(${name}_tests ${_tsrcs})
      if(A_TESTMAIN)
        set(_main zk_testmain_${A_TESTMAIN})
      elseif(A_PCH STREQUAL "widgets")
        set(_main zk_testmain_widgets)
      else()
        set(_main zk_testmain_core)
      endif()
      target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_LINKS} ${_main}
                            GTest::gtest GTest::gmock)
      # The data folder relative to the tree's root, so the objects are the
      # same in every clone and come from the compiler cache; tests make it
      # absolute with zk::test::SourcePath.
      file(RELATIVE_PATH _data_dir ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
      target_compile_definitions(${name}_tests PRIVATE ZK_TEST_DATA_DIR="${_data_dir}")
      zk_use_pch(${name}_tests "${A_PCH}_test")
      zk_unity_batches(${name}_tests "${CMAKE_UNITY_BUILD_BATCH_SIZE}" ${_tsrcs})
      zk_add_gtest_shards(${name}_tests ${_tsrcs})
    endif()
  endif()
endfunction()

# Files a subsystem ships in the program folder (letterheads, forms, fixed
# texts): copied into the build tree's program folder before `target` builds
# and installed with the program. `what` names them in the build's messages.
function(zk_program_folder_files target what)
  set(_ziele)
  foreach(_datei ${ARGN})
    get_filename_component(_name ${_datei} NAME)
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/src/share/zk4/${_name}
      COMMAND ${CMAKE_COMMAND} -E copy ${_datei} ${CMAKE_BINARY_DIR}/src/share/zk4/${_name}
      DEPENDS ${_datei}
      COMMENT "${what} ${_name} into the program folder")
    list(APPEND _ziele ${CMAKE_BINARY_DIR}/src/share/zk4/${_name})
  endforeach()
  add_custom_target(${target}_files DEPENDS ${_ziele})
  add_dependencies(${target} ${target}_files)
  install(FILES ${ARGN} DESTINATION share/zk4)
endfunction()

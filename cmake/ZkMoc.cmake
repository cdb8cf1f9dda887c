# Meta-object compilation (AUTOMOC) only for the targets that need it.
#
# Included by the build: at the end of configuring, every target of the tree
# whose sources (and the headers beside them) declare no Qt meta-object
# (Q_OBJECT, Q_GADGET, Q_NAMESPACE, Q_PLUGIN_METADATA) is switched to
# AUTOMOC OFF, so it gets no moc step and no generated moc file to compile.
# New targets need no entry anywhere. .qrc files are not concerned (AUTORCC).
#
# A source of such a target that declares a meta-object later, without a new
# configure run, is caught by the target zk_moc_check: it fails the build
# with the file's name and makes the next build configure anew.
#
# Run as a script (cmake -DLIST=... -DSTAMP=... -DRESCAN=... -P ZkMoc.cmake)
# it is that check.
#
# With ZK_WERROR, moc runs through tools/moc_strict.sh, which fails on any
# warning moc prints (moc has no option of its own for that): a property
# without a READ accessor fails the build as a compiler warning does.

set(ZK_MOC_REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA")

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${LIST}" _files)
  foreach(_f IN LISTS _files)
    if(EXISTS "${_f}")
      file(STRINGS "${_f}" _hit REGEX "${ZK_MOC_REGEX}" LIMIT_COUNT 1)
      if(_hit)
        file(TOUCH "${RESCAN}")
        message(FATAL_ERROR
          "${_f} declares a Qt meta-object, but its target was configured "
          "without meta-object compilation. Build again: the build configures anew.")
      endif()
    endif()
  endforeach()
  file(TOUCH "${STAMP}")
  return()
endif()

# The source files of `target` that moc would read: its C++ sources and
# headers, and the header beside each source.
function(_zk_moc_candidates target out)
  get_target_property(_srcs ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_files)
  foreach(_s IN LISTS _srcs)
    if(_s MATCHES "\\$<" OR NOT _s MATCHES "\\.(h|hh|hpp|hxx|c|cc|cpp|cxx)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${_s}")
      set(_s "${_dir}/${_s}")
    endif()
    get_source_file_property(_gen "${_s}" TARGET_DIRECTORY ${target} GENERATED)
    if(_gen)
      continue()
    endif()
    list(APPEND _files "${_s}")
    if(_s MATCHES "^(.*)\\.(c|cc|cpp|cxx)$" AND EXISTS "${CMAKE_MATCH_1}.h")
      list(APPEND _files "${CMAKE_MATCH_1}.h")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _files)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

function(_zk_moc_targets dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _zk_moc_targets("${_sub}" _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(zk_decide_automoc)
  _zk_moc_targets("${CMAKE_SOURCE_DIR}" _targets)
  set(_unchecked)
  if(ZK_WERROR AND TARGET Qt6::moc)
    # A wrapper with the real moc's path in it (written only when it
    # changes, so that moc does not run again for a new configure).
    get_target_property(_moc Qt6::moc IMPORTED_LOCATION)
    set(_strict_moc "${CMAKE_BINARY_DIR}/moc_strict")
    file(CONFIGURE OUTPUT "${_strict_moc}"
         CONTENT "#!/bin/sh\nexec \"${CMAKE_SOURCE_DIR}/tools/moc_strict.sh\" \"${_moc}\" \"$@\"\n" @ONLY)
    file(CHMOD "${_strict_moc}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                            WORLD_READ WORLD_EXECUTE)
  endif()
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    get_target_property(_automoc ${_t} AUTOMOC)
    if(NOT _automoc OR NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _zk_moc_candidates(${_t} _files)
    set(_needed OFF)
    foreach(_f IN LISTS _files)
      file(STRINGS "${_f}" _hit REGEX "${ZK_MOC_REGEX}" LIMIT_COUNT 1)
      if(_hit)
        set(_needed ON)
        break()
      endif()
    endforeach()
    if(NOT _needed)
      set_target_properties(${_t} PROPERTIES AUTOMOC OFF)
      list(APPEND _unchecked ${_files})
    elseif(ZK_WERROR)
      set_target_properties(${_t} PROPERTIES AUTOMOC_EXECUTABLE "${_strict_moc}")
    endif()
  endforeach()

  # The check of the sources configured without moc (see above).
  list(REMOVE_DUPLICATES _unchecked)
  set(_list "${CMAKE_BINARY_DIR}/zk_moc_unchecked.txt")
  set(_rescan "${CMAKE_BINARY_DIR}/zk_moc_rescan")
  set(_stamp "${CMAKE_BINARY_DIR}/zk_moc_check.stamp")
  list(JOIN _unchecked "\n" _text)
  file(CONFIGURE OUTPUT "${_list}" CONTENT "${_text}\n" @ONLY)
  if(NOT EXISTS "${_rescan}")
    file(TOUCH "${_rescan}")
  endif()
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_rescan}")
  add_custom_command(
    OUTPUT "${_stamp}"
    COMMAND ${CMAKE_COMMAND} -DLIST=${_list} -DSTAMP=${_stamp} -DRESCAN=${_rescan}
            -P ${CMAKE_SOURCE_DIR}/cmake/ZkMoc.cmake
    DEPENDS ${_unchecked} "${_list}" ${CMAKE_SOURCE_DIR}/cmake/ZkMoc.cmake
    COMMENT "Checking the sources built without meta-object compilation"
    VERBATIM)
  add_custom_target(zk_moc_check ALL DEPENDS "${_stamp}")
endfunction()

# Runs once the whole tree is configured, so every target is seen.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL zk_decide_automoc)

# The subsystems of the tree, each described by its manifest
# src/<name>/subsystem.cmake, which calls zk_subsystem() once:
#
#   zk_subsystem(<name>
#     LIBRARIES <folder> <layer> [<folder> <layer>...]   its libraries, in link order
#     [EVERY_BUILD <folder>...]      built in the sanitizer and fuzz builds too
#     [REGISTER <function> <header>] its registration with the shell
#     [RESOLVE <function>]           run once every subsystem has registered
#     [GALLERY <function> <header>]  its windows for the audit and the gallery
#     [BENCH <folder>])              its benchmarks, relative to the tree
#
# The library in <name>/<folder> is the target <name>_<folder> (slashes as
# underscores). From the manifests the build takes the add_subdirectory
# lines (zk_add_subsystem_libraries), the layer lines (zk_write_layers), the
# shell's registration list and link list (zk_write_subsystem_list,
# zk_subsystem_targets) and the gallery's list (zk_write_gallery_list).
# Their order is the order of the folder names and carries no meaning.
#
# Every folder under src/ is either named in the layers file of the
# libraries below the subsystems (cmake/layers.txt) or has a manifest: the
# configure step fails for one that has neither.

set(ZK_SUBSYSTEMS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(zk_subsystem name)
  cmake_parse_arguments(A "" "RESOLVE;BENCH" "LIBRARIES;EVERY_BUILD;REGISTER;GALLERY" ${ARGN})
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zk_subsystem(${name}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT name STREQUAL ZK_MANIFEST_FOLDER)
    message(FATAL_ERROR "src/${ZK_MANIFEST_FOLDER}/subsystem.cmake names the subsystem '${name}'")
  endif()
  list(LENGTH A_LIBRARIES _n)
  math(EXPR _odd "${_n} % 2")
  if(_n EQUAL 0 OR _odd)
    message(FATAL_ERROR "zk_subsystem(${name}): LIBRARIES takes pairs of folder and layer")
  endif()
  set(_folders)
  set(_layers)
  while(A_LIBRARIES)
    list(POP_FRONT A_LIBRARIES _folder _layer)
    if(NOT EXISTS ${ZK_MANIFEST_ROOT}/${name}/${_folder}/CMakeLists.txt)
      message(FATAL_ERROR "zk_subsystem(${name}): no library in src/${name}/${_folder}")
    endif()
    if(NOT _layer MATCHES "^[0-9]$")
      message(FATAL_ERROR "zk_subsystem(${name}): '${_layer}' is no layer (of ${_folder})")
    endif()
    list(APPEND _folders ${_folder})
    list(APPEND _layers ${_layer})
  endwhile()
  foreach(_f IN LISTS A_EVERY_BUILD)
    if(NOT _f IN_LIST _folders)
      message(FATAL_ERROR "zk_subsystem(${name}): EVERY_BUILD names ${_f}, not one of its libraries")
    endif()
  endforeach()
  foreach(_kind REGISTER GALLERY)
    if(A_${_kind})
      list(LENGTH A_${_kind} _k)
      if(NOT _k EQUAL 2)
        message(FATAL_ERROR "zk_subsystem(${name}): ${_kind} takes a function and its header")
      endif()
    endif()
  endforeach()
  if(A_RESOLVE AND NOT A_REGISTER)
    message(FATAL_ERROR "zk_subsystem(${name}): RESOLVE needs REGISTER (it is declared beside it)")
  endif()
  set(_p ZK_SUBSYSTEM_${name})
  set_property(GLOBAL APPEND PROPERTY ZK_SUBSYSTEMS ${name})
  set_property(GLOBAL PROPERTY ${_p}_FOLDERS ${_folders})
  set_property(GLOBAL PROPERTY ${_p}_LAYERS ${_layers})
  set_property(GLOBAL PROPERTY ${_p}_EVERY_BUILD ${A_EVERY_BUILD})
  set_property(GLOBAL PROPERTY ${_p}_REGISTER ${A_REGISTER})
  set_property(GLOBAL PROPERTY ${_p}_RESOLVE ${A_RESOLVE})
  set_property(GLOBAL PROPERTY ${_p}_GALLERY ${A_GALLERY})
  set_property(GLOBAL PROPERTY ${_p}_BENCH ${A_BENCH})
endfunction()

# The top folders that cmake/layers.txt names (base, ui, shell, ...).
function(_zk_layer_top_folders layers_file out)
  file(STRINGS ${layers_file} _lines)
  set(_tops)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line MATCHES "^([^ /]+)")
      list(APPEND _tops ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _tops)
  set(${out} ${_tops} PARENT_SCOPE)
endfunction()

# Reads the manifest of every subsystem folder under `src_root`; fails for a
# folder that neither has one nor stands in `layers_file`.
function(zk_read_subsystems src_root layers_file)
  _zk_layer_top_folders(${layers_file} _known)
  file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${src_root} ${src_root}/*)
  list(SORT _entries)
  set(ZK_MANIFEST_ROOT ${src_root})
  foreach(_name IN LISTS _entries)
    if(NOT IS_DIRECTORY ${src_root}/${_name})
      continue()
    endif()
    set(_manifest ${src_root}/${_name}/subsystem.cmake)
    if(EXISTS ${_manifest})
      if(_name IN_LIST _known)
        message(FATAL_ERROR "src/${_name} has a manifest and lines in ${layers_file}: keep one of them")
      endif()
      set(ZK_MANIFEST_FOLDER ${_name})
      include(${_manifest})
      get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
      if(NOT _name IN_LIST _all)
        message(FATAL_ERROR "src/${_name}/subsystem.cmake does not call zk_subsystem(${_name})")
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_manifest})
    elseif(NOT _name IN_LIST _known)
      message(FATAL_ERROR
        "src/${_name} is a subsystem folder without its manifest src/${_name}/subsystem.cmake "
        "(src/shell/README.md: Adding a subsystem)")
    endif()
  endforeach()
  # A folder added later is seen at the next configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src_root})
endfunction()

# add_subdirectory of every subsystem library; with EVERY_BUILD only those
# the manifests mark for the sanitizer and fuzz builds.
function(zk_add_subsystem_libraries)
  cmake_parse_arguments(A "EVERY_BUILD" "" "" ${ARGN})
  get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
  foreach(_name IN LISTS _all)
    get_property(_folders GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_FOLDERS)
    get_property(_every GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_EVERY_BUILD)
    foreach(_folder IN LISTS _folders)
      if(NOT A_EVERY_BUILD OR _folder IN_LIST _every)
        add_subdirectory(${_name}/${_folder})
      endif()
    endforeach()
  endforeach()
endfunction()

# The target of `folder` of subsystem `name`: pricelist + ui -> pricelist_ui.
function(_zk_target_of name folder out)
  string(REPLACE "/" "_" _t "${name}_${folder}")
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

# The target of the library holding `header` (pricelist/ui/X.h -> pricelist_ui).
function(_zk_target_of_header header out)
  get_filename_component(_dir ${header} DIRECTORY)
  string(REPLACE "/" "_" _t "${_dir}")
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

# The targets of the subsystems' REGISTER or GALLERY headers, in one list.
function(zk_subsystem_targets kind out)
  get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
  set(_targets)
  foreach(_name IN LISTS _all)
    get_property(_entry GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_${kind})
    if(_entry)
      list(GET _entry 1 _header)
      _zk_target_of_header(${_header} _t)
      list(APPEND _targets ${_t})
    endif()
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# The benchmark folders the manifests name.
function(zk_subsystem_benchmarks out)
  get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
  set(_dirs)
  foreach(_name IN LISTS _all)
    get_property(_bench GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_BENCH)
    if(_bench)
      list(APPEND _dirs ${_bench})
    endif()
  endforeach()
  set(${out} ${_dirs} PARENT_SCOPE)
endfunction()

# `layers_file` and then a line per subsystem library, into `out`: the
# layer table that tools/check_layers.py reads.
function(zk_write_layers layers_file out)
  file(READ ${layers_file} _text)
  string(APPEND _text "# The subsystems' libraries, from src/<name>/subsystem.cmake:\n")
  get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
  foreach(_name IN LISTS _all)
    get_property(_folders GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_FOLDERS)
    get_property(_layers GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_LAYERS)
    foreach(_folder _layer IN ZIP_LISTS _folders _layers)
      string(APPEND _text "${_name}/${_folder} ${_layer}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT "${_text}" @ONLY)
endfunction()

# Writes `template` to `out` with @ZK_INCLUDES@ (the headers of `kind`,
# REGISTER or GALLERY) and @ZK_ENTRIES@ (one table row per subsystem, made
# by `row`: a format with <name>, <function> and <resolve>).
function(_zk_write_list kind template out row)
  get_property(_all GLOBAL PROPERTY ZK_SUBSYSTEMS)
  set(ZK_INCLUDES)
  set(ZK_ENTRIES)
  foreach(_name IN LISTS _all)
    get_property(_entry GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_${kind})
    if(NOT _entry)
      continue()
    endif()
    list(GET _entry 0 _function)
    list(GET _entry 1 _header)
    get_property(_resolve GLOBAL PROPERTY ZK_SUBSYSTEM_${_name}_RESOLVE)
    if(_resolve)
      set(_resolve "&${_resolve}")
    else()
      set(_resolve "nullptr")
    endif()
    string(APPEND ZK_INCLUDES "#include \"${_header}\"\n")
    string(REPLACE "<name>" "${_name}" _line "${row}")
    string(REPLACE "<function>" "${_function}" _line "${_line}")
    string(REPLACE "<resolve>" "${_resolve}" _line "${_line}")
    string(APPEND ZK_ENTRIES "${_line}\n")
  endforeach()
  configure_file(${template} ${out} @ONLY)
endfunction()

# The shell's list of the subsystems' registrations (shell/ui/SubsystemList.h).
function(zk_write_subsystem_list out)
  _zk_write_list(REGISTER ${ZK_SUBSYSTEMS_DIR}/SubsystemList.cpp.in ${out}
                 "    {\"<name>\", &<function>, <resolve>},")
endfunction()

# The audit's list of the subsystems' gallery functions (GalleryList.h).
function(zk_write_gallery_list out)
  _zk_write_list(GALLERY ${ZK_SUBSYSTEMS_DIR}/GalleryList.cpp.in ${out}
                 "    {\"<name>\", &<function>},")
endfunction()

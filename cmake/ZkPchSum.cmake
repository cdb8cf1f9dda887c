# Writes GCH.sum, the checksum the compiler cache hashes for a precompiled
# header instead of the header file itself (ccache's pch_external_checksum):
# the .gch holds the clone's absolute paths, so every file compiled with it
# would miss the cache in a clone in another folder. The checksum is that of
# the header's preprocessed text with its macro definitions, made by the
# header's own compile command from COMMANDS (compile_commands.json) with the
# source root ROOT taken out: it changes whenever the header would compile
# to something else (its text, an included header, a flag), and is the same
# in every clone. Run with cmake -P; the file is rewritten only when the sum
# changed.
file(READ "${COMMANDS}" _json)
get_filename_component(_dir "${GCH}" DIRECTORY)
get_filename_component(_dir "${_dir}" NAME)
string(REGEX MATCH "\"command\": \"([^\"]*/${_dir}/cmake_pch\\.hxx\\.gch -c [^\"]*)\"" _found "${_json}")
if(NOT _found)
  message(FATAL_ERROR "No compile command for ${GCH} in ${COMMANDS}")
endif()
string(REGEX REPLACE " -o [^ ]*\\.gch -c " " -E -P -dD -c " _command "${CMAKE_MATCH_1}")
# Without -fpch-preprocess, -E reads the headers themselves, not the .gch
# beside cmake_pch.hxx (with it the text would be one pragma naming the .gch).
string(REPLACE " -fpch-preprocess" "" _command "${_command}")
separate_arguments(_args UNIX_COMMAND "${_command}")
execute_process(COMMAND ${_args} OUTPUT_VARIABLE _text RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Preprocessing the header of ${GCH} failed: ${_err}")
endif()
string(REPLACE "${ROOT}/" "" _text "${_text}")
string(SHA256 _sum "${_text}")
set(_old "")
if(EXISTS "${GCH}.sum")
  file(READ "${GCH}.sum" _old)
endif()
if(NOT _old STREQUAL "${_sum}\n")
  file(WRITE "${GCH}.sum" "${_sum}\n")
endif()

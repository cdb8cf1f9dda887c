# The text catalogue: one part per subsystem (src/<name>/texts.de.txt) and
# one for the texts shared by several or used below them
# (resources/texts/base.de.txt), merged into the one file the program reads
# from its resources, ":/texts/de.txt" (tools/merge_texts.py; a number
# defined twice fails the merge). The merged file is written at the
# configure step and again whenever a part changes.
#
# zk_add_text_catalogue(<target>) puts the merged file into the resources of
# <target> (resource name "texts").
function(zk_add_text_catalogue target)
  if(NOT ZK_PYTHON3)
    message(FATAL_ERROR "python3 not found: it merges the text catalogue")
  endif()
  file(GLOB _subsystem_parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/texts.de.txt)
  list(SORT _subsystem_parts)
  set(_parts ${CMAKE_SOURCE_DIR}/resources/texts/base.de.txt ${_subsystem_parts})
  set(_merge ${CMAKE_SOURCE_DIR}/tools/merge_texts.py)
  set(_out ${CMAKE_BINARY_DIR}/resources/texts/de.txt)
  set(_command ${ZK_PYTHON3} ${_merge} --out ${_out} ${_parts})
  execute_process(COMMAND ${_command} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "The text catalogue's parts do not merge (above)")
  endif()
  add_custom_command(OUTPUT ${_out}
    COMMAND ${_command}
    DEPENDS ${_parts} ${_merge} ${CMAKE_SOURCE_DIR}/tools/texts_catalogue.py
    COMMENT "Text catalogue merged from its parts")
  set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/texts.qrc)
  file(CONFIGURE OUTPUT ${_qrc} CONTENT
"<RCC>
    <qresource prefix=\"/texts\">
        <file alias=\"de.txt\">${_out}</file>
    </qresource>
</RCC>
")
  target_sources(${target} PRIVATE ${_qrc} ${_out})
  set(ZK_TEXT_CATALOGUE ${_out} CACHE INTERNAL "The merged text catalogue")
endfunction()

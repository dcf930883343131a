# Runs one scenario script headless in a fresh data folder:
#   cmake -DQUARN=… -DSCRIPT=… -DDATA=… [-DCONTENT=…] -P RunScenario.cmake
# Lines at the top of the script of the form "# options: --set GameManager.IsTestApp=true --ads ready=0" add
# options to the command line; lines "# save: KEY VALUE" write the saved value before the game starts (a
# returning player), an integer or a text as `quarn save set` takes it.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(STRINGS ${SCRIPT} save_lines REGEX "^# save:")
foreach(line ${save_lines})
  if(NOT line MATCHES "^# save:[ ]*([^ ]+)[ ]+(.+)$")
    message(FATAL_ERROR "${SCRIPT}: a save line is '# save: KEY VALUE', got '${line}'")
  endif()
  execute_process(COMMAND ${QUARN} save set ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} --data-dir ${DATA} RESULT_VARIABLE rc
                  OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quarn save set ${CMAKE_MATCH_1} failed with ${rc}")
  endif()
endforeach()
file(STRINGS ${SCRIPT} option_lines REGEX "^# options:")
set(extra)
foreach(line ${option_lines})
  string(REGEX REPLACE "^# options:[ ]*" "" words "${line}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(APPEND extra ${words})
endforeach()
set(content)
if(CONTENT)
  set(content --content ${CONTENT})
endif()
execute_process(COMMAND ${QUARN} --headless --data-dir ${DATA} ${content} ${extra} --script ${SCRIPT}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quarn --script ${SCRIPT} exited with ${rc}")
endif()

# Runs one scenario script headless in a fresh data folder:
#   cmake -DQUARN=… -DSCRIPT=… -DDATA=… [-DCONTENT=…] -P RunScenario.cmake
# Lines at the top of the script of the form "# options: --set GameManager.IsTestApp=true --ads ready=0" add
# options to the command line.
file(REMOVE_RECURSE ${DATA})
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

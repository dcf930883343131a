# The seeds of one fuzz target, in one place: the shipped and test files of its kind, its own seeds
# (tests/fuzz/seeds/NAME) and the input of every crash it found (tests/fuzz/crashes/NAME).
#
#   cmake -DNAME=template -DSOURCE_DIR=... -DWORK=dir [-DTARGET=fuzz_binary] -P FuzzSeeds.cmake
#
# Copies them into WORK (the corpus a long run starts from) and, with TARGET, runs the target once over each.
set(globs tests/fuzz/seeds/${NAME}/* tests/fuzz/crashes/${NAME}/*)
if(NAME STREQUAL "template")
  list(APPEND globs content/*.json tests/fixtures/content/*.json tests/fixtures/automation/*.json
       tests/fixtures/anim/*.json)
elseif(NAME STREQUAL "script")
  list(APPEND globs tests/scenarios/*.qs)
endif()
set(files)
foreach(glob ${globs})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${glob})
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "/README")
if(NOT files)
  message(FATAL_ERROR "no seeds for ${NAME}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(n 0)
foreach(f ${files})
  math(EXPR n "${n} + 1")
  get_filename_component(leaf ${f} NAME)
  file(COPY_FILE ${f} ${WORK}/${n}-${leaf})
endforeach()

if(TARGET)
  execute_process(COMMAND ${TARGET} -runs=0 ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME}: an input fails\n${out}")
  endif()
  message(STATUS "${NAME}: ${n} inputs pass")
endif()

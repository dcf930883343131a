# The include check of the layers, on a small tree: a lower layer's files that include only themselves and
# outside headers pass; an include of the higher layer, by its path or relative to the file, fails the check
# and is named with its file and line, and no stamp is written.
#
#   cmake -DCHECKER=cmake/CheckLayerIncludes.cmake -DFIXTURE=tests/fixtures/layers -DWORK=dir -P this

function(check name files expect_ok)
  set(list "${WORK}/${name}.files")
  set(stamp "${WORK}/${name}.checked")
  file(REMOVE "${stamp}")
  string(REPLACE ";" "\n" listed "${files}")
  file(WRITE "${list}" "${listed}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -DLAYER=low -DALLOWED=engine/low/
                          -DFILES_LIST=${list} -DSTAMP=${stamp} -P ${CHECKER}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_ok AND NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the check failed:\n${out}")
  endif()
  if(NOT expect_ok AND status EQUAL 0)
    message(FATAL_ERROR "${name}: the check passed:\n${out}")
  endif()
  if(expect_ok AND NOT EXISTS "${stamp}")
    message(FATAL_ERROR "${name}: no stamp after a passing check")
  endif()
  if(NOT expect_ok AND EXISTS "${stamp}")
    message(FATAL_ERROR "${name}: a stamp after a failing check")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_line text)
  string(FIND "${out}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "missing \"${text}\" in:\n${out}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${WORK}")
check(own_and_outside "engine/low/Good.cpp;engine/low/Low.h" TRUE)
check(upward "engine/low/Good.cpp;engine/low/Upward.cpp;engine/low/Relative.cpp" FALSE)
expect_line("engine/low/Upward.cpp:3: low may not include engine/high/High.h")
expect_line("engine/low/Relative.cpp:2: low may not include engine/high/High.h")
expect_line("low may include only: engine/low/")
string(FIND "${out}" "Good.cpp" at)
if(NOT at LESS 0)
  message(FATAL_ERROR "a file with sound includes was named:\n${out}")
endif()

# Checks the #include "..." lines of one layer's files: each must name a header of the layer itself or of a
# layer it uses. Run by the build before the layer's files compile (see QuarnLayers.cmake), so an include that
# runs the wrong way fails the build with a line that names it.
#
#   cmake -DSOURCE_DIR=... -DLAYER=name -DALLOWED="engine/core/|engine/reflect/" -DFILES_LIST=file
#         -DSTAMP=file -P CheckLayerIncludes.cmake
#
# ALLOWED holds path prefixes relative to the source root, separated by '|'. An include that names no file of the source tree
# (a library's header written with quotes) is not ours to check.

string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
file(STRINGS "${FILES_LIST}" files)
set(faults "")
foreach(file ${files})
  file(READ "${SOURCE_DIR}/${file}" text)
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*\"[^\"\n]+\"" includes "${text}")
  get_filename_component(dir "${file}" DIRECTORY)
  foreach(line ${includes})
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" header "${line}")
    if(EXISTS "${SOURCE_DIR}/${dir}/${header}")
      # Relative to the including file: name it from the source root.
      get_filename_component(path "${SOURCE_DIR}/${dir}/${header}" ABSOLUTE)
      file(RELATIVE_PATH path "${SOURCE_DIR}" "${path}")
    elseif(EXISTS "${SOURCE_DIR}/${header}")
      set(path "${header}")
    else()
      continue()
    endif()
    set(ok FALSE)
    foreach(prefix ${ALLOWED})
      string(FIND "${path}" "${prefix}" at)
      if(at EQUAL 0)
        set(ok TRUE)
        break()
      endif()
    endforeach()
    if(NOT ok)
      string(STRIP "${line}" directive)
      string(FIND "${text}" "${directive}" offset)
      string(SUBSTRING "${text}" 0 ${offset} before)
      string(REGEX MATCHALL "\n" newlines "${before}")
      list(LENGTH newlines number)
      math(EXPR number "${number} + 1")
      string(APPEND faults "${file}:${number}: ${LAYER} may not include ${path}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" ", " allowed "${ALLOWED}")
  message(NOTICE "${faults}${LAYER} may include only: ${allowed} (docs/engine.md, \"Layers\")")
  message(FATAL_ERROR "Includes that run against the layers")
endif()
file(WRITE "${STAMP}" "")

# Layers: every engine folder, game/core, the rest of the game and the app are each one target. A layer links
# the layers it uses and may include their headers, and those of the layers below them, but nothing above:
# before its files compile, the build checks every #include "..." of the layer's files (CheckLayerIncludes).
#
#   quarn_layer(quarn_engine_ui FOLDERS engine/ui USES quarn_engine_render quarn_engine_input)
#
# FOLDERS are searched recursively for .cpp and .h files, except folders listed under SHALLOW (their own files
# only) and EXCLUDE. A new file needs no edit here. EXECUTABLE makes a program instead of a library.

function(quarn_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXECUTABLE" "" "FOLDERS;SHALLOW;EXCLUDE;USES")
  set(files "")
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(folder ${arg_SHALLOW})
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(folder ${arg_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(SORT files)
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)

  # What the layer may include: its own folders and everything the layers it uses may include.
  set(allowed "")
  foreach(folder ${arg_FOLDERS} ${arg_SHALLOW})
    list(APPEND allowed ${folder}/)
  endforeach()
  foreach(used ${arg_USES})
    get_target_property(below ${used} QUARN_LAYER_ALLOWED)
    if(below)  # not a layer: outside libraries
      list(APPEND allowed ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  # A folder inside an allowed one adds nothing.
  set(kept "")
  foreach(prefix ${allowed})
    set(inner FALSE)
    foreach(other ${allowed})
      string(FIND "${prefix}" "${other}" at)
      if(at EQUAL 0 AND NOT prefix STREQUAL other)
        set(inner TRUE)
      endif()
    endforeach()
    if(NOT inner)
      list(APPEND kept ${prefix})
    endif()
  endforeach()
  list(SORT kept)
  set(allowed ${kept})

  if(arg_EXECUTABLE)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
  else()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
  endif()
  set_target_properties(${name} PROPERTIES QUARN_LAYER_ALLOWED "${allowed}")

  set(list_file ${CMAKE_BINARY_DIR}/layers/${name}.files)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  string(REPLACE ";" "\n" listed "${files}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n")
  set(depends ${files})
  list(TRANSFORM depends PREPEND ${CMAKE_SOURCE_DIR}/)
  string(REPLACE ";" "|" allowed_arg "${allowed}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYER=${name} -DALLOWED=${allowed_arg}
            -DFILES_LIST=${list_file} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${depends} ${list_file} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  # A target of its own, so that the check waits for nothing and the layer's files compile after it.
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

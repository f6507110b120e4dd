# cmake -DLAYERS=<build>/layers/layers.cmake -P check_layer_includes.cmake
#
# Fails when a file of one layer includes a header of a layer it does not link
# (windows/ including shell/, core including ui/), or reaches a header through
# "..". The compiler refuses most of these already, since a layer's include
# path holds only the layers below it; this check also covers headers that no
# source of their layer compiles.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

foreach(layer IN LISTS ZORVANDEL_LAYERS)
  foreach(file IN LISTS ZORVANDEL_LAYER_${layer}_FILES)
    if(file MATCHES "\\.h$")
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${ZORVANDEL_SOURCE_ROOT} OUTPUT_VARIABLE name)
      set(owner_of_${name} ${layer})
    endif()
  endforeach()
endforeach()

set(failures 0)
foreach(layer IN LISTS ZORVANDEL_LAYERS)
  foreach(file IN LISTS ZORVANDEL_LAYER_${layer}_FILES)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${ZORVANDEL_SOURCE_ROOT} OUTPUT_VARIABLE name)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(included MATCHES "(^|/)\\.\\.(/|$)")
        message(NOTICE "${name} (${layer}) reaches ${included} through \"..\"")
        math(EXPR failures "${failures} + 1")
      elseif(DEFINED owner_of_${included})
        set(owner ${owner_of_${included}})
        if(NOT owner IN_LIST ZORVANDEL_LAYER_${layer}_SEES)
          message(NOTICE "${name} (${layer}) includes ${included} of ${owner}, "
                         "a layer that ${layer} does not link")
          math(EXPR failures "${failures} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT failures EQUAL 0)
  message(FATAL_ERROR "${failures} includes cross the layers")
endif()
list(LENGTH ZORVANDEL_LAYERS count)
message(STATUS "every include stays within its layer or the layers below (${count} layers)")

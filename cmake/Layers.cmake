# The program's layers, each a static library that links only the layers below
# it:
#
#   zorvandel_core       script/, builders/, game/, the host path mapping (QtCore only)
#   zorvandel_platform   message boxes, file error reports, links, starting the game
#   zorvandel_ui         windows built from control tables, the navigator
#   zorvandel_windows    the editor windows         zorvandel_shell   the other windows
#   zorvandel_forms      the nine windows registered with the navigator
#   zorvandel            main.cpp
#
# A layer's code sees the headers of its own layer and of the layers it links,
# and no others: nothing puts src/ itself on an include path. Each layer gets a
# folder of forwarding headers in the build tree, one for each header among its
# sources, at the same path below src/ ("ui/navigator.h"), and that folder is
# the layer's public include directory. So a windows/ file that includes a
# shell/ header, or core code that includes a ui/ header, does not compile.
# A header must be listed in its layer's sources to be seen at all.

# zorvandel_layer(NAME <target> LINKS <libraries...>)
function(zorvandel_layer)
  cmake_parse_arguments(ARG "" "NAME" "LINKS" ${ARGN})
  add_library(${ARG_NAME} STATIC)
  target_link_libraries(${ARG_NAME} PUBLIC zorvandel_settings ${ARG_LINKS})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_BINARY_DIR}/layers/${ARG_NAME})
  set_property(GLOBAL APPEND PROPERTY ZORVANDEL_LAYERS ${ARG_NAME})
endfunction()

# The headers of a layer target, as absolute paths.
function(zorvandel_layer_headers target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      list(APPEND headers ${source})
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Writes every layer's forwarding headers, removes those of headers that left
# the layer, and writes layers.cmake for the include check of the tests: each
# layer's sources and the layers it may include.
function(zorvandel_finish_layers)
  get_property(layers GLOBAL PROPERTY ZORVANDEL_LAYERS)
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(description "# Written by cmake/Layers.cmake.\nset(ZORVANDEL_SOURCE_ROOT \"${src}\")\n")
  string(APPEND description "set(ZORVANDEL_LAYERS ${layers})\n")
  foreach(layer IN LISTS layers)
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    zorvandel_layer_headers(${layer} headers)
    set(wanted)
    foreach(header IN LISTS headers)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${src} OUTPUT_VARIABLE relative)
      file(CONFIGURE OUTPUT ${root}/${relative} CONTENT "#include \"${header}\"\n")
      list(APPEND wanted ${root}/${relative})
    endforeach()
    file(GLOB_RECURSE present ${root}/*.h)
    foreach(forwarder IN LISTS present)
      if(NOT forwarder IN_LIST wanted)
        file(REMOVE ${forwarder})
      endif()
    endforeach()

    get_target_property(sources ${layer} SOURCES)
    get_target_property(source_dir ${layer} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(h|cpp)$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        list(APPEND files ${source})
      endif()
    endforeach()
    zorvandel_layers_below(${layer} below)
    string(APPEND description "set(ZORVANDEL_LAYER_${layer}_FILES ${files})\n")
    string(APPEND description "set(ZORVANDEL_LAYER_${layer}_SEES ${layer} ${below})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers/layers.cmake CONTENT "${description}")
endfunction()

# Every layer that target links, directly or through another layer.
function(zorvandel_layers_below target out)
  get_property(layers GLOBAL PROPERTY ZORVANDEL_LAYERS)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(below)
  foreach(link IN LISTS links)
    if(link IN_LIST layers)
      zorvandel_layers_below(${link} deeper)
      list(APPEND below ${link} ${deeper})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(${out} ${below} PARENT_SCOPE)
endfunction()

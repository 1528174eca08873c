# Each folder of src/ is a layer: it includes its own headers and those of the layers it
# names, never one above it or beside it. The compiler holds every layer to that, not a
# review: no layer is given src/ as its include root. A layer's root is a folder of its
# own under the build folder that holds only a link to its source folder
# (<build>/layers/engine_render/engine/render -> src/engine/render), added PUBLIC, so a
# layer sees exactly its own root and those of the layers it depends on, and an include
# that runs upwards (or the engine reaching for the game) stops at "no such file".
#
#   splitstone_add_layer(<folder> [SHALLOW] [DEPENDS <layer or target>...]
#                        [LIBS <target>...] [PRIVATE_LIBS <target>...] [SKIP <regex>])
#
# <folder> is relative to src/ and names the layer in DEPENDS ("engine/render"). A layer
# may depend only on those declared before it, so the declarations read bottom to top.
# SHALLOW takes only the files directly in the folder (the game's root headers; its
# subfolders are layers of their own). LIBS are what the layer's headers need, PRIVATE_LIBS
# what only its sources do. SKIP drops sources and headers the configuration leaves out.
#
# Every layer also gets splitstone_<layer>_headers: each of its headers included once with
# only the layer's roots, so a header no source of its own folder includes is held to the
# layer too. It is never linked.
#
# splitstone_check_layers() then makes sure every file of src/ is in a layer.
#
# The targets a layer made are in the global properties SPLITSTONE_LAYERS_engine and
# SPLITSTONE_LAYERS_game (libraries with sources in SPLITSTONE_LAYER_LIBRARIES).

set(SPLITSTONE_LAYER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH SPLITSTONE_LAYER_SOURCES)
set(SPLITSTONE_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)

# <link> shows <source>, a folder or a file of the same name. A symbolic link keeps one copy
# of every header; where links cannot be made (COPY_ON_ERROR copies files, not folders) it
# is copied with its times kept, and configuring runs again whenever one of its files
# changes, which copies it anew without rebuilding what did not change.
function(_splitstone_layer_link source link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL source)
      return()
    endif()
    file(REMOVE ${link})
  elseif(EXISTS ${link})
    file(REMOVE_RECURSE ${link})
  endif()
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${source} ${link} SYMBOLIC RESULT failed)
  if(failed)
    if(IS_DIRECTORY ${source})
      file(COPY ${source}/ DESTINATION ${link})
      file(GLOB_RECURSE copied ${source}/*)
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copied})
    else()
      file(COPY ${source} DESTINATION ${parent})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    endif()
  endif()
endfunction()

function(splitstone_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHALLOW" "SKIP" "DEPENDS;LIBS;PRIVATE_LIBS")
  string(REPLACE "/" "_" own ${folder})
  if(arg_SHALLOW)
    string(APPEND own _root)
    set(glob GLOB)
  else()
    set(glob GLOB_RECURSE)
  endif()
  set(source ${SPLITSTONE_LAYER_SOURCES}/${folder})
  set(root ${SPLITSTONE_LAYER_ROOTS}/${own})

  file(${glob} sources CONFIGURE_DEPENDS ${source}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${source}/*.h)
  set_property(GLOBAL APPEND PROPERTY SPLITSTONE_LAYER_FILES ${sources} ${headers})
  if(arg_SKIP)
    list(FILTER sources EXCLUDE REGEX "${arg_SKIP}")
    list(FILTER headers EXCLUDE REGEX "${arg_SKIP}")
  endif()

  # The root: one link for the folder, or one for each file of a shallow layer.
  if(arg_SHALLOW)
    file(GLOB stale ${root}/${folder}/*)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      _splitstone_layer_link(${header} ${root}/${folder}/${name})
      list(REMOVE_ITEM stale ${root}/${folder}/${name})
    endforeach()
    if(stale)
      file(REMOVE ${stale})
    endif()
  else()
    _splitstone_layer_link(${source} ${root}/${folder})
  endif()

  # The target.
  set(target splitstone_${own})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    set_property(GLOBAL APPEND PROPERTY SPLITSTONE_LAYER_LIBRARIES ${target})
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  string(REGEX MATCH "^[^/]+" side ${folder})
  set_property(GLOBAL APPEND PROPERTY SPLITSTONE_LAYERS_${side} ${target})
  set_property(GLOBAL PROPERTY SPLITSTONE_LAYER_TARGET_${folder} ${target})
  target_include_directories(${target} ${scope} ${root})

  foreach(dependency ${arg_DEPENDS})
    get_property(used GLOBAL PROPERTY SPLITSTONE_LAYER_TARGET_${dependency})
    if(NOT used)
      if(NOT TARGET ${dependency})
        message(FATAL_ERROR "${folder} depends on ${dependency}, which is not declared before it")
      endif()
      set(used ${dependency})
    endif()
    target_link_libraries(${target} ${scope} ${used})
  endforeach()
  if(arg_LIBS)
    target_link_libraries(${target} ${scope} ${arg_LIBS})
  endif()
  if(arg_PRIVATE_LIBS)
    target_link_libraries(${target} PRIVATE ${arg_PRIVATE_LIBS})
  endif()

  if(headers)
    set(check "// Made by cmake/Layers.cmake: every header of ${folder}, seen from its layer.\n")
    foreach(header ${headers})
      file(RELATIVE_PATH name ${SPLITSTONE_LAYER_SOURCES} ${header})
      string(APPEND check "#include \"${name}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${SPLITSTONE_LAYER_ROOTS}/${own}_headers.cpp CONTENT "${check}" @ONLY)
    add_library(splitstone_${own}_headers OBJECT ${SPLITSTONE_LAYER_ROOTS}/${own}_headers.cpp)
    target_link_libraries(splitstone_${own}_headers PRIVATE ${target} ${arg_PRIVATE_LIBS})
  endif()
endfunction()

# Called once every layer is declared: a file of src/ in no layer would not be built at all,
# so a new folder without its line stops the configuration instead.
function(splitstone_check_layers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${SPLITSTONE_LAYER_SOURCES}/*.cpp ${SPLITSTONE_LAYER_SOURCES}/*.h)
  get_property(owned GLOBAL PROPERTY SPLITSTONE_LAYER_FILES)
  if(owned)
    list(REMOVE_ITEM files ${owned})
  endif()
  if(files)
    set(names "")
    foreach(file ${files})
      file(RELATIVE_PATH name ${SPLITSTONE_LAYER_SOURCES} ${file})
      string(APPEND names "\n  ${name}")
    endforeach()
    message(FATAL_ERROR "these files of src/ are in no layer; give their folder a "
      "splitstone_add_layer line in CMakeLists.txt:${names}")
  endif()
endfunction()

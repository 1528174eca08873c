# The game built as a subproject (as the Android build does) must still name its own folders:
# the assets it reads, the generated files it writes, where its program goes. Folders taken
# from the top project instead point into the wrapper, where nothing is.
#   cmake -DGAME=<game sources> -DWORK=<scratch folder> -DCC=<C compiler> -DCXX=<C++ compiler> -P Check.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK} -DGAME=${GAME}
    -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game does not configure as a subproject:\n${out}")
endif()

set(game_build ${WORK}/splitstone)
file(STRINGS ${WORK}/game_folders.txt folders)
set(failures "")
foreach(expected
    "SPLITSTONE_ASSET_DIR=\"${GAME}/assets\""
    "SPLITSTONE_GENERATED_DIR=\"${game_build}/generated\""
    "program=${game_build}")
  list(FIND folders "${expected}" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  expected ${expected}")
  endif()
endforeach()
set(index ${game_build}/generated/lang/index.json)
if(EXISTS ${index})
  file(READ ${index} text)
  string(FIND "${text}" "\"English\"" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  ${index} lists no English texts: ${text}")
  endif()
else()
  string(APPEND failures "\n  no ${index}")
endif()
if(failures)
  string(JOIN "\n  " named ${folders})
  message(FATAL_ERROR "the game as a subproject names the wrong folders:${failures}\nit named:\n  ${named}")
endif()
message(STATUS "the game as a subproject names its own folders")

# The layers refuse what they must not see (cmake/Layers.cmake). Each case compiles, with
# the include roots a layer's own files are compiled with, one of the layer's own headers
# and then the case's header, and expects that found (a layer below) or refused as "no such
# file" (a layer above, one beside it that it does not name, the game from the engine).
# Handing a layer src/ again, or a dependency that runs upwards, fails here; since the
# layer's own header has to be found first, roots that find nothing do not pass for a
# refusal.
set(SPLITSTONE_LAYER_CASES
  # layer          header                                  expected
  "engine/core     engine/os/Clock.h                       refuses"
  "engine/image    engine/render/RenderSystem.h            refuses"
  "engine/render   engine/image/Texture.h                  finds"
  "engine/physics  engine/render/DrawList.h                refuses"
  "engine/app      game/MessageNames.h                     refuses"
  "game            engine/physics/CollisionFilter2D.h      finds"
  "game            game/battle/BattleManager.h             refuses"
  "game/ui         game/scenes/BuildList.h                 refuses"
  "game/progress   game/player/Coin.h                      refuses"
  "game/player     game/battle/BattleManager.h             refuses"
  "game/battle     game/player/Coin.h                      finds"
  "game/battle     game/ui/screens/WinPanelController.h    refuses"
  "game/ui         game/boss/BossShowPanel.h               refuses"
  "game/boss       game/presentation/AudioManager.h        refuses")

foreach(case ${SPLITSTONE_LAYER_CASES})
  string(REGEX REPLACE " +" ";" case "${case}")
  list(GET case 0 layer)
  list(GET case 1 header)
  list(GET case 2 expected)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
    message(FATAL_ERROR "LayerTests.cmake: ${header} is gone; pick another header for the ${layer} case")
  endif()
  get_property(target GLOBAL PROPERTY SPLITSTONE_LAYER_TARGET_${layer})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    # A layer of headers alone is compiled by its header check.
    set(target ${target}_headers)
  endif()
  file(GLOB own RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
  list(SORT own)
  list(GET own 0 own)
  string(MAKE_C_IDENTIFIER "${layer}_${expected}_${header}" name)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/layer_probes/${name})
  file(CONFIGURE OUTPUT ${probe}.cpp CONTENT "#include \"${own}\"\n#include \"${header}\"\n" @ONLY)
  file(GENERATE OUTPUT ${probe}.rsp CONTENT
    "\"-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\"\n\"-I>\"\n")
  add_test(NAME "layer ${layer} ${expected} ${header}"
    COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} @${probe}.rsp -fsyntax-only ${probe}.cpp)
  if(expected STREQUAL "refuses")
    string(REPLACE "." "\\." pattern ${header})
    # GCC's words and clang's.
    set_tests_properties("layer ${layer} ${expected} ${header}" PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}: No such file|'${pattern}' file not found")
  endif()
endforeach()

# The web build's libraries: Debian's sources compiled with emcc by tools/web/build.sh and
# installed into SPLITSTONE_WEB_DEPS; only that folder is searched, never the host's.
set(SPLITSTONE_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the web (tools/web/build.sh)")
if(NOT SPLITSTONE_WEB_DEPS OR NOT EXISTS "${SPLITSTONE_WEB_DEPS}/include/SDL2/SDL.h")
  message(FATAL_ERROR "SPLITSTONE_WEB_DEPS ('${SPLITSTONE_WEB_DEPS}') holds no web libraries: build with tools/web/build.sh")
endif()
# First: emscripten's own folder holds a package of its SDL2 "port", which downloads SDL.
list(PREPEND CMAKE_FIND_ROOT_PATH ${SPLITSTONE_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${SPLITSTONE_WEB_DEPS})

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# SDL2_image's package asks for libjpeg and libpng even when stb_image reads both (as
# here); targets of those names stop it looking.
foreach(stand_in JPEG::JPEG PNG::PNG)
  add_library(${stand_in} INTERFACE IMPORTED)
endforeach()
find_package(SDL2_image CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)

# Static builds name their targets <name>-static; the game links the plain names.
foreach(lib SDL2 SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
# SDL2_ttf's static package does not bring FreeType along.
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES freetype)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION ${SPLITSTONE_WEB_DEPS}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${SPLITSTONE_WEB_DEPS}/include)
# Header-only, copied from Debian's -dev packages by the build script.
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SPLITSTONE_WEB_DEPS}/include)
endforeach()
# No threads in the page: the store writes on the frame (engine/prefs/PrefsWriterInline.cpp).
add_library(Threads::Threads INTERFACE IMPORTED)
# The command line and the asset reader throw and catch.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# emscripten 3.1.6's C++ library lacks <coroutine> by that name, from_chars for floating
# point, std::bit_cast and std::atomic<std::shared_ptr>: cmake/web-compat/ fills them in, ahead of the library's headers.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

# Web (WebAssembly) build of Vantor with emscripten. Include it in a project configured with
# `emcmake cmake`, before anything that calls find_package for SDL2 or nlohmann_json:
#
#   include(${CMAKE_SOURCE_DIR}/cmake/web/VantorWeb.cmake)
#   add_executable(vantor_web main.cpp ...)
#   vantor_web_executable(vantor_web ART ${CMAKE_SOURCE_DIR}/art)
#
# What including it does:
# - finds the static libraries built by scripts/web/build-deps.sh (VANTOR_WEB_PREFIX, default
#   ~/.cache/vantor-web/prefix) by putting the prefix first in CMAKE_FIND_ROOT_PATH, and runs
#   find_package for SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and nlohmann_json there; it adds
#   SDL2_image::SDL2_image, SDL2_ttf::SDL2_ttf and SDL2_mixer::SDL2_mixer as names of their
#   -static targets, so code written against the desktop targets links unchanged;
# - compiles and links everything defined after it with -fexceptions (nlohmann_json throws);
# - defines vantor_web_glue (web/glue: IndexedDB saves, back navigation, links, first frame).
#
# Never link SDL libraries with -lSDL2 or -lSDL2_mixer: emcc turns those into its own ports,
# which try to download. The imported targets link the archives by path.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/web/VantorWeb.cmake needs the emscripten toolchain: configure with emcmake cmake")
endif()

get_filename_component(VANTOR_WEB_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

# The prefix: -DVANTOR_WEB_PREFIX=... if given, else the environment's VANTOR_WEB_PREFIX, else the
# default of scripts/web/build-deps.sh. Read again at every configure.
set(VANTOR_WEB_PREFIX "" CACHE PATH "Prefix of the web libraries (empty: $VANTOR_WEB_PREFIX or ~/.cache/vantor-web/prefix)")
set(_vantor_web_prefix "${VANTOR_WEB_PREFIX}")
if(_vantor_web_prefix STREQUAL "" AND NOT "$ENV{VANTOR_WEB_PREFIX}" STREQUAL "")
  set(_vantor_web_prefix "$ENV{VANTOR_WEB_PREFIX}")
endif()
if(_vantor_web_prefix STREQUAL "")
  set(_vantor_web_prefix "$ENV{HOME}/.cache/vantor-web/prefix")
endif()
# A build folder configured against another prefix before forgets what it found there.
if(DEFINED _VANTOR_WEB_PREFIX_USED AND NOT _VANTOR_WEB_PREFIX_USED STREQUAL _vantor_web_prefix)
  foreach(_var SDL2_DIR SDL2_image_DIR SDL2_ttf_DIR SDL2_mixer_DIR nlohmann_json_DIR freetype_DIR
      FREETYPE_INCLUDE_DIR_freetype2 FREETYPE_INCLUDE_DIR_ft2build FREETYPE_LIBRARY_RELEASE
      FREETYPE_LIBRARY_DEBUG)
    unset(${_var} CACHE)
  endforeach()
endif()
set(_VANTOR_WEB_PREFIX_USED "${_vantor_web_prefix}" CACHE INTERNAL "")
if(NOT EXISTS "${_vantor_web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${_vantor_web_prefix}: run scripts/web/build-deps.sh first")
endif()
# Ahead of emscripten's own sysroot, whose SDL2 package would switch on its download-only port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${_vantor_web_prefix}")
set(SDL2_DIR "${_vantor_web_prefix}/lib/cmake/SDL2" CACHE PATH "SDL2 of the web prefix" FORCE)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
foreach(_lib SDL2_image SDL2_ttf SDL2_mixer)
  if(TARGET ${_lib}::${_lib}-static AND NOT TARGET ${_lib}::${_lib})
    add_library(${_lib}::${_lib} INTERFACE IMPORTED)
    set_target_properties(${_lib}::${_lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${_lib}::${_lib}-static)
  endif()
endforeach()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

if(NOT TARGET vantor_web_glue)
  # An object library, so that the exported vantor_web_back always reaches the link.
  add_library(vantor_web_glue OBJECT ${VANTOR_WEB_ROOT}/web/glue/vantor_web.cpp)
  target_include_directories(vantor_web_glue PUBLIC ${VANTOR_WEB_ROOT}/web/glue)
  target_link_libraries(vantor_web_glue PUBLIC SDL2::SDL2)
endif()

# vantor_web_executable(<target> ART <folder> [PAGE <html>] [OUTPUT_DIRECTORY <folder>]
#                       [EXTRA_FILES <file>...] [EXTRA_DIRS <folder>...] [APP] [LEVELS_LATER])
# Makes <target> the web program: vantor.js, vantor.wasm and vantor.data (the ART folder,
# preloaded and seen by the program as /art), with the page copied next to them as index.html
# (default web/page/index.html), any EXTRA_FILES beside it and any EXTRA_DIRS (whole folders)
# under their own names. OUTPUT_DIRECTORY defaults to <build>/web. Links the SDL libraries, the
# glue, IndexedDB and the page glue (web/glue/pre.js). APP makes the folder an installable app:
# the manifest and icons of web/page beside the page, and last the service worker sw.js,
# written from web/page/sw.js.in for exactly the files of this build. LEVELS_LATER leaves the
# levels' folders of ART (level1, level2, ...) out of vantor.data and puts them beside the page
# as art/<folder>/, for the program to fetch when a level is first chosen.
function(vantor_web_executable target)
  cmake_parse_arguments(arg "APP;LEVELS_LATER" "ART;PAGE;OUTPUT_DIRECTORY" "EXTRA_FILES;EXTRA_DIRS" ${ARGN})
  if(NOT arg_ART)
    message(FATAL_ERROR "vantor_web_executable(${target}): ART <folder> is required")
  endif()
  if(NOT arg_PAGE)
    set(arg_PAGE ${VANTOR_WEB_ROOT}/web/page/index.html)
  endif()
  if(NOT arg_OUTPUT_DIRECTORY)
    set(arg_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)
  endif()

  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME vantor
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY ${arg_OUTPUT_DIRECTORY})
  # emcc's JS optimiser needs the acorn module, which Debian keeps in /usr/share/nodejs: link
  # with NODE_PATH pointing there, whatever the environment of the build.
  if(EXISTS /usr/share/nodejs/acorn)
    set_target_properties(${target} PROPERTIES
      CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
  endif()
  target_link_libraries(${target} PRIVATE
    vantor_web_glue
    SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2::SDL2)
  target_link_options(${target} PRIVATE
    "$<$<CONFIG:Debug>:-O0;-g;-sASSERTIONS=2>"
    "$<$<CONFIG:RelWithDebInfo>:-O2;-g2>"
    $<$<CONFIG:Release>:-O3>
    $<$<CONFIG:MinSizeRel>:-Oz>
    -sUSE_SDL=0
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${VANTOR_WEB_ROOT}/web/glue/library-funcs.txt
    -lidbfs.js
    "SHELL:--pre-js ${VANTOR_WEB_ROOT}/web/glue/pre.js"
    "SHELL:--preload-file ${arg_ART}@/art"
    "SHELL:--exclude-file *.swp")
  set(_later "")
  if(arg_LEVELS_LATER)
    file(GLOB _candidates LIST_DIRECTORIES true RELATIVE ${arg_ART} CONFIGURE_DEPENDS
      ${arg_ART}/level[0-9]*)
    foreach(_name ${_candidates})
      if(IS_DIRECTORY ${arg_ART}/${_name})
        list(APPEND _later ${_name})
        # The packager matches the whole path, so this leaves out exactly that folder.
        target_link_options(${target} PRIVATE "SHELL:--exclude-file ${arg_ART}/${_name}")
      endif()
    endforeach()
  endif()

  file(GLOB_RECURSE _art CONFIGURE_DEPENDS ${arg_ART}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${_art} ${VANTOR_WEB_ROOT}/web/glue/pre.js ${VANTOR_WEB_ROOT}/web/glue/library-funcs.txt
    ${arg_PAGE} ${arg_EXTRA_FILES})

  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${arg_PAGE} ${arg_OUTPUT_DIRECTORY}/index.html
    VERBATIM)
  if(arg_APP)
    list(APPEND arg_EXTRA_FILES ${VANTOR_WEB_ROOT}/web/page/manifest.webmanifest)
    list(APPEND arg_EXTRA_DIRS ${VANTOR_WEB_ROOT}/web/page/icons)
  endif()
  foreach(_file ${arg_EXTRA_FILES})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_file} ${arg_OUTPUT_DIRECTORY}/
      VERBATIM)
  endforeach()
  foreach(_dir ${arg_EXTRA_DIRS})
    get_filename_component(_name ${_dir} NAME)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${_dir} ${arg_OUTPUT_DIRECTORY}/${_name}
      VERBATIM)
  endforeach()
  if(_later)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${arg_OUTPUT_DIRECTORY}/art
      VERBATIM)
  endif()
  foreach(_name ${_later})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${arg_ART}/${_name} ${arg_OUTPUT_DIRECTORY}/art/${_name}
      VERBATIM)
  endforeach()
  if(arg_APP)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
      ${VANTOR_WEB_ROOT}/web/page/sw.js.in ${VANTOR_WEB_ROOT}/web/page/manifest.webmanifest)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DDIR=${arg_OUTPUT_DIRECTORY}
              -DTEMPLATE=${VANTOR_WEB_ROOT}/web/page/sw.js.in
              -P ${VANTOR_WEB_ROOT}/cmake/web/WriteServiceWorker.cmake
      VERBATIM)
  endif()
endfunction()

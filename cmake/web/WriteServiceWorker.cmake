# Writes the web build's service worker (sw.js) from its template, with the list of the build's
# files and a digest of their contents as the build's name: a build that changes any file gets
# a new worker and a new cache. Run after the build, with cmake -P:
#
#   cmake -DDIR=<web folder> -DTEMPLATE=<sw.js.in> -P WriteServiceWorker.cmake
#
# The files: everything in DIR except sw.js itself, precompressed copies (.gz, .br) and the
# walkthrough pages (fetched only when opened).
foreach(var DIR TEMPLATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WriteServiceWorker.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*)
list(SORT files)
set(names "")
set(digests "")
foreach(f ${files})
  if(f STREQUAL "sw.js" OR f MATCHES "\\.(gz|br)$" OR f MATCHES "^walkthrough/")
    continue()
  endif()
  file(SHA256 ${DIR}/${f} sum)
  string(APPEND digests "${f} ${sum}\n")
  list(APPEND names "'${f}'")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 VANTOR_BUILD)
list(JOIN names ",\n  " joined)
set(VANTOR_FILES "[\n  ${joined}\n]")
configure_file(${TEMPLATE} ${DIR}/sw.js @ONLY)
message(STATUS "service worker: build ${VANTOR_BUILD}, ${DIR}/sw.js")

# The browser build: brindavo.html, .js, .wasm and .data in the build folder, ready for any static
# web host. The game's data is packed from exactly the files the manifest lists.

# One page per display frame calls the loop, so the program must never block in one of its own.
target_link_options(brindavo PRIVATE
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saved_files.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node_files.js"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/web_data@/data"
  -lidbfs.js
  -lnodefs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web,node
  -sEXPORTED_RUNTIME_METHODS=ccall
  # This emscripten's HTML minifier fails at -O2; the shell is small anyway.
  -sMINIFY_HTML=0
  # SDL 2.26 calls JavaScript helpers this emscripten does not bring in by itself. They are named
  # from a file: a '$' does not survive CMake's quoting for the build tool and its shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/js_helpers.json)
# The linker's JavaScript tools need Debian's node modules, which a Node from elsewhere does not see.
set_target_properties(brindavo PROPERTIES SUFFIX ".html"
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/js_helpers.json;${CMAKE_SOURCE_DIR}/web/saved_files.js;${CMAKE_SOURCE_DIR}/web/node_files.js;${CMAKE_BINARY_DIR}/web_data.stamp")

add_custom_target(web_data
  COMMAND ${CMAKE_COMMAND} -DDATA=${CMAKE_BINARY_DIR}/data -DOUT=${CMAKE_BINARY_DIR}/web_data
          -P ${CMAKE_SOURCE_DIR}/cmake/stage_data.cmake
  BYPRODUCTS ${CMAKE_BINARY_DIR}/web_data.stamp
  COMMENT "Staging the game's data for the browser"
  VERBATIM)
add_dependencies(brindavo web_data)
configure_file(${CMAKE_SOURCE_DIR}/packaging/app.brindavo.Brindavo.svg ${CMAKE_BINARY_DIR}/brindavo-icon.svg COPYONLY)
